#!/usr/bin/env bash
# Builds with AddressSanitizer and UBSan (clang, -DKT_SANITIZE=ON) into ./build-asan (or
# $BUILD_DIR), runs tests under them and then each fuzz target for a bounded time. Any
# sanitizer report fails the test or the fuzz run, and so this script.
#   KT_SANITIZE_TESTS  the tests to build and run (names; "all" for the whole suite); the
#                      default is the tests of the readers of outside input: project files,
#                      damaged files, clipboard, configuration and action files, and the
#                      flowchart step dialogs on the numbers such files hold; and the block
#                      IDE's user flows, whose drags, drop-downs and repaints free and reuse
#                      canvas items
#   KT_FUZZ_SECONDS    seconds of fuzzing per target (default 60; 0 skips fuzzing)
#   JOBS               build and test parallelism (default: the number of cores)
# By hand, a longer run: KT_SANITIZE_TESTS= KT_FUZZ_SECONDS=3600 scripts/sanitize.sh
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build-asan}"
jobs="${JOBS:-$(nproc)}"
seconds="${KT_FUZZ_SECONDS:-60}"
tests="${KT_SANITIZE_TESTS-test_workspace test_damagedfiles test_clipboard test_config test_action_model test_nerivo_dialogs test_userflows}"
fuzzers=(fuzz_project fuzz_clipboard fuzz_config fuzz_flowproject fuzz_flowpaste)
# Built beside the targets: the flowchart seeds come from the program's own writer.
helpers=(flow_fuzz_seeds)
source "$here/scripts/ccache-env.sh"

if [ ! -f "$build/build.ninja" ]; then
  # Unoptimised, with line tables only: half the compile time of -O1 under the sanitizers, which
  # find the same faults; stacks name file and line. The tests and fuzz runs are bounded by
  # their inputs and by time, not by the speed of the code.
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O0 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -gline-tables-only" \
    -DKT_SANITIZE=ON -DKT_BUILD_BENCH=OFF -DKT_SPLIT_DWARF=OFF \
    -DPython3_EXECUTABLE=/usr/bin/python3 -DPYTHON_EXECUTABLE=/usr/bin/python3
fi

# Leaks of the process-wide singletons at exit are no finding; everything else stops the run.
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# Unoptimised frames under ASan are several times the size of the program's own, and a stack of
# thousands of blocks is taken down by recursion (the damaged-files test opens one): a larger
# stack for the tests and fuzz runs, so that only a real overflow is reported.
ulimit -s 65536 2>/dev/null || ulimit -s unlimited 2>/dev/null || true

if [ "$tests" = all ]; then
  cmake --build "$build" --parallel "$jobs"
  (cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 900)
elif [ -n "$tests" ]; then
  read -r -a names <<<"$tests"
  cmake --build "$build" --parallel "$jobs" --target "${names[@]}" "${fuzzers[@]}" "${helpers[@]}"
  regex="^($(IFS='|'; echo "${names[*]}"))\$"
  (cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 900 -R "$regex")
else
  cmake --build "$build" --parallel "$jobs" --target "${fuzzers[@]}" "${helpers[@]}"
fi

if [ "$seconds" -gt 0 ]; then
  seeds="$build/fuzz/seeds"
  python3 "$here/scripts/fuzz-seeds.py" "$seeds"
  "$build/tests/fuzz/flow_fuzz_seeds" "$seeds/flowproject" "$seeds/flowpaste"
  # The targets run side by side, each for the same wall time, so fuzzing costs one slot of
  # $seconds whatever the number of targets; each keeps its own log, printed when it ends.
  pids=()
  for target in "${fuzzers[@]}"; do
    kind="${target#fuzz_}"
    corpus="$build/fuzz/corpus/$kind"
    artifacts="$build/fuzz/findings/$kind/"
    mkdir -p "$corpus" "$artifacts"
    # A slow input is a finding too: a file that keeps the program busy for seconds.
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts" -detect_leaks=0 \
      "$corpus" "$seeds/$kind" >"$build/fuzz/$kind.log" 2>&1 &
    pids+=("$!")
  done
  failed=0
  for i in "${!fuzzers[@]}"; do
    kind="${fuzzers[$i]#fuzz_}"
    status=0
    wait "${pids[$i]}" || status=$?
    echo "== ${fuzzers[$i]} for ${seconds}s: exit status $status"
    tail -n 40 "$build/fuzz/$kind.log"
    [ "$status" -eq 0 ] || failed=1
  done
  exit "$failed"
fi

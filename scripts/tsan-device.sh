#!/usr/bin/env bash
# Builds the device-link tests with ThreadSanitizer into ./build-tsan (or $BUILD_DIR) and
# runs them; fails on a test failure or on any race report outside Qt's own libraries.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build-tsan}"
tests=(test_serialport test_transporters test_commchannels)
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
    -DPython3_EXECUTABLE=/usr/bin/python3 -DPYTHON_EXECUTABLE=/usr/bin/python3
fi
cmake --build "$build" --parallel 4 --target "${tests[@]}"
export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="halt_on_error=0 exitcode=66 suppressions=$here/scripts/tsan-qt.supp"
for t in "${tests[@]}"; do
  echo "== $t"
  (cd "$build/tests/device" && "./$t" -silent)
done

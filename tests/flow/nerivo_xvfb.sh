# Sourced by the scripts that drive the built nerivo on an X display of its own.
#
# nerivo_in_xvfb <script> <program> <mode> <tool>...
#   Outside (mode is not "inside"): skips (exit 77) when a tool is missing, copies the program
#   into a scratch folder of its own, so that the log the program writes beside itself lands
#   there, and runs the script again with that copy under xvfb-run at 1366x768.
#   Inside: gives the program a fresh home in the scratch folder ($WORK) and the X platform.
nerivo_in_xvfb() {
  local script="$1" program="$2" mode="$3" tool
  shift 3
  if [ "$mode" != inside ]; then
    for tool in xvfb-run "$@"; do
      command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
    done
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    cp "$program" "$work/nerivo"
    export WORK="$work"
    exec env -u DISPLAY xvfb-run -a -s "-screen 0 1366x768x24" bash ${TRACE:+-x} "$script" "$work/nerivo" inside
  fi
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data"
  unset QT_QPA_PLATFORM
  mkdir -p "$HOME"
}

# Ends the script as failed, with what the program said last.
fail() { echo "FAIL: $*"; echo "--- program output"; tail -20 "$WORK/out.txt"; exit 1; }
# Runs the command until it holds, for up to ten seconds.
eventually() { for _ in $(seq 1 20); do "$@" && return 0; sleep 0.5; done; return 1; }

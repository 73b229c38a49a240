#!/usr/bin/env bash
# Runs user-flow test functions of the block IDE on a real X server (Xvfb, 1366x768) with a
# window manager (openbox), where the window is placed and sized as on a desktop.
# Usage: userflows_xvfb.sh <test program> <test function>...
set -eu
program="$1"
shift
if [ "${INSIDE_XVFB:-}" != 1 ]; then
  for tool in xvfb-run openbox; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
  done
  export INSIDE_XVFB=1
  exec env -u DISPLAY xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" "$program" "$@"
fi
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1
QT_QPA_PLATFORM=xcb "$program" "$@"

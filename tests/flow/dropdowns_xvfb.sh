#!/usr/bin/env bash
# The step dialogs' drop-down lists under Xvfb: runs the test program on the X server
# (QT_QPA_PLATFORM=xcb) first with no window manager, then with openbox managing the windows.
# Usage: dropdowns_xvfb.sh <test_dropdowns> [inside]
set -eu
program="$1"
if [ "${2:-}" != inside ]; then
  for tool in xvfb-run xdotool xwininfo openbox; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
  done
  exec env -u DISPLAY xvfb-run -a -s "-screen 0 1366x768x24" bash ${TRACE:+-x} "$0" "$program" inside
fi
NV_WINDOW_MANAGER=none QT_QPA_PLATFORM=xcb "$program"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
# The window manager owns the screen once it has set its check window on the root.
for _ in $(seq 1 40); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.25
done
QT_QPA_PLATFORM=xcb "$program"

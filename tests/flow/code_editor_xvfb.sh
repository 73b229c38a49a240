#!/usr/bin/env bash
# The built nerivo under Xvfb, started with a C source file: the C editor opens with it, a
# typed key marks the text modified, and Close in the file menu (Ctrl+Q) asks the save
# question first: Cancel keeps the program running, No ends it with exit code 0 and leaves
# the file as it was.
# Usage: code_editor_xvfb.sh <nerivo> [inside]
set -eu
program="$1"
source "$(dirname "$0")/nerivo_xvfb.sh"
nerivo_in_xvfb "$0" "$program" "${2:-}" xdotool
source="$WORK/car.kqc"
printf 'int user_main(void)\n{\n    return 0;\n}\n' >"$source"
cp "$source" "$WORK/before.kqc"
LANG=C.UTF-8 LC_ALL=C.UTF-8 "$program" "$source" >"$WORK/out.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$WORK"' EXIT

titled() { [ "$(xdotool getwindowname "$win")" = "$1" ]; }
question() { box="$(xdotool search --onlyvisible --name '^Application$' | head -1)"; [ -n "$box" ]; }
running() { kill -0 "$pid" 2>/dev/null; }

# The C editor is a window of its own beside the main one, and under load it may be mapped
# after it: wait for the window that names the file.
win="$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name 'car\.kqc' | tail -1)" || fail "no window"
prefix="Korvanite Nerivo v1.5.19 2022-11-25:  $source"
eventually titled "$prefix" || fail "title: $(xdotool getwindowname "$win")"

eval "$(xdotool getwindowgeometry --shell "$win")"
# Into the text, below the toolbar strip, then one key.
xdotool mousemove $((X + 500)) $((Y + 60)) click 1
sleep 0.5
xdotool type --delay 50 'x'
eventually titled "$prefix*" || fail "no modified mark: $(xdotool getwindowname "$win")"

xdotool key ctrl+q
eventually question || fail "Close asked nothing"
xdotool windowfocus --sync "$box"
xdotool key Escape
sleep 1
running || fail "Cancel ended the program"

xdotool mousemove $((X + 500)) $((Y + 60)) click 1
xdotool key ctrl+q
eventually question || fail "the second Close asked nothing"
# The buttons stand Yes, No, Cancel with Yes focused: one Tab reaches No.
xdotool windowfocus --sync "$box"
xdotool key Tab space
ended() { ! running; }
eventually ended || fail "No kept the program running"
set +e
wait "$pid"
code=$?
set -e
[ "$code" -eq 0 ] || fail "exit code $code"
cmp -s "$source" "$WORK/before.kqc" || fail "the file changed"
echo "PASS"

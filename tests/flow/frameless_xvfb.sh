#!/usr/bin/env bash
# The built nerivo under Xvfb with openbox and no compositing manager, started with a C source
# file: Ctrl+F in its C editor opens the search box, a frameless window on a rounded picture.
# Its corners show the editor that lay behind them, never black, and its middle shows the box.
# Usage: frameless_xvfb.sh <nerivo> [inside]
set -eu
program="$1"
source "$(dirname "$0")/nerivo_xvfb.sh"
nerivo_in_xvfb "$0" "$program" "${2:-}" xdotool xwininfo openbox import convert
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
source="$WORK/car.kqc"
printf 'int user_main(void)\n{\n    return 0;\n}\n' >"$source"
LANG=C.UTF-8 LC_ALL=C.UTF-8 "$program" "$source" >"$WORK/out.txt" 2>&1 &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$WORK"' EXIT

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

win="$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name 'car\.kqc' | tail -1)" || fail "no window"
sleep 1
xdotool windowfocus --sync "$win"
import -window root "$WORK/behind.png"

windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort; }
windows >"$WORK/before.txt"
xdotool key ctrl+f
box=""
# The window that came with the key.
found() { box="$(windows | comm -13 "$WORK/before.txt" - | head -1)"; [ -n "$box" ]; }
eventually found || fail "Ctrl+F opened no search box"
sleep 1
import -window root "$WORK/seen.png"

# Where the X server has the box, whatever the window manager made of it.
info="$(xwininfo -id "$box")"
x="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
w="$(sed -n 's/.*Width: *//p' <<<"$info")"
h="$(sed -n 's/.*Height: *//p' <<<"$info")"
[ "$w" -gt 20 ] && [ "$h" -gt 20 ] || fail "box of ${w}x${h}"

for corner in "1 1" "$((w - 2)) 1" "1 $((h - 2))" "$((w - 2)) $((h - 2))"; do
  set -- $corner
  seen="$(pixel "$WORK/seen.png" $((x + $1)) $((y + $2)))"
  behind="$(pixel "$WORK/behind.png" $((x + $1)) $((y + $2)))"
  [ "$seen" = "$behind" ] || fail "corner $1,$2 shows $seen where $behind lay behind"
done
# The box's own title bar, in the middle: it is on the screen, drawn as itself.
title="$(pixel "$WORK/seen.png" $((x + w / 2)) $((y + 20)))"
[ "$title" != "srgb(0,0,0)" ] || fail "the middle of the box is black"
[ "$title" != "$(pixel "$WORK/behind.png" $((x + w / 2)) $((y + 20)))" ] || fail "the box is not on the screen"
[ -n "${KEEP_SHOTS:-}" ] && cp "$WORK/behind.png" "$WORK/seen.png" "$KEEP_SHOTS/"
echo "PASS"

#!/usr/bin/env bash
# One real drag of the built nerivo under Xvfb: opens the control category, drags its first
# step type from the palette under the main step with the X pointer (the drag and drop of the
# window system, which Qt Test cannot drive), and checks the step on screen and the title's
# modified mark.
# Usage: palette_drag_xvfb.sh <nerivo> [inside]
set -eu
program="$1"
source "$(dirname "$0")/nerivo_xvfb.sh"
nerivo_in_xvfb "$0" "$program" "${2:-}" xdotool import convert
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$program" >"$WORK/out.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$WORK"' EXIT

pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -1 | sed 's/.*(\([0-9]*,[0-9]*,[0-9]*\).*/\1/'; }

win="$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1)" || fail "no window"
[ -n "$win" ] || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$(xdotool getwindowname "$win")" = "Korvanite Nerivo v1.5.19 2022-11-25:  untitled" ] \
  || fail "title before the drop: $(xdotool getwindowname "$win")"

# The first icon of the open category: the first step-coloured pixel of its row.
firstIcon() {
  import -window root "$WORK/open.png"
  row="$(convert "$WORK/open.png" -crop "300x1+$((X + 192))+$((Y + 34 + 30))" -depth 8 txt:- \
         | awk -F'[(),]+' 'NR > 1 && $3 > 200 && $5 < 150 { print NR - 2; exit }')"
  [ -n "$row" ]
}
# The palette sits below the 34-pixel toolbar strip; category 2 is the third button. A second
# click would close it again: one click, then wait for the icons.
xdotool mousemove $((X + 85)) $((Y + 34 + 200)) click 1
row=
eventually firstIcon || fail "no step icon in the open palette"

# The main step's top-left stands at view point (300, 50); the canvas starts right of the
# closed palette, 180 wide.
mainX=$((X + 180 + 300)) mainY=$((Y + 34 + 50))
[ "$(pixel "$WORK/open.png" $((mainX + 130)) $((mainY + 106)))" = "255,255,255" ] \
  || fail "the canvas under the main step is not empty before the drop"

fromX=$((X + 192 + row + 20)) fromY=$((Y + 34 + 30))
toX=$((mainX + 70)) toY=$((mainY + 60))
xdotool mousemove "$fromX" "$fromY" mousedown 1
for i in $(seq 1 20); do
  xdotool mousemove $((fromX + (toX - fromX) * i / 20)) $((fromY + (toY - fromY) * i / 20))
  sleep 0.05
done
sleep 0.3
xdotool mouseup 1

# The condition step snapped under the main step (70 below it) in its own colour.
dropped() {
  import -window root "$WORK/dropped.png"
  [ "$(pixel "$WORK/dropped.png" $((mainX + 130)) $((mainY + 106)))" = "255,187,59" ]
}
eventually dropped || fail "no step under the main step after the drop"
[ "$(xdotool getwindowname "$win")" = "Korvanite Nerivo v1.5.19 2022-11-25:  untitled*" ] \
  || fail "title after the drop: $(xdotool getwindowname "$win")"
echo "PASS: a palette step dragged under the main step"

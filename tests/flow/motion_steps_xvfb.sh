#!/usr/bin/env bash
# The built nerivo under Xvfb with a fresh home: a servo step and a reverse-motor step dragged
# from the palette under the main step with the X pointer, edited with the pointer and keys in
# their dialogs, saved with Ctrl+S; the file read outside with xml.etree; then the file opened
# from the command line and saved again with Save As, which must hold the same steps.
# Usage: motion_steps_xvfb.sh <nerivo> [inside]
set -eu
program="$1"
source "$(dirname "$0")/nerivo_xvfb.sh"
nerivo_in_xvfb "$0" "$program" "${2:-}" xdotool import convert python3
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -1 | sed 's/.*(\([0-9]*,[0-9]*,[0-9]*\).*/\1/'; }
shot() { import -window root "$WORK/shot.png"; }

start() { # [file]
  LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$program" "$@" >"$WORK/out.txt" 2>&1 &
  pid=$!
  win="$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1)" || fail "no window"
  [ -n "$win" ] || fail "no window"
  eval "$(xdotool getwindowgeometry --shell "$win")"
}
trap 'kill ${pid:-0} 2>/dev/null || true; rm -rf "$WORK"' EXIT
start

# The action family's colour, on the palette icons and on the steps.
action='255,104,129'
# The palette's action category; its icons stand in two columns of 80-pixel rows: the
# reverse step first in the left column, the servo in the seventh row of the right one.
iconsShown() { shot; [ "$(pixel "$WORK/shot.png" $((X + 357)) $((Y + 563)))" = "$action" ]; }
openActions() {
  # A click on an open category closes it again.
  iconsShown && return 0
  xdotool mousemove $((X + 85)) $((Y + 34 + 40)) click 1
  eventually iconsShown || fail "no servo icon in the open palette"
}
# The main step's top-left stands at view point (300, 50), right of the 180-wide palette.
mainX=$((X + 180 + 300)) mainY=$((Y + 34 + 50))
drag() { # fromX fromY toX toY
  xdotool mousemove "$1" "$2" mousedown 1
  for i in $(seq 1 20); do
    xdotool mousemove $(($1 + ($3 - $1) * i / 20)) $(($2 + ($4 - $2) * i / 20))
    sleep 0.05
  done
  sleep 0.3
  xdotool mouseup 1
}
placed() { # y of the step's top edge
  shot
  [ "$(pixel "$WORK/shot.png" $((mainX + 130)) $((mainY + $1 + 6)))" = "$action" ]
}
openActions
drag $((X + 357)) $((Y + 563)) $((mainX + 70)) $((mainY + 60))
eventually placed 70 || fail "no servo step under the main step"
openActions
drag $((X + 232)) $((Y + 63)) $((mainX + 70)) $((mainY + 130))
eventually placed 140 || fail "no reverse step under the servo step"

# A dialog of the step's name, once up: its top-left corner.
dialogAt() { # title
  dialog="$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -1)" || return 1
  eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/D/')"
}
openStep() { # y of the step's top edge, title
  xdotool mousemove $((mainX + 70)) $((mainY + $1 + 20)) click 1
  sleep 0.3
  xdotool click 1
  sleep 0.2
  xdotool click 1
  eventually dialogAt "$2" || fail "no dialog $2"
  sleep 0.5
}
field() { # x y text: the field at the dialog point, emptied, then typed into
  xdotool mousemove $((DX + $1)) $((DY + $2)) click 1 key ctrl+a BackSpace type "$3"
}
openStep 70 Servo
field 200 128 5
field 225 202 60
field 225 247 12.345
xdotool key Return
sleep 0.8
openStep 140 "Reverse motor"
xdotool mousemove $((DX + 202)) $((DY + 110)) click 1
sleep 0.3
xdotool mousemove $((DX + 202)) $((DY + 240)) click 1
sleep 0.3
xdotool key Return
sleep 0.8

# Keys go to the window under the pointer's last click: the empty canvas.
xdotool mousemove $((mainX + 500)) $((mainY + 400)) click 1
xdotool key ctrl+s
saveDialog() { timeout 10 xdotool search --sync --onlyvisible --name "^(Save [Ff]ile|保存文件)\$" >/dev/null; }
saveDialog || { shot; fail "no save dialog"; }
sleep 0.5
xdotool type "$WORK/motion.kqf"
xdotool key Return
eventually test -s "$WORK/motion.kqf" || fail "nothing saved"
sleep 0.5

# The steps as an outside reader sees them: attribute names and values of the file.
steps() { # file
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
data = open(sys.argv[1], 'rb').read()
end = data.index(b'</volturn>') + len(b'</volturn>')
root = ET.fromstring(data[:end])
for m in root.iter('module'):
    if m.get('id') in ('101', '107'):
        own = {k: v for k, v in m.attrib.items() if k not in ('x', 'y', 'ownid', 'moduleKey')}
        print(' '.join('%s=%s' % kv for kv in sorted(own.items())))
PY
}
expected='angel=12.345 id=107 motor_id=5 pattern=0 speed=60
id=101 state=6'
[ "$(steps "$WORK/motion.kqf")" = "$expected" ] || fail "saved steps: $(steps "$WORK/motion.kqf")"

# Opened again from the command line and saved under another name: the same steps.
kill "$pid"
wait "$pid" 2>/dev/null || true
start "$WORK/motion.kqf"
titled() { [ "$(xdotool getwindowname "$win")" = "Korvanite Nerivo v1.5.19 2022-11-25:  $WORK/motion.kqf" ]; }
eventually titled || fail "title: $(xdotool getwindowname "$win")"
eventually placed 140 || fail "the reopened chart lacks its steps"
xdotool mousemove $((mainX + 500)) $((mainY + 400)) click 1
xdotool key ctrl+shift+s
saveDialog || { shot; fail "no save-as dialog"; }
sleep 0.5
xdotool type "$WORK/again.kqf"
xdotool key Return
eventually test -s "$WORK/again.kqf" || fail "nothing saved again"
sleep 0.5
[ "$(steps "$WORK/again.kqf")" = "$expected" ] || fail "steps saved again: $(steps "$WORK/again.kqf")"
echo "PASS: servo and reverse steps placed, edited, saved, read outside and reopened"

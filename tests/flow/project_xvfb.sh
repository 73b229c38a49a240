#!/usr/bin/env bash
# The built nerivo under Xvfb with the real X clipboard: opens a project named on the command
# line (written by the outside writer), pastes a chain that xclip put on the clipboard through
# the canvas menu, saves it back and reads the file outside, then copies the pasted step and
# reads the clipboard with xclip.
# Usage: project_xvfb.sh <nerivo> <kqf_peer.py> [inside]
set -eu
program="$1" peer="$2"
if [ "${3:-}" != inside ]; then
  for tool in xvfb-run xdotool xclip python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
  done
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  cp "$program" "$work/nerivo"
  export WORK="$work"
  exec env -u DISPLAY xvfb-run -a -s "-screen 0 1366x768x24" bash ${TRACE:+-x} "$0" "$work/nerivo" "$peer" inside
fi

export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data"
unset QT_QPA_PLATFORM
mkdir -p "$HOME"
python3 "$peer" write "$WORK/demo.kqf" abc
cat >"$WORK/chain.xml" <<'XML'
<!DOCTYPE volturn>
<volturn>
 <basenode>
  <module x="10" y="10" id="305" ownid="0" moduleKey="9"/>
  <module x="10" y="70" id="305" ownid="0" moduleKey="10"/>
 </basenode>
</volturn>
XML
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$program" "$WORK/demo.kqf" >"$WORK/out.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; kill ${clip:-0} 2>/dev/null || true; rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; echo "--- program output"; tail -20 "$WORK/out.txt"; exit 1; }
eventually() { for _ in $(seq 1 20); do "$@" && return 0; sleep 0.5; done; return 1; }

win="$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1)" || fail "no window"
[ -n "$win" ] || fail "no window"
titled() { [ "$(xdotool getwindowname "$win")" = "Korvanite Nerivo v1.5.19 2022-11-25:  $WORK/demo.kqf" ]; }
eventually titled || fail "title: $(xdotool getwindowname "$win")"
eval "$(xdotool getwindowgeometry --shell "$win")"

# Another client owns the clipboard: the chain is offered under its own type.
xclip -selection clipboard -t volturn/blocks -i "$WORK/chain.xml" &
clip=$!
sleep 0.5
# The canvas menu on empty canvas: Paste is the first enabled entry.
atX=$((X + 180 + 700)) atY=$((Y + 34 + 450))
xdotool mousemove "$atX" "$atY" click 3
sleep 0.7
xdotool key Down Return
sleep 0.7
xdotool key ctrl+s
saved() { python3 "$peer" read "$WORK/demo.kqf" >"$WORK/read.json" 2>/dev/null \
          && python3 -c "import json,sys; d=json.load(open(sys.argv[1])); sys.exit(0 if len(d['basenodes']) == 6 else 1)" "$WORK/read.json"; }
eventually saved || fail "the pasted chain is not in the saved file: $(cat "$WORK/read.json" 2>/dev/null)"
python3 - "$WORK/read.json" <<'PY' || fail "saved file"
import json, sys
d = json.load(open(sys.argv[1]))
assert d['attrs']['downname'] == 'abc', d['attrs']
assert d['checksumOk'] and d['blockSize'] == 57472, d
assert [[s['id'] for s in b] for b in d['basenodes']].count([305, 305]) == 1, d['basenodes']
PY

# Copy the pasted step: a press on it, then Control+C; another client reads the clipboard.
xdotool mousemove $((atX + 20)) $((atY + 15)) click 1
sleep 0.3
xdotool key ctrl+c
copied() { xclip -selection clipboard -t volturn/blocks -o 2>/dev/null | grep -q '<module .*id="305"'; }
eventually copied || fail "the clipboard holds no chain: $(xclip -selection clipboard -t TARGETS -o 2>&1)"
xclip -selection clipboard -t volturn/blocks -o | grep -q '^ <basenode>' || fail "not indented by one blank"
echo PASS

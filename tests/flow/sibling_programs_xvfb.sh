#!/usr/bin/env bash
# The two IDEs started for real from one program folder under Xvfb: the flowchart IDE's
# block-IDE button starts korvanite-tessera (its log appears), whose update dialog reads the
# flowchart IDE's version and whose flowchart button starts nerivo again; with
# korvanite-tessera gone the button does nothing.
# Usage: sibling_programs_xvfb.sh <nerivo> <korvanite-tessera> [inside]
set -eu
nerivo="$1"
blocks="$2"
if [ "${3:-}" != inside ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
  done
  [ -x "$blocks" ] || { echo "SKIP: $blocks not built"; exit 77; }
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  # One program folder of their own, so the logs they write beside themselves land here.
  mkdir -p "$work/app"
  cp "$nerivo" "$work/app/nerivo"
  cp "$blocks" "$work/app/korvanite-tessera"
  for extra in python Nerivo_GCC; do
    [ -e "$(dirname "$nerivo")/$extra" ] && ln -s "$(dirname "$nerivo")/$extra" "$work/app/$extra"
  done
  export WORK="$work"
  exec env -u DISPLAY xvfb-run -a -s "-screen 0 1366x768x24" bash ${TRACE:+-x} "$0" "$work/app/nerivo" "$work/app/korvanite-tessera" inside
fi

app="$(dirname "$nerivo")"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data"
unset QT_QPA_PLATFORM
mkdir -p "$HOME"
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$nerivo" >"$WORK/out.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; [ -n "${blocks_pid:-}" ] && kill $blocks_pid 2>/dev/null; rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*"; echo "--- nerivo output"; tail -20 "$WORK/out.txt"; exit 1; }
eventually() { for _ in $(seq 1 40); do "$@" && return 0; sleep 0.5; done; return 1; }

win="$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1)" || fail "no window"
[ -n "$win" ] || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$win")"
# The block-IDE button: the last but one, right of the stretch; the toolbar is 34 high with
# margins of 2 and 68-pixel buttons.
bx=$((X + WIDTH - 2 - 68 - 34))
by=$((Y + 17))

# korvanite-tessera missing: the click does nothing and nerivo goes on.
mv "$app/korvanite-tessera" "$app/korvanite-tessera.away"
sleep 1
xdotool mousemove "$bx" "$by" click 1
sleep 2
kill -0 "$pid" || fail "nerivo ended after a click with the block IDE missing"
[ ! -e "$app/log/brikka-log.txt" ] || fail "a block IDE log appeared without the program"

# There: the click starts it beside nerivo.
mv "$app/korvanite-tessera.away" "$app/korvanite-tessera"
xdotool mousemove "$bx" "$by" click 1
eventually test -s "$app/log/brikka-log.txt" || fail "korvanite-tessera wrote no log"
blocks_pid="$(pgrep -f "^$app/korvanite-tessera" | head -1 || true)"
[ -n "$blocks_pid" ] || fail "korvanite-tessera is not running"
# Its update dialog asks the flowchart IDE beside it for the version.
eventually grep -q 'NerivoVersion  "1.5.19"' "$app/log/brikka-log.txt" \
  || { grep -i nerivo "$app/log/brikka-log.txt" | head; fail "the block IDE did not read the flowchart IDE's version"; }
kill -0 "$pid" || fail "nerivo ended when the block IDE started"

# The block IDE's own flowchart button (shown because nerivo is there), right of its program
# name and left of its "more" button, starts another nerivo, whose log starts afresh.
bwin="$(timeout 20 xdotool search --sync --onlyvisible --pid "$blocks_pid" | head -1)" || fail "no block IDE window"
eval "$(xdotool getwindowgeometry --shell "$bwin")"
log_before="$(stat -c %i "$app/log/Nerivo-log.txt")"
sleep 2
xdotool mousemove $((X + WIDTH - 103)) $((Y + 20)) click 1
started() { [ "$(pgrep -fc "^$app/nerivo")" -ge 2 ]; }
eventually started || fail "the block IDE's flowchart button started no nerivo"
second="$(pgrep -f "^$app/nerivo" | grep -vx "$pid" | head -1)"
fresh() { [ -s "$app/log/Nerivo-log.txt" ] && [ "$(stat -c %i "$app/log/Nerivo-log.txt")" != "$log_before" ]; }
eventually fresh || fail "the second nerivo wrote no log of its own"
kill "$second" 2>/dev/null || true
echo "PASS"

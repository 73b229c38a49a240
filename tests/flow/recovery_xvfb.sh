#!/usr/bin/env bash
# The recovery prompt of the built nerivo under Xvfb with openbox: a first run (the test
# program's own start-up with a hand on it, under the name nerivo) adds a wait step to a
# project named on its command line, writes the recovery copy as its timer does and is killed
# with SIGKILL; the built program, started again, offers the copy back, Return takes the
# default answer (restore), the title names the project with the modified mark, Control+S
# writes the chart into the project, which the outside reader checks, and Control+Q ends the
# program cleanly, which leaves no copy and no marker behind.
# Usage: recovery_xvfb.sh <nerivo> <test_nerivo> <kqf_peer.py> [inside]
set -eu
program="$1" hand="$2" peer="$3"
if [ "${4:-}" != inside ]; then
  for tool in xvfb-run xdotool openbox python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
  done
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  # Copies of their own, so the logs they write beside themselves land in the scratch folder.
  mkdir "$work/hand"
  cp "$program" "$work/nerivo"
  cp "$hand" "$work/hand/nerivo"
  export WORK="$work"
  exec env -u DISPLAY xvfb-run -a -s "-screen 0 1366x768x24" bash ${TRACE:+-x} "$0" "$work/nerivo" "$work/hand/nerivo" "$peer" inside
fi

export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data"
unset QT_QPA_PLATFORM
mkdir -p "$HOME"
data="$XDG_DATA_HOME/nerivo"
kqf="$WORK/lesson.kqf"
python3 "$peer" write "$kqf" abc
waits_before="$(grep -ao 'id="305"' "$kqf" | wc -l)"

fail() { echo "FAIL: $*"; echo "--- program output"; tail -20 "$WORK/out.txt" 2>/dev/null; exit 1; }
eventually() { for _ in $(seq 1 40); do "$@" && return 0; sleep 0.5; done; return 1; }

LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 NV_DRIVE=unsaved QT_QPA_PLATFORM=offscreen "$hand" "$kqf" >"$WORK/first.txt" 2>"$WORK/first-err.txt" &
first=$!
written() { grep -q 'recovery copy written' "$WORK/first.txt"; }
eventually written || { kill -9 "$first"; fail "no recovery copy: $(cat "$WORK/first.txt")"; }
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -f "$data/temp.kqf" ] && [ -f "$data/session.lock" ] || fail "the killed run left no copy or no marker"

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$program" >"$WORK/out.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; kill $wm 2>/dev/null || true; rm -rf "$WORK"' EXIT

box="$(timeout 20 xdotool search --sync --onlyvisible --name '^Recover unsaved changes$' | head -1)" || fail "no recovery prompt"
[ -n "$box" ] || fail "no recovery prompt"
xdotool windowactivate --sync "$box" key Return
titled() { win="$(xdotool search --all --onlyvisible --pid "$pid" --name 'lesson.kqf' | head -1)"; [ -n "$win" ] && \
           [ "$(xdotool getwindowname "$win")" = "Korvanite Nerivo v1.5.19 2022-11-25:  $kqf*" ]; }
eventually titled || fail "title after the restore: $(xdotool search --onlyvisible --pid "$pid" | while read -r w; do xdotool getwindowname "$w"; done)"
xdotool windowactivate --sync "$win" key ctrl+s
saved() { python3 "$peer" read "$kqf" >"$WORK/read.json" 2>/dev/null; }
eventually saved || fail "the project was not saved with its action block"
python3 - "$WORK/read.json" "$waits_before" <<'PY' || fail "saved project"
import json, sys
d = json.load(open(sys.argv[1]))
assert d['checksumOk'] and d['blockSize'] == 57472, d
assert d['attrs']['downname'] == 'abc', d['attrs']
PY
[ "$(grep -ao 'id="305"' "$kqf" | wc -l)" -eq $((waits_before + 1)) ] || fail "the restored wait step is not in the project: $(grep -ao 'id="305"' "$kqf" | wc -l) of $waits_before"
unmarked() { [ "$(xdotool getwindowname "$win")" = "Korvanite Nerivo v1.5.19 2022-11-25:  $kqf" ]; }
eventually unmarked || fail "title after the save: $(xdotool getwindowname "$win")"
xdotool windowactivate --sync "$win" key ctrl+q
ended() { ! kill -0 "$pid" 2>/dev/null; }
eventually ended || fail "the program did not end"
for left in temp.kqf temp.json session.lock; do
  [ ! -e "$data/$left" ] || fail "a clean end left $left"
done
echo PASS

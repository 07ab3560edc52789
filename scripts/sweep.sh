#!/usr/bin/env bash
# Runs every family's unit over its whole range in every edition (and in
# English in the default edition), the compact and sectional units also with
# each section the catalogue window offers. Prints a line per walk as it
# finishes (and how many still run), then per family, edition and language
# the points tried, the successes, the unit's messages by kind and the
# failures, and last one line of the totals with the verdict: PASSED when
# every walk finished without a failure, FAILED when a point failed,
# INCOMPLETE when a walk ended without its report, STOPPED when the sweep
# was stopped. Builds the sweep in ./build (build/bin/qo_sweep); fails
# unless it passed.
#
# The walks work in a folder of their own, a copy of the program folder's
# catalogue and settings, so the designation file every run exports is
# written there and build/bin stays as it was. Stopped by a signal (Ctrl+C,
# kill, a timeout), the sweep ends its walks and prints those that finished.
# JOBS (scripts/jobs.sh) sets how many compilers and walks run at once;
# SWEEP_JOBS, when set, how many walks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/generator.sh
source scripts/jobs.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$JOBS" --target qo_sweep
sweep=$PWD/build/bin/qo_sweep

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp build/bin/*.db build/bin/Qo.ini "$work"
mkdir "$work/reports"

# The walks with each offered section take the longest: each runs in parts
# (every fourth section), and they start first, so that no long walk starts
# last and the walks end close together.
walks=()
parts=4
for edition in 0 3 4 5; do
  for entry in 8 0; do
    for ((part = 0; part < parts; part++)); do walks+=("$entry $edition 0 sections $part/$parts"); done
  done
done
for edition in 0 3 4 5; do
  for entry in 0 1 2 3 4 6 7 8; do walks+=("$entry $edition 0"); done
done
for entry in 0 1 2 3 4 6 7 8; do walks+=("$entry 0 1"); done
total=${#walks[@]}
jobs=${SWEEP_JOBS:-$JOBS}

# A walk's name, in the words its report starts with: "compact with each
# offered section (part 2 of 4), edition 4, Russian" for "8 4 0 sections 1/4".
families=("sectional" "monoblock" "mini supply" "rectangular line" "roof fan" "axial fan"
          "second rectangular line" "round line" "compact")
walk_name() {
  local entry edition lang sections part
  read -r entry edition lang sections part <<<"${walks[$1]}"
  local languages=(Russian English) of=""
  [ -n "$part" ] && of=" (part $((${part%/*} + 1)) of ${part#*/})"
  printf '%s%s, edition %s, %s' "${families[$entry]}" "${sections:+ with each offered section$of}" "$edition" \
    "${languages[$lang]}"
}

declare -A running=() # pid of a walk that runs -> its number
declare -A began=()   # number of a walk -> the second it began
finished=()
failed=0

report() { echo "$work/reports/$(printf %03d "$1")"; }
clock() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

# The reports of the walks that finished, in the order of the walks.
print_reports() {
  [ ${#finished[@]} -gt 0 ] || return 0
  echo
  for n in $(printf '%s\n' "${finished[@]}" | sort -n); do cat "$(report "$n")"; done
}

# Ends the walks that run, prints those that finished and exits as the
# signal `$1` (its number `$2`) would.
stop() {
  trap - INT TERM HUP
  local pids=("${!running[@]}")
  if [ ${#pids[@]} -gt 0 ]; then
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
  fi
  print_reports
  echo "Stopped by SIG$1 after $(clock $SECONDS): ${#finished[@]} of $total walks finished, ${#pids[@]} running were ended."
  print_totals STOPPED
  exit $((128 + $2))
}
trap 'stop INT 2' INT
trap 'stop TERM 15' TERM
trap 'stop HUP 1' HUP

# The walks that still run, by their words, when no new walk starts.
still_running() {
  local n left=()
  for n in "${running[@]}"; do left+=("$(walk_name "$n")"); done
  if [ ${#running[@]} -eq 0 ]; then echo "none running"
  elif [ "$next" -lt "$total" ]; then echo "${#running[@]} running"
  else printf '%d still running (%s)' ${#running[@]} "$(IFS=';'; echo "${left[*]}")"; fi
}

# Waits for one walk to end and prints its line: which walk, how many have
# finished, its counts, the time it took and how many still run.
collect() {
  local pid status=0
  wait -n -p pid || status=$?
  local n=${running[$pid]}
  unset "running[$pid]"
  [ "$status" -eq 0 ] || failed=1
  finished+=("$n")
  printf '[%2d/%d %s] %s (%d s); %s\n' ${#finished[@]} "$total" "$(clock $SECONDS)" \
    "$(head -n 1 "$(report "$n")")" $((SECONDS - began[$n])) "$(still_running)"
}

# One line of the totals over the walks that finished, and the verdict:
# `$1` (STOPPED) when the sweep did not run to its end; else FAILED when a
# walk failed or a point did, INCOMPLETE when a walk gave no totals, PASSED
# when all walks finished and gave theirs without a failure.
print_totals() {
  local n
  for n in "${finished[@]}"; do head -n 1 "$(report "$n")"; done |
    sed -n 's/.*: points \([0-9]*\), successes \([0-9]*\), unit messages \([0-9]*\), failures \([0-9]*\)$/\1 \2 \3 \4/p' |
    awk -v walks=${#finished[@]} -v total="$total" -v failed="$failed" -v stopped="${1:-}" '
      { p += $1; s += $2; u += $3; f += $4; n++ }
      END {
        if (stopped != "") verdict = stopped
        else if (failed != 0 || f != 0) verdict = "FAILED"
        else if (n != total || walks != total) verdict = "INCOMPLETE"
        else verdict = "PASSED"
        printf "Totals of %d of %d walks: points %d, successes %d, unit messages %d, failures %d. %s\n", walks, total, p, s, u, f, verdict
      }'
}

echo "Walking $total ranges, $jobs at a time: each family's unit over its whole range in editions 0, 3, 4 and 5"
echo "and in English, the sectional and compact units also with each section the catalogue offers."
echo "A point ends in a success, in a message about the unit (its flow, size, velocity, an element, or"
echo "\"Нет вариантов\" where no fan of the catalogue meets it): an expected answer, not a failure;"
echo "or in a failure (a message on a catalogue file, a refused result, a run ending without a word)."
SECONDS=0
next=0 # the number of the next walk to start
for n in "${!walks[@]}"; do
  while [ ${#running[@]} -ge "$jobs" ]; do collect; done
  began[$n]=$SECONDS
  # shellcheck disable=SC2086 # a walk is its words
  (cd "$work" && exec "$sweep" ${walks[$n]}) >"$(report "$n")" 2>&1 &
  running[$!]=$n
  next=$((n + 1))
done
while [ ${#running[@]} -gt 0 ]; do collect; done
print_reports
totals=$(print_totals)
echo "$totals"
[[ "$totals" == *". PASSED" ]] || exit 1

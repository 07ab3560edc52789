#!/usr/bin/env bash
# Runs every test of the given GoogleTest programs in batches, one process per
# batch, JOBS processes at a time (one per core when JOBS is not set); a batch that fails
# prints its output in full. The tests' durations are left in <log
# folder>/costs, in the form of ctest's cost file, for a later run.
#
#   scripts/run-test-batches.sh <log folder> <cost file> <program>...
#
# The batches are cut by the tests' durations in the cost file (this
# script's own from an earlier run, or ctest's
# Testing/Temporary/CTestCostData.txt; "" for none): a slow test runs alone,
# the quick ones in batches of about equal duration, and the longest batches
# start first, so that the processes end close together. A test the file
# does not name counts as the median duration; without the file every test
# counts alike. One process per test would cost more than the tests: each
# start of a test program takes longer than most of its tests.
set -euo pipefail
logs=$1
costs=$2
shift 2
jobs=${JOBS:-$(nproc)}
rm -rf "$logs"
mkdir -p "$logs"

# "<program> <test>" for every test of every program.
for program in "$@"; do
    "$program" --gtest_list_tests | awk -v program="$program" '
        /^[^ ]/ { suite = $1 }
        /^  / { print program, suite $1 }'
done >"$logs/tests"

# One line per batch, longest first: "<number> <program> <filter>".
awk -v jobs="$jobs" -v costs="$costs" '
    BEGIN {
        # CTestCostData.txt: "<test> <runs> <seconds>" lines, then "---"; the
        # name of a parametrised test goes on with a comment of blanks.
        while (costs != "" && (getline line < costs) > 0) {
            if (line == "---") break
            fields = split(line, f, " ")
            cost[f[1]] = f[fields] + 0
        }
    }
    {
        program[NR] = $1; name[NR] = $2
        t[NR] = -1
        if ($2 in cost) {
            t[NR] = cost[$2]
            if (!($1 in least) || cost[$2] < least[$1]) least[$1] = cost[$2]
        }
    }
    END {
        n = NR
        # A duration in the file includes the start of its own process; the
        # quickest test of a program is about that start alone.
        for (i = 1; i <= n; i++)
            if (t[i] >= 0) { t[i] -= least[program[i]]; if (t[i] < 0.001) t[i] = 0.001; known[++k] = t[i] }
        # A test without a duration counts as the median one (1 when none is known).
        m = 1
        if (k > 0) { asort_known(); m = known[int((k + 1) / 2)] }
        for (i = 1; i <= n; i++) { if (t[i] < 0) t[i] = m; total += t[i] }
        # Tests by duration, longest first.
        for (i = 1; i <= n; i++) order[i] = i
        for (i = 2; i <= n; i++) {
            v = order[i]; j = i - 1
            while (j > 0 && t[order[j]] < t[v]) { order[j + 1] = order[j]; j-- }
            order[j + 1] = v
        }
        # Batches of about an eighth of each process share: the first fit,
        # longest first, of every test of one program; at most 300 tests a
        # batch, which keeps the filter well inside a command line. Small
        # batches keep the end even where the sanitizer slows the tests of one
        # program more than those of the other. The last tenth of the work
        # goes in batches of a quarter of that size, which run last: the
        # processes then end within a few seconds of each other rather than
        # within the time of one batch.
        target = total / (jobs * 8)
        for (o = 1; o <= n; o++) {
            i = order[o]
            limit = placedCost < 0.9 * total ? target : target / 4
            placedCost += t[i]
            placed = 0
            for (b = 1; b <= batches; b++)
                if (bprog[b] == program[i] && bsize[b] < 300 && (bcost[b] + t[i] <= limit || bsize[b] == 0)) {
                    placed = b; break
                }
            if (!placed) { placed = ++batches; bprog[placed] = program[i] }
            bcost[placed] += t[i]; bsize[placed]++
            bfilter[placed] = bfilter[placed] (bsize[placed] > 1 ? ":" : "") name[i]
        }
        # Longest batches first.
        for (b = 1; b <= batches; b++) border[b] = b
        for (b = 2; b <= batches; b++) {
            v = border[b]; j = b - 1
            while (j > 0 && bcost[border[j]] < bcost[v]) { border[j + 1] = border[j]; j-- }
            border[j + 1] = v
        }
        for (b = 1; b <= batches; b++) printf "%03d %s %s\n", b, bprog[border[b]], bfilter[border[b]]
    }
    function asort_known(   i, j, v) {
        for (i = 2; i <= k; i++) {
            v = known[i]; j = i - 1
            while (j > 0 && known[j] > v) { known[j + 1] = known[j]; j-- }
            known[j + 1] = v
        }
    }' "$logs/tests" >"$logs/batches"

run_batch() {
    local number=$1 program=$2 filter=$3
    "$program" --gtest_brief=1 --gtest_filter="$filter" --gtest_output="json:$logs/$number.json" >"$logs/$number.log" 2>&1 || {
        echo "=== batch $number of $program failed:"
        cat "$logs/$number.log"
        return 1
    }
}
export -f run_batch
export logs
status=0
xargs -P "$jobs" -L 1 bash -c 'run_batch "$@"' _ <"$logs/batches" || status=$?
# Each test's duration from the batches' reports, whose test entries give
# "name", then "time", then "classname".
for report in "$logs"/*.json; do
    if [ -e "$report" ]; then cat "$report"; fi
done | awk -F'"' '
    $2 == "name" { name = $4 }
    $2 == "time" { time = $4 }
    $2 == "classname" { gsub(/\\\//, "/", name); class = $4; gsub(/\\\//, "/", class); sub(/s$/, "", time); print class "." name, 1, time }
' >"$logs/costs"
echo "$(wc -l <"$logs/tests") tests in $(wc -l <"$logs/batches") batches, $jobs at a time."
exit "$status"

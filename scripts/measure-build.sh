#!/usr/bin/env bash
# Measures a clean build of everything (scripts/build.sh all) in a fresh clone
# of the committed HEAD, or of the revision given, and prints its CPU time
# (user + system, all compiler and linker processes) and its wall time.
# With --ci it times the whole CI run (.ci/run) in the clone instead.
#
#   scripts/measure-build.sh [--ci] [revision]
#
# No compiler cache takes part. JOBS (scripts/jobs.sh) limits the build as it
# limits scripts/build.sh. The load average is printed with the figures:
# on a busy machine both figures come out higher, the wall time most.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
command=(scripts/build.sh all)
if [ "${1:-}" = --ci ]; then
    command=(.ci/run)
    shift
fi
revision=${1:-HEAD}

clone=$(mktemp -d "${TMPDIR:-/tmp}/qo-measure.XXXXXX")
trap 'rm -rf "$clone"' EXIT
git clone --quiet --no-checkout . "$clone"
git -C "$clone" checkout --quiet --detach "$(git rev-parse "$revision")"
export CCACHE_DISABLE=1

echo "Measuring ${command[*]} in a clean clone of $(git -C "$clone" log -1 --format='%h %s')"
echo "Cores: $(nproc), $JOBS jobs at a time; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
TIMEFORMAT='%3R %3U %3S'
times=$( { time (cd "$clone" && "${command[@]}" >"$clone/measure.log" 2>&1); } 2>&1 ) || {
    tail -n 40 "$clone/measure.log"
    echo "${command[*]} failed" >&2
    exit 1
}
read -r wall user sys <<<"$times"
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
    printf "CPU time: %.0f s (%.1f min): user %.0f s + system %.0f s\n", u + s, (u + s) / 60, u, s
    printf "Wall time: %d min %02d s\n", int(w / 60), w % 60
}'

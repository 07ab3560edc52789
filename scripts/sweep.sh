#!/usr/bin/env bash
# Runs every family's unit over its whole range in every edition (and in
# English in the default edition), the compact and sectional units also with
# each section the catalogue window offers, and prints per family, edition
# and language the points tried, the successes, the unit's messages by kind
# and the failures. Builds the sweep in ./build; fails when a point failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/generator.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target qo_sweep
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
walks=()
for edition in 0 3 4 5; do
  for entry in 0 1 2 3 4 6 7 8; do walks+=("$entry $edition 0"); done
  walks+=("0 $edition 0 sections" "8 $edition 0 sections")
done
for entry in 0 1 2 3 4 6 7 8; do walks+=("$entry 0 1"); done
jobs=${SWEEP_JOBS:-$(nproc)}
printf '%s\n' "${walks[@]}" | nl -nrz -w3 |
  xargs -P "$jobs" -L 1 sh -c 'n=$0; shift; build/bin/qo_sweep "$@" >"'"$out"'/$n" 2>&1 || touch "'"$out"'/$n.failed"'
cat "$out"/[0-9][0-9][0-9]
! ls "$out"/*.failed >/dev/null 2>&1

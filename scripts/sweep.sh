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
failed=0
for n in "${!walks[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || failed=1; done
  # shellcheck disable=SC2086 # a walk is its words
  build/bin/qo_sweep ${walks[$n]} >"$out/$(printf %03d "$n")" 2>&1 &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
cat "$out"/*
exit "$failed"

#!/usr/bin/env bash
# Sets up, builds the program (not its tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/bin/qo

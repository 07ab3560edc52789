# Sourced by the build, test and sweep scripts: JOBS is how many compilers,
# test processes or walks run at once; one per core when it is not set.
# Exported, so that the scripts these start keep to it too.
JOBS=${JOBS:-$(nproc)}
if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number from 1 on, not \"$JOBS\"" >&2
    exit 1
fi
export JOBS

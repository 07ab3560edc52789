# Sourced by the build scripts: a new build folder is made for Ninja when it is
# installed (scripts/setup.sh installs it), which keeps every core busy to the
# end of the build. A folder made before keeps its generator.
if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then
    export CMAKE_GENERATOR=Ninja
fi

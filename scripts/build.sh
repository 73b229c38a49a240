#!/usr/bin/env bash
# Configures and builds into ./build (or $BUILD_DIR). KT_DEBUG_INFO=lines builds with line
# tables only (CI does).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
source "$here/scripts/ccache-env.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKT_DEBUG_INFO="${KT_DEBUG_INFO:-full}" \
    -DPython3_EXECUTABLE=/usr/bin/python3 -DPYTHON_EXECUTABLE=/usr/bin/python3
fi
cmake --build "$build" --parallel "$(nproc)"

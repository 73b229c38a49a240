# Sourced by the build scripts: the compiler cache's settings, each only where the caller has
# set none. Paths inside the tree reach the cache relative to it and the build folder's own
# path is no part of the hash, so a clone in another folder hits the same entries.
here="${here:?}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR-$here}"
if [ -z "${CCACHE_HASHDIR+set}" ]; then
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR-1}"
fi

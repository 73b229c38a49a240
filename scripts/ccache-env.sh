# Sourced by the build scripts: the compiler cache's settings, each only where the caller has
# set none. Paths inside the tree reach the cache relative to it and the build folder's own
# path is no part of the hash, so a clone in another folder hits the same entries.
here="${here:?}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR-$here}"
if [ -z "${CCACHE_HASHDIR+set}" ]; then
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR-1}"
fi
# The targets share one precompiled header (cmake/SharedPch.cmake): the cache hashes the
# header's compiled form and, told so, leaves the header's compile-time macros and file times
# out of the hash, or no object that reads it would ever be taken from the cache.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# On a miss the cache takes the headers from the compiler's own dependency file instead of
# running the preprocessor a second time: a fresh build pays nothing for the cache.
export CCACHE_DEPEND="${CCACHE_DEPEND-1}"

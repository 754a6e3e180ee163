# Compiles through ccache where it is installed. The cache lies in ccache's own folder, outside
# the tree, and paths are taken relative to the source tree and the build folder's name is left
# out of the hash, so that a fresh clone elsewhere compiles from what an earlier clone cached.
# TAVELIN_CCACHE=OFF compiles without it.
option(TAVELIN_CCACHE "Compile through ccache where it is installed" ON)
find_program(TAVELIN_CCACHE_PROGRAM ccache)
if(TAVELIN_CCACHE AND TAVELIN_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    get_filename_component(tavelin_tree "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${tavelin_tree}" CCACHE_NOHASHDIR=true
        ${TAVELIN_CCACHE_PROGRAM})
endif()

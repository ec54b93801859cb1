# Shared build settings for the project's own targets.

# Compiler cache (Debian's ccache): a source compiled before, in this clone or
# in another one on the same machine, comes from the cache. Paths are hashed
# relative to the source folder so that clones in different folders share it.
find_program(RPG_CCACHE ccache)
if(RPG_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(rpg_ccache_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1 ${RPG_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${rpg_ccache_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${rpg_ccache_launcher})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Unity.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TestSuites.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/HeaderCheck.cmake)

# lld links the sanitized game library in seconds where the default linker
# takes half a minute, and every test program after it.
find_program(RPG_LLD ld.lld)
if(RPG_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Warnings of our own code are errors; third-party headers come in as SYSTEM.
function(rpg_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
endfunction()

if(RPG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The debug build makes the game and its layers shared libraries, so that
# each test program carries only its own code: linked statically, every one
# of them held a sanitized copy of the whole game (over 400 MB each, tens of
# gigabytes together) and took most of the build's time to link. The
# release build that players run stays one static program.
option(RPG_SHARED_LIBS "Build the project's own libraries as shared libraries" OFF)
if(RPG_SHARED_LIBS)
  set(RPG_LIBRARY_KIND SHARED)
else()
  set(RPG_LIBRARY_KIND STATIC)
endif()

# Debug sections are written compressed, which keeps the libraries and
# programs a fraction of the size (debuggers and the sanitizers' symbolizer
# read them as they are).
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

# Collects the sources of one area: every .cpp below the given folders.
function(rpg_sources out)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

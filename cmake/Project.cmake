# Shared build settings for the project's own targets.

# Warnings of our own code are errors; third-party headers come in as SYSTEM.
function(rpg_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
endfunction()

if(RPG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every test program links the whole game statically; their debug sections
# are written compressed, which keeps each program a fraction of the size
# (debuggers and the sanitizers' symbolizer read them as they are).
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

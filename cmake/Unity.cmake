# Batched compilation ("unity build"): the sources of a target are compiled a
# few at a time, each batch one translation unit that includes its sources, so
# the standard library, fmt, the JSON reader and our own common headers are
# read once per batch instead of once per file.
#
# CMake's own UNITY_BUILD writes the sources' absolute paths into its batch
# files, so a second clone in another folder would miss the compiler cache on
# every batch. The batches below name their sources relative to the project
# root (found through the -I of the project root), which keeps a batch's text
# and its compiler command the same in every clone.
#
# The sources are taken in path order, so files of one folder mostly share a
# batch. A batch ends after a source whose path hashes to a cut, once it holds
# half of RPG_UNITY_BATCH sources (on average it holds RPG_UNITY_BATCH, never
# more than twice that): a new source only changes the batch it falls into
# and perhaps the next one, not every batch after it.
#
# Two sources that define the same name for themselves (a `kOwner` or a
# `table()` in an anonymous namespace, a constant, a macro) do not share a
# batch: the names that a source defines at the start of a line (the code's
# style for its file-level declarations) are read from it, and a source that
# would repeat a name of the open batch goes to another one. A source that
# still cannot share a translation unit with its neighbours is compiled alone
# when its folder's CMakeLists.txt sets, before the target is defined:
#   set_source_files_properties(Foo.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# -DRPG_UNITY=OFF compiles every source alone (for tools that read
# compile_commands.json per file, and to check a source's own includes).
option(RPG_UNITY "Compile the sources of each target in batches" ON)
set(RPG_UNITY_BATCH 8 CACHE STRING "Average number of sources in one batch of a unity build")

function(rpg_unity target)
  if(NOT RPG_UNITY)
    return()
  endif()
  # The folder the batches name their sources from (a build of part of the
  # tree, like the fuzzers', sets it to the project root).
  set(root ${PROJECT_SOURCE_DIR})
  if(DEFINED RPG_UNITY_ROOT)
    set(root ${RPG_UNITY_ROOT})
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batched)
  set(kept)
  foreach(src ${sources})
    set(path ${src})
    if(NOT IS_ABSOLUTE ${path})
      set(path ${source_dir}/${src})
    endif()
    get_source_file_property(skip ${src} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(generated ${src} GENERATED)
    file(RELATIVE_PATH rel ${root} ${path})
    if(NOT src MATCHES "\\.(cpp|cc|cxx)$" OR skip OR generated OR rel MATCHES "^\\.\\./")
      list(APPEND kept ${src})
    else()
      list(APPEND batched ${rel})
    endif()
  endforeach()
  list(LENGTH batched count)
  if(count LESS 2)
    return()
  endif()
  list(SORT batched)

  # Open batches ("lanes"): a source joins the first one that holds none of
  # its names; a lane is written out when it reaches its cut. A `using
  # namespace` line reaches everything after it in the batch, so the sources
  # that have one come last, after the headers they include, and share a
  # batch only with sources that open the same namespaces.
  math(EXPR half "(${RPG_UNITY_BATCH} + 1) / 2")
  math(EXPR limit "${RPG_UNITY_BATCH} * 2")
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/unity/${target})
  set(unity_files)
  set(lanes)
  set(next_lane 0)
  foreach(rel ${batched})
    _rpg_unity_scan(${root} ${rel} names usings unity_includes_${rel})
    set(unity_usings_${rel} "${usings}")
    set(chosen)
    foreach(lane ${lanes})
      if(NOT usings STREQUAL "" AND NOT lane_usings_${lane} STREQUAL ""
         AND NOT lane_usings_${lane} STREQUAL usings)
        continue()
      endif()
      set(clash FALSE)
      foreach(name ${names})
        if(name IN_LIST lane_names_${lane})
          set(clash TRUE)
          break()
        endif()
      endforeach()
      if(NOT clash)
        set(chosen ${lane})
        break()
      endif()
    endforeach()
    if("${chosen}" STREQUAL "")
      set(chosen ${next_lane})
      math(EXPR next_lane "${next_lane} + 1")
      list(APPEND lanes ${chosen})
      set(lane_files_${chosen})
      set(lane_names_${chosen})
      set(lane_usings_${chosen} "")
    endif()
    if(NOT usings STREQUAL "")
      set(lane_usings_${chosen} "${usings}")
    endif()
    list(APPEND lane_files_${chosen} ${rel})
    list(APPEND lane_names_${chosen} ${names})
    list(LENGTH lane_files_${chosen} size)
    string(MD5 hash ${rel})
    string(SUBSTRING ${hash} 0 6 hash)
    math(EXPR cut "0x${hash} % ${half}")
    if((cut EQUAL 0 AND size GREATER_EQUAL half) OR size EQUAL limit)
      _rpg_unity_write("${out_dir}" "${lane_files_${chosen}}" file)
      list(APPEND unity_files ${file})
      list(REMOVE_ITEM lanes ${chosen})
    endif()
  endforeach()
  foreach(lane ${lanes})
    _rpg_unity_write("${out_dir}" "${lane_files_${lane}}" file)
    list(APPEND unity_files ${file})
  endforeach()

  # Batch files of sources since moved or removed would only confuse a reader.
  rpg_remove_stale_files(${out_dir} ${unity_files})
  # A source that gains a name of its batch's neighbours is batched anew
  # (CMake runs again, in a second or two; batches that stay the same are
  # not rebuilt).
  list(TRANSFORM batched PREPEND ${root}/)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${batched})

  # GCC does not warn of a class with a member of an anonymous namespace's
  # type in the file it compiles, only in files that file includes, and a
  # batch includes its sources. Headers are still checked for it: the header
  # check compiles each one alone with the warning on.
  set_source_files_properties(${unity_files} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${unity_files})
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# Reads a source (`rel` below `root`). `names_var` gets the names it defines
# for itself, as far as the start of its lines shows them: types, aliases,
# functions and variables declared without indentation and without a
# qualifier ("Foo::"), names brought in by `using`, and macros. Names with
# external linkage come along (two sources cannot both define those anyway);
# a name missed here shows as a compile error of the batch. `usings_var`
# gets the namespaces of its `using namespace` lines, `includes_var` its
# includes, those of its own folder named from `root`.
function(_rpg_unity_scan root rel names_var usings_var includes_var)
  set(path ${root}/${rel})
  get_filename_component(dir ${path} DIRECTORY)
  file(READ ${path} text)
  # Keep CMake's list syntax out of the way: ';' separates, brackets group.
  string(REPLACE ";" " " text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(FILTER lines INCLUDE REGEX "^[A-Za-z_#]")
  set(usings ${lines})
  list(FILTER usings INCLUDE REGEX "^using namespace ")
  list(TRANSFORM usings REPLACE "^using namespace ([A-Za-z0-9_:]+).*" "\\1")
  list(SORT usings)
  list(REMOVE_DUPLICATES usings)
  string(REPLACE ";" "," usings "${usings}")
  set(${usings_var} "${usings}" PARENT_SCOPE)
  set(includes)
  if(NOT usings STREQUAL "")
    set(found ${lines})
    list(FILTER found INCLUDE REGEX "^#[ ]*include[ ]*[<\"]")
    foreach(line ${found})
      if(NOT line MATCHES "^#[ ]*include[ ]*([<\"])([^>\"]+)[>\"]")
        continue()
      endif()
      set(header ${CMAKE_MATCH_2})
      if(CMAKE_MATCH_1 STREQUAL "<")
        list(APPEND includes "<${header}>")
      elseif(EXISTS ${dir}/${header})
        file(RELATIVE_PATH own ${root} ${dir}/${header})
        list(APPEND includes "\"${own}\"")
      else()
        list(APPEND includes "\"${header}\"")
      endif()
    endforeach()
  endif()
  set(${includes_var} "${includes}" PARENT_SCOPE)
  list(FILTER lines EXCLUDE REGEX "^(namespace|using namespace|static_assert|return|extern|friend|public|private|protected|case|default|if|for|while|else|do|switch|break|continue|goto|template *<[^>]*> *$)([^A-Za-z0-9_]|$)")
  set(names)
  foreach(line ${lines})
    if(line MATCHES "^#[ ]*define[ ]+([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "#${CMAKE_MATCH_1}")
      continue()
    elseif(line MATCHES "^#")
      continue()
    endif()
    # Template arguments may hold '(' or '=' of their own.
    string(REGEX REPLACE "<[^<>]*>" "" line "${line}")
    string(REGEX REPLACE "<[^<>]*>" "" line "${line}")
    string(REGEX REPLACE "<[^<>]*>" "" line "${line}")
    if(line MATCHES "^(struct|class|union|enum class|enum struct|enum)[ ]+([A-Za-z_][A-Za-z0-9_]*)[ ]*($|[:{ ])")
      list(APPEND names ${CMAKE_MATCH_2})
    elseif(line MATCHES "^using[ ]+([A-Za-z_][A-Za-z0-9_]*)[ ]*=")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^using[ ]+[A-Za-z0-9_:]*::([A-Za-z_][A-Za-z0-9_]*)[ ]*$")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^typedef .*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*)[ ]*$")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^([^(={]*[^A-Za-z0-9_:(={])([A-Za-z_][A-Za-z0-9_]*)[ ]*([(={]|$)")
      # The last unqualified name before the first '(', '=' or '{': a
      # function or a variable. A name in capitals before '(' is a macro
      # call (TEST(...)), not a definition.
      set(name ${CMAKE_MATCH_2})
      if(NOT (CMAKE_MATCH_3 STREQUAL "(" AND name MATCHES "^[A-Z0-9_]+$") AND NOT name MATCHES "^operator")
        list(APPEND names ${name})
      endif()
    endif()
  endforeach()
  if(names)
    list(REMOVE_DUPLICATES names)
  endif()
  set(${names_var} ${names} PARENT_SCOPE)
endfunction()

# Writes one batch, named after its first source, and only when its text
# changed, so that a re-run of CMake rebuilds nothing that stayed the same.
# Reads unity_usings_<source> and unity_includes_<source> of rpg_unity.
function(_rpg_unity_write out_dir batch out_var)
  list(GET batch 0 first)
  string(REGEX REPLACE "\\.[^.]*$" "" name ${first})
  string(REPLACE "/" "_" name ${name})
  set(text "// Generated by cmake/Unity.cmake: these sources compile as one translation unit.\n")
  set(plain)
  set(opening)
  set(headers)
  foreach(rel ${batch})
    if(unity_usings_${rel} STREQUAL "")
      list(APPEND plain ${rel})
    else()
      list(APPEND opening ${rel})
      list(APPEND headers ${unity_includes_${rel}})
    endif()
  endforeach()
  foreach(rel ${plain})
    string(APPEND text "#include \"${rel}\"\n")
  endforeach()
  if(opening)
    string(APPEND text "// The headers of the sources below, before their `using namespace` lines.\n")
    list(REMOVE_DUPLICATES headers)
    foreach(header ${headers})
      string(APPEND text "#include ${header}\n")
    endforeach()
    foreach(rel ${opening})
      string(APPEND text "#include \"${rel}\"\n")
    endforeach()
  endif()
  set(file ${out_dir}/${name}.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
  set(${out_var} ${file} PARENT_SCOPE)
endfunction()

# Removes the generated .cpp files below `dir` that are not among the given
# ones (what a moved or deleted source left behind).
function(rpg_remove_stale_files dir)
  file(GLOB_RECURSE found ${dir}/*.cpp)
  foreach(old ${found})
    if(NOT old IN_LIST ARGN)
      file(REMOVE ${old})
    endif()
  endforeach()
endfunction()

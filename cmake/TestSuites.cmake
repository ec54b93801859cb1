# CTest registration of a GoogleTest program, one CTest test per test suite
# (every case of one TEST/TEST_F/TEST_P group runs in one process), named
# "<program>:<suite>", labelled with the program's name and given at most two
# minutes.
#
# A sanitized test program takes about half a second of CPU to start (the
# dynamic loader relocates the game library, the sanitizers map their
# shadow memory), more than most cases take to run; one process per case
# spent most of the test run starting programs. ctest's parallelism comes
# from the suites, and ctest's label summary adds up each program's time.
#
# The program lists its cases right after it is linked (in the build, in
# parallel with the rest of it), not when ctest starts, which would list
# every program one after another. To run one case:
#   build/dev/tests/test_hud --gtest_filter='HudMap.TheMarkFollowsTheHero'

set(RPG_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake)

# rpg_add_test_suites(<target> [WORKING_DIRECTORY dir] [TIMEOUT seconds] [PROPERTIES name value...])
function(rpg_add_test_suites target)
  cmake_parse_arguments(arg "" "WORKING_DIRECTORY;TIMEOUT" "PROPERTIES" ${ARGN})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  # The properties go to the listing script as one argument; ';' and '|' are
  # kept apart so that a property whose value is a list survives.
  # No suite may hold the run for more than two minutes: one that grows past
  # that fails and is to be split (the dev preset allows other tests ten).
  # The programs that play a whole road in real time get the bound they ask.
  string(REPLACE ";" "|" props "LABELS;${target};TIMEOUT;${arg_TIMEOUT};${arg_PROPERTIES}")
  add_custom_command(OUTPUT ${tests_file}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
      ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DNAME=${target}
        -DWORKING_DIRECTORY=${arg_WORKING_DIRECTORY} -DOUTPUT=${tests_file}
        "-DPROPERTIES=${props}" -P ${RPG_TEST_SUITES_SCRIPT}
    DEPENDS ${target} ${RPG_TEST_SUITES_SCRIPT}
    COMMENT "Listing the test suites of ${target}"
    VERBATIM)
  add_custom_target(${target}_suites ALL DEPENDS ${tests_file})
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS \"${tests_file}\")\n"
    "  include(\"${tests_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Run after a test program is linked (cmake/TestSuites.cmake): lists its cases
# and writes the CTest file with one test per suite.
#   -DPROGRAM=<test program> -DNAME=<its target> -DWORKING_DIRECTORY=<dir>
#   -DOUTPUT=<CTest file> -DPROPERTIES=<name|value|...>
execute_process(
  COMMAND ${PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIRECTORY}
  TIMEOUT 120
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

# Lines are "Suite." (or "Suite/0.  # TypeParam = ...") and "  Case" (or
# "  Case/0  # GetParam() = ..."); the comments may hold any character.
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "[" "" listing "${listing}")
string(REPLACE "]" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite)
foreach(line ${lines})
  if(line MATCHES "^([^ #]+)\\.( .*)?$")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(enabled_${suite} 0)
    set(disabled_${suite})
  elseif(NOT suite STREQUAL "" AND line MATCHES "^  ([^ #]+)")
    set(case ${CMAKE_MATCH_1})
    if(suite MATCHES "^DISABLED_" OR case MATCHES "^DISABLED_")
      list(APPEND disabled_${suite} ${case})
    else()
      math(EXPR enabled_${suite} "${enabled_${suite}} + 1")
    endif()
  endif()
endforeach()

string(REPLACE "|" ";" properties "${PROPERTIES}")
set(property_args)
foreach(p ${properties})
  string(APPEND property_args " [==[${p}]==]")
endforeach()

set(text "# Written by cmake/TestSuitesList.cmake from ${NAME} --gtest_list_tests.\n")
foreach(suite ${suites})
  set(test "[==[${NAME}:${suite}]==]")
  string(APPEND text "add_test(${test} [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n")
  # A suite whose every case skips itself (no display, say) counts as skipped;
  # one that runs some of its cases counts by those.
  set(n ${enabled_${suite}})
  if(n EQUAL 1)
    set(skip "\\[  SKIPPED \\] 1 test, listed below")
  else()
    set(skip "\\[  SKIPPED \\] ${n} tests, listed below")
  endif()
  string(APPEND text "set_tests_properties(${test} PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
    " SKIP_REGULAR_EXPRESSION [==[${skip}]==]${property_args})\n")
  if(n EQUAL 0)
    string(APPEND text "set_tests_properties(${test} PROPERTIES DISABLED TRUE)\n")
  endif()
  # Disabled cases stay in ctest's list of tests that did not run.
  foreach(case ${disabled_${suite}})
    if(n GREATER 0)
      set(test "[==[${NAME}:${suite}.${case}]==]")
      string(APPEND text "add_test(${test} [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.${case}]==])\n"
        "set_tests_properties(${test} PROPERTIES DISABLED TRUE)\n")
    endif()
  endforeach()
endforeach()
file(WRITE ${OUTPUT} "${text}")

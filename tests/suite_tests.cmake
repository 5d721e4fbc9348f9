# Registers each test suite of a GoogleTest program as one ctest entry, run
# after the program is built (the program lists its tests):
#   cmake -DPROGRAM=... -DOUT=... -DENVIRONMENT=... [-DCOSTS=SUITE=SECONDS;...] -P suite_tests.cmake
# Each suite runs in a process of its own with a filter on its name, its
# tests in a shuffled order of a fixed seed: a test that needs what an earlier
# test of its suite left behind fails in some order, as it does in a process
# apart from the other suites'; starting the program once a suite rather than
# once a test spares a start-up that the sanitized program makes slow.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status})")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(count 0)
foreach(line IN LISTS lines)
  # a suite's line starts in column 1 and ends its name with a dot (a typed
  # or parameterised suite's name carries its prefix and a comment after it)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script "add_test([=[${suite}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=]"
                         " --gtest_shuffle --gtest_random_seed=1)\n"
                         "set_tests_properties([=[${suite}]=] PROPERTIES ENVIRONMENT [=[${ENVIRONMENT}]=])\n")
    foreach(cost IN LISTS COSTS)
      if(cost MATCHES "^${suite}=([0-9]+)$")
        string(APPEND script "set_tests_properties([=[${suite}]=] PROPERTIES COST ${CMAKE_MATCH_1})\n")
      endif()
    endforeach()
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no test suite")
endif()
file(WRITE "${OUT}" "${script}")

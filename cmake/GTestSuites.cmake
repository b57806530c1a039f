# Run after a test executable links (cmake -P): lists its cases and writes
# the CTest tests that run them, a few cases per process.
#   -D exe=<test executable> -D out=<file to write> -D workdir=<folder the tests run in>
#   -D chunk=<most cases per process> -D timeout=<seconds per case>
#   [-D labels=<CTest labels of every test written>]
#   [-D cost=<about the seconds a case takes, for ctest's order>]
#
# Starting a test process (Qt, the QML modules, the fixtures) costs more than
# most cases take, so a process runs up to `chunk` cases of one suite, in the
# order the suite declares them. A suite's cases already share their fixture's
# code; between cases each fixture builds and drops its own state.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${exe}" --gtest_list_tests
  WORKING_DIRECTORY "${workdir}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${exe} --gtest_list_tests failed (${status}):\n${listing}\n${errors}")
endif()

get_filename_component(exe_name "${exe}" NAME)
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(label_property "")
if(labels)
  set(label_property " LABELS [==[${labels}]==]")
endif()

set(script "# Written by GTestSuites.cmake from ${exe_name} --gtest_list_tests.\n")
set(suite "")
set(cases "")

# Writes one CTest test per `chunk` cases of the suite gathered so far.
macro(flush_suite)
  if(suite)
    list(LENGTH cases count)
    set(part 0)
    set(index 0)
    while(index LESS count)
      math(EXPR part "${part} + 1")
      math(EXPR last "${index} + ${chunk} - 1")
      if(last GREATER_EQUAL count)
        math(EXPR last "${count} - 1")
      endif()
      set(filter "")
      set(in_part 0)
      foreach(i RANGE ${index} ${last})
        list(GET cases ${i} c)
        if(filter)
          string(APPEND filter ":")
        endif()
        string(APPEND filter "${suite}.${c}")
        math(EXPR in_part "${in_part} + 1")
      endforeach()
      if(count LESS_EQUAL chunk)
        # The whole suite in one process: named after it, as a filter by suite.
        set(test_name "${suite}")
        set(filter "${suite}.*")
      else()
        set(test_name "${suite}/${part}")
      endif()
      if(in_part EQUAL 1)
        # One case: named after it, and a skipped case reads as skipped.
        list(GET cases ${index} c)
        set(test_name "${suite}.${c}")
        set(skip "SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
      else()
        set(skip "")
      endif()
      math(EXPR seconds "${timeout} * ${in_part}")
      set(cost_property "")
      if(cost)
        math(EXPR weight "${cost} * ${in_part}")
        set(cost_property " COST ${weight}")
      endif()
      string(APPEND script
        "add_test([==[${test_name}]==] [==[${exe}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${test_name}]==] PROPERTIES WORKING_DIRECTORY [==[${workdir}]==] "
        "ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;QT_QUICK_CONTROLS_STYLE=Material]==] "
        "TIMEOUT ${seconds} ${skip}${label_property}${cost_property})\n")
      math(EXPR index "${last} + 1")
    endwhile()
  endif()
endmacro()

foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  # A value-parameterised case's line ends with "  # GetParam() = …".
  string(REGEX REPLACE "[ \t]+#.*$" "" line "${line}")
  if(line MATCHES "^[ ]+(.+)$")
    string(STRIP "${CMAKE_MATCH_1}" c)
    list(APPEND cases "${c}")
  elseif(line MATCHES "^([^ ]+)\\.$")
    flush_suite()
    set(suite "${CMAKE_MATCH_1}")
    set(cases "")
  endif()
endforeach()
flush_suite()

# Written only when it changes, so that CTest's include stays as it was.
if(EXISTS "${out}")
  file(READ "${out}" before)
  if(before STREQUAL script)
    return()
  endif()
endif()
file(WRITE "${out}" "${script}")

# That a package build ran its whole suite and that nothing of it failed:
#   cmake -DBUILD=FOLDER -DJUNIT=FILE -P packaging/suite-ran.cmake
# FOLDER is the build's folder, FILE what the recipe's `ctest --output-junit` wrote there. Every
# test that ctest knows in FOLDER, but the start-up budget (label startup, a benchmark the recipes
# leave out), must be in the report and have run and passed, or have been skipped for a reason that
# the recipe gave: an option TYX_TEST_... that it set OFF, which the test's name says. So a filtered
# run, a tolerated failure, a test disabled, one not built or not found, a failed fixture, any
# other skip and a recipe that runs no test all fail.
cmake_minimum_required(VERSION 3.25)
get_filename_component(bin ${CMAKE_COMMAND} DIRECTORY)
execute_process(COMMAND ${bin}/ctest --test-dir ${BUILD} --show-only=json-v1 -LE startup
  OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
string(JSON count LENGTH "${listed}" tests)
if(NOT EXISTS "${JUNIT}" OR count EQUAL 0)
  message(FATAL_ERROR "${BUILD}: ${count} tests, and no report of a run in ${JUNIT}")
endif()
file(READ ${JUNIT} report)
file(STRINGS ${BUILD}/CMakeCache.txt options_off REGEX "^TYX_TEST_[A-Z_]+:BOOL=OFF$")
list(TRANSFORM options_off REPLACE ":.*" "")
string(REPLACE ";" "|" options_off "${options_off}")
math(EXPR last "${count} - 1")
set(faults "")
set(skipped 0)
foreach(index RANGE ${last})
  string(JSON name GET "${listed}" tests ${index} name)
  foreach(pair "&;&amp;" "<;&lt;" ">;&gt;" "\";&quot;")
    list(GET pair 0 raw)
    list(GET pair 1 escaped)
    string(REPLACE "${raw}" "${escaped}" name "${name}")
  endforeach()
  # The test's own element, up to the next one; a name is a literal, not a pattern.
  string(FIND "${report}" "<testcase name=\"${name}\"" at)
  if(at EQUAL -1)
    list(APPEND faults "${name}: not in the report")
    continue()
  endif()
  string(SUBSTRING "${report}" ${at} 1000 case)
  string(REGEX REPLACE "</testcase>.*" "" case "${case}")
  if(case MATCHES "status=\"run\"" AND NOT case MATCHES "<failure")
  elseif(options_off AND case MATCHES "status=\"notrun\".*message=\"SKIP_RETURN_CODE="
      AND name MATCHES "\\((${options_off}) is off\\)$")
    math(EXPR skipped "${skipped} + 1")
  else()
    string(REGEX MATCHALL "status=\"[a-z]+\"|message=\"[^\"]*\"" why "${case}")
    list(JOIN why " " why)
    list(APPEND faults "${name}: ${why}")
  endif()
endforeach()
if(faults) # each on a line of its own, as CMake's errors are folded
  list(JOIN faults "\n  " faults)
  message("these tests did not run and pass:\n  ${faults}")
  message(FATAL_ERROR "${JUNIT}: not the whole suite ran and passed")
endif()
message("verdict: the suite ran whole: ${count} tests, none failed, ${skipped} skipped as the "
  "recipe asked")

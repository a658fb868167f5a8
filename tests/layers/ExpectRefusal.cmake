# Runs the layer check on one fixture tree and passes only when the check fails listing exactly
# the lines of the tree's expected.txt: a refusal for any other reason, or a missed or extra
# violation, fails the test. Run as `cmake -DTREE=<fixture tree> -DCHECK=<CheckLayers.cmake> -P`.
cmake_minimum_required(VERSION 3.25)
foreach(input TREE CHECK)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "ExpectRefusal: set -D${input}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the layer check accepted ${TREE}")
endif()

# The check lists each violation on a line of its own, "<file>: <what it includes>".
string(REPLACE "\n" ";" lines "${output}")
set(found "")
foreach(line ${lines})
  string(STRIP "${line}" line)
  if(line MATCHES "^(src|server)/[^ ]+: ")
    list(APPEND found "${line}")
  endif()
endforeach()
file(STRINGS "${TREE}/expected.txt" expected REGEX "^[^#]")

list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " want "${expected}")
  string(REPLACE ";" "\n  " got "${found}")
  message(FATAL_ERROR "expected the violations\n  ${want}\nbut the check said\n  ${got}\n\n${output}")
endif()

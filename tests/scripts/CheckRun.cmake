# Runs COMMAND (a list) with no display in its environment and checks that
# it ends with status EXPECTED_STATUS, that its error output matches
# EXPECTED_ERROR, one line (no error output when EXPECTED_ERROR is not
# given), and, when EXPECTED_OUTPUT is given, that its output matches it,
# one line.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${COMMAND}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE error)
if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "status ${status}, expected ${EXPECTED_STATUS}; output: ${output}; errors: ${error}")
endif()
if(DEFINED EXPECTED_ERROR)
  if(NOT error MATCHES "^${EXPECTED_ERROR}\n$")
    message(FATAL_ERROR "error output does not match ${EXPECTED_ERROR}: ${error}")
  endif()
elseif(NOT error STREQUAL "")
  message(FATAL_ERROR "unexpected error output: ${error}")
endif()
if(DEFINED EXPECTED_OUTPUT AND NOT output MATCHES "^${EXPECTED_OUTPUT}\n$")
  message(FATAL_ERROR "output does not match ${EXPECTED_OUTPUT}: ${output}")
endif()

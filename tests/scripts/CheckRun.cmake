# Runs COMMAND (a list) with no display in its environment and checks that
# it ends with status EXPECTED_STATUS and that its error output matches
# EXPECTED_ERROR, one line.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${COMMAND}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE error)
if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "status ${status}, expected ${EXPECTED_STATUS}; output: ${output}; errors: ${error}")
endif()
if(NOT error MATCHES "^${EXPECTED_ERROR}\n$")
  message(FATAL_ERROR "error output does not match ${EXPECTED_ERROR}: ${error}")
endif()

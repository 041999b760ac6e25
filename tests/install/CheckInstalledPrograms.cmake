# Runs the command-line tool of an installed prefix without a display, as a
# user runs it: its render command finds the render program where the
# install put it and writes the same page as the build's own tool; a tool
# without its render program says so, and never runs one found on PATH.
# Arguments: -DPREFIX=<installed prefix> -DBUILD_CLI=<the build's vantorel2d-cli>
#            -DWORK_DIR=<empty folder>.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# Returns the tool's status and its output line, with the folder of the
# work replaced by <work>.
function(run_tool cli result_status result_line)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            "PATH=${PREFIX}/lib/vantorel2d:$ENV{PATH}" ${cli} ${ARGN}
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE status OUTPUT_VARIABLE line ERROR_QUIET)
  string(REPLACE "${WORK_DIR}" "<work>" line "${line}")
  set(${result_status} ${status} PARENT_SCOPE)
  set(${result_line} "${line}" PARENT_SCOPE)
endfunction()

# Two formulas, the domain, p = 0.5 and the fifteen other parameters at 0.
string(REPEAT "0\n" 15 zeros)
file(WRITE "${WORK_DIR}/curves.vtl" "KelVoru\nVantorel2D\nversion1\nx^2+y^2-1; y-p*x\n-2\n2\n-2\n2\n0.5\n${zeros}")

run_tool("${BUILD_CLI}" status expected render curves.vtl "${WORK_DIR}/expected" --title Curves --axis-numbers)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the build's tool failed: ${status} ${expected}")
endif()
run_tool("${PREFIX}/bin/vantorel2d-cli" status line render curves.vtl "${WORK_DIR}/installed" --title Curves --axis-numbers)
string(REPLACE "expected.png" "installed.png" expected "${expected}")
if(NOT status EQUAL 0 OR NOT line STREQUAL expected)
  message(FATAL_ERROR "the installed tool's render gave status ${status} and\n${line}instead of\n${expected}")
endif()
file(SHA256 "${WORK_DIR}/expected.png" expected_page)
file(SHA256 "${WORK_DIR}/installed.png" installed_page)
if(NOT installed_page STREQUAL expected_page)
  message(FATAL_ERROR "the installed tool's page differs from the build's")
endif()

# The tool alone in a folder of its own, the render program on PATH.
file(COPY "${PREFIX}/bin/vantorel2d-cli" DESTINATION "${WORK_DIR}/alone/bin")
run_tool("${WORK_DIR}/alone/bin/vantorel2d-cli" status line render curves.vtl "${WORK_DIR}/alone")
set(expected "{\"error\":\"Cannot find the render program: there is no <work>/alone/bin/vantorel2d-cli-render and no <work>/alone/lib/vantorel2d/vantorel2d-cli-render\"}\n")
if(NOT status EQUAL 1 OR NOT line STREQUAL expected OR EXISTS "${WORK_DIR}/alone.png")
  message(FATAL_ERROR "a tool without its render program gave status ${status} and\n${line}instead of\n${expected}")
endif()

# Runs lintian on the package that MakePackage.cmake made: it fails on any
# error, and on any remark about the manual pages, down to information.
# Arguments: -DWORK_DIR=<MakePackage's folder> -DLINTIAN=<lintian>.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${LINTIAN}" --fail-on error --display-info "${WORK_DIR}/package.deb"
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian: status ${status}\n${report}${errors}")
endif()
# Lines such as "W: vantorel2d: no-manual-page [usr/bin/vantorel2d]".
string(REGEX MATCHALL "[EWIP]: [^ \n]+: [^ \n]*(manual-page|manpage|whatis|groff)[^\n]*" remarks "${report}")
if(remarks)
  list(JOIN remarks "\n" remarks)
  message(FATAL_ERROR "lintian's remarks on the manual pages:\n${remarks}")
endif()

# Installs the build into a fresh prefix, as a user's `cmake --install` does,
# for the checks of what it installs.
# Arguments: -DBUILD_DIR=<build folder> -DPREFIX=<folder to install into>.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}\n${output}")
endif()

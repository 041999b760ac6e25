# Makes the Debian package as `cpack -G DEB` in the build folder does, into
# a folder of the test's own, and unpacks it there, for the checks of the
# package: WORK_DIR/package.deb and its files under WORK_DIR/root.
# Arguments: -DBUILD_DIR=<build folder> -DWORK_DIR=<folder> -DCPACK=<cpack> -DDPKG_DEB=<dpkg-deb>.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}/cpack"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${result}\n${output}")
endif()
file(GLOB packages "${WORK_DIR}/cpack/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()
file(RENAME "${packages}" "${WORK_DIR}/package.deb")
execute_process(COMMAND "${DPKG_DEB}" -x "${WORK_DIR}/package.deb" "${WORK_DIR}/root" COMMAND_ERROR_IS_FATAL ANY)

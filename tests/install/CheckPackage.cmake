# Makes the Debian package as `cpack -G DEB` in the build folder does, into
# a folder of the test's own, and checks the files it installs and the
# packages it depends on.
# Arguments: -DBUILD_DIR=<build folder> -DWORK_DIR=<empty folder> -DCPACK=<cpack> -DDPKG_DEB=<dpkg-deb>.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${result}\n${output}")
endif()
file(GLOB packages "${WORK_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

execute_process(COMMAND "${DPKG_DEB}" -c "${packages}" OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
set(expected_files
  ./usr/bin/vantorel2d
  ./usr/bin/vantorel2d-cli
  ./usr/bin/vantorel2d-cli-render
  ./usr/share/applications/vantorel2d.desktop
  ./usr/share/mime/packages/vantorel2d.xml
  ./usr/share/icons/hicolor/scalable/apps/vantorel2d.svg)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected_files ./usr/share/icons/hicolor/${size}x${size}/apps/vantorel2d.png)
endforeach()
foreach(file ${expected_files})
  string(FIND "${contents}" " ${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package has no ${file}:\n${contents}")
  endif()
endforeach()
# Programs are executable; nothing is installed outside /usr.
string(REGEX MATCH "-rwxr-xr-x [^\n]* \\./usr/bin/vantorel2d-cli-render\n" executable "${contents}")
if(NOT executable)
  message(FATAL_ERROR "the render program is not executable:\n${contents}")
endif()
string(REGEX MATCH " \\./(etc|opt|home|root|usr/local)/" outside "${contents}")
if(outside)
  message(FATAL_ERROR "the package installs outside /usr:\n${contents}")
endif()

execute_process(COMMAND "${DPKG_DEB}" -f "${packages}" Package Architecture Depends OUTPUT_VARIABLE fields
                COMMAND_ERROR_IS_FATAL ANY)
foreach(field "Package: vantorel2d" "Architecture: amd64")
  string(FIND "${fields}" "${field}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no \"${field}\" in:\n${fields}")
  endif()
endforeach()
string(REGEX MATCH "Depends: ([^\n]*)" depends "${fields}")
string(REPLACE "," ";" depends "${CMAKE_MATCH_1}")
set(names)
foreach(dependency ${depends})
  string(REGEX REPLACE "^ *([^ (]+).*$" "\\1" name "${dependency}")
  list(APPEND names ${name})
endforeach()
foreach(needed libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-dejavu-extra fonts-liberation2)
  if(NOT needed IN_LIST names)
    message(FATAL_ERROR "the package does not depend on ${needed}: ${CMAKE_MATCH_1}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")

# Checks the Debian package that MakePackage.cmake made: the files it
# installs, the packages it depends on, and that its version is the one its
# changelog, its software centre description and its programs give.
# Arguments: -DWORK_DIR=<MakePackage's folder> -DDPKG_DEB=<dpkg-deb>
#            -DDPKG_PARSECHANGELOG=<dpkg-parsechangelog>.
cmake_minimum_required(VERSION 3.25)
set(package "${WORK_DIR}/package.deb")
set(root "${WORK_DIR}/root")

execute_process(COMMAND "${DPKG_DEB}" -c "${package}" OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
set(expected_files
  ./usr/bin/vantorel2d
  ./usr/bin/vantorel2d-cli
  ./usr/lib/vantorel2d/vantorel2d-cli-render
  ./usr/share/man/man1/vantorel2d.1.gz
  ./usr/share/man/man1/vantorel2d-cli.1.gz
  ./usr/share/doc/vantorel2d/copyright
  ./usr/share/doc/vantorel2d/changelog.gz
  ./usr/share/applications/invalid.vantorel.vantorel2d.desktop
  ./usr/share/metainfo/invalid.vantorel.vantorel2d.metainfo.xml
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
# Programs are executable, the render program is no command; nothing is
# installed outside /usr.
foreach(program usr/bin/vantorel2d usr/bin/vantorel2d-cli usr/lib/vantorel2d/vantorel2d-cli-render)
  string(REGEX MATCH "-rwxr-xr-x [^\n]* \\./${program}\n" executable "${contents}")
  if(NOT executable)
    message(FATAL_ERROR "${program} is not executable:\n${contents}")
  endif()
endforeach()
string(FIND "${contents}" " ./usr/bin/vantorel2d-cli-render\n" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the render program is among the commands:\n${contents}")
endif()
string(REGEX MATCH " \\./(etc|opt|home|root|usr/local)/" outside "${contents}")
if(outside)
  message(FATAL_ERROR "the package installs outside /usr:\n${contents}")
endif()

execute_process(COMMAND "${DPKG_DEB}" -f "${package}" Package Architecture Version Depends OUTPUT_VARIABLE fields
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

# One version everywhere: the newest changelog entry, the newest release of
# the description and what both programs print are the package's.
string(REGEX MATCH "Version: ([^\n]*)" version "${fields}")
set(version "${CMAKE_MATCH_1}")
execute_process(COMMAND "${DPKG_PARSECHANGELOG}" -S Version
                        -l "${root}/usr/share/doc/vantorel2d/changelog.gz"
                OUTPUT_VARIABLE changelog_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(READ "${root}/usr/share/metainfo/invalid.vantorel.vantorel2d.metainfo.xml" metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${metainfo}")
set(release_version "${CMAKE_MATCH_1}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        "${root}/usr/bin/vantorel2d" --version
                OUTPUT_VARIABLE program_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${root}/usr/bin/vantorel2d-cli" --version
                OUTPUT_VARIABLE cli_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
foreach(pair "changelog;${changelog_version};${version}" "metainfo release;${release_version};${version}"
             "vantorel2d --version;${program_version};vantorel2d ${version}"
             "vantorel2d-cli --version;${cli_version};vantorel2d-cli ${version}")
  list(GET pair 0 what)
  list(GET pair 1 found)
  list(GET pair 2 wanted)
  if(NOT found STREQUAL wanted)
    message(FATAL_ERROR "${what} gives \"${found}\", the package \"${wanted}\"")
  endif()
endforeach()

# Installs the build into a fresh prefix, as a user's `cmake --install` does,
# and checks that the desktop then knows ".vtl" files as Vantorel2D
# documents and opens them with the installed program.
# Arguments: -DBUILD_DIR=<build folder> -DPREFIX=<empty folder to install into>.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()

function(expect_file path)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endfunction()

function(expect_line file line)
  file(STRINGS "${PREFIX}/${file}" lines)
  if(NOT line IN_LIST lines)
    message(FATAL_ERROR "${file} has no line \"${line}\"")
  endif()
endfunction()

expect_file(bin/vantorel2d)
expect_line(share/applications/vantorel2d.desktop "Exec=vantorel2d %f")
expect_line(share/applications/vantorel2d.desktop "MimeType=application/x-vantorel2d;")
expect_line(share/applications/vantorel2d.desktop "Icon=vantorel2d")
expect_file(share/mime/packages/vantorel2d.xml)
expect_file(share/icons/hicolor/scalable/apps/vantorel2d.svg)
expect_file(share/icons/hicolor/48x48/apps/vantorel2d.png)
expect_file(bin/vantorel2d-cli)
expect_file(bin/vantorel2d-cli-render)

# The install step ran the MIME database update: the type and its glob are known.
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
  expect_file(share/mime/application/x-vantorel2d.xml)
  expect_line(share/mime/globs "application/x-vantorel2d:*.vtl")
endif()
file(REMOVE_RECURSE "${PREFIX}")

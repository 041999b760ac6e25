# Checks what `cmake --install` put into a prefix: the programs, with the
# render program among the package's helpers and not among the commands;
# the manual pages, licence and changelog; a desktop entry and a software
# centre description that their validators accept; and that the desktop
# then knows ".vtl" files as Vantorel2D documents and opens them with the
# installed program.
# Arguments: -DPREFIX=<installed prefix> -DDESKTOP_FILE_VALIDATE=<program>
#            -DAPPSTREAMCLI=<program>.
cmake_minimum_required(VERSION 3.25)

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

set(desktop_entry share/applications/invalid.vantorel.vantorel2d.desktop)
foreach(path
    bin/vantorel2d bin/vantorel2d-cli lib/vantorel2d/vantorel2d-cli-render
    share/man/man1/vantorel2d.1.gz share/man/man1/vantorel2d-cli.1.gz
    share/doc/vantorel2d/copyright share/doc/vantorel2d/changelog.gz
    ${desktop_entry} share/metainfo/invalid.vantorel.vantorel2d.metainfo.xml
    share/mime/packages/vantorel2d.xml
    share/icons/hicolor/scalable/apps/vantorel2d.svg share/icons/hicolor/48x48/apps/vantorel2d.png)
  expect_file(${path})
endforeach()
if(EXISTS "${PREFIX}/bin/vantorel2d-cli-render")
  message(FATAL_ERROR "the render program is installed among the commands: bin/vantorel2d-cli-render")
endif()

expect_line(${desktop_entry} "Exec=vantorel2d %f")
expect_line(${desktop_entry} "MimeType=application/x-vantorel2d;")
expect_line(${desktop_entry} "Icon=vantorel2d")

# desktop-file-validate passes without a word, not even a hint; appstreamcli
# fails on warnings itself, and validate-tree also checks that the
# description's desktop entry is installed beside it.
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/${desktop_entry}"
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0 OR NOT report STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: status ${status}\n${report}")
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree: status ${status}\n${report}")
endif()

# The install step ran the MIME database update: the type and its glob are known.
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
  expect_file(share/mime/application/x-vantorel2d.xml)
  expect_line(share/mime/globs "application/x-vantorel2d:*.vtl")
endif()

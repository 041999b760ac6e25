# Runs the layer check on small trees written here, one a case, and checks
# that it passes where every include runs downwards and otherwise fails,
# naming the file and the include.
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK_DIR=<folder> -P CheckLayersTest.cmake

# FILES: pairs of a path and the header it includes. EXPECTED: empty for a
# tree that passes, else a text the check's message must contain.
function(check_tree name files expected)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  while(files)
    list(POP_FRONT files path header)
    file(APPEND ${tree}/${path} "#include \"${header}\"\n")
  endwhile()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  # The message wraps no line, but CMake indents it.
  string(REGEX REPLACE "\n +" "\n" error "${error}")
  if(expected STREQUAL "")
    if(NOT status EQUAL 0)
      message(SEND_ERROR "${name}: the check failed on a tree that keeps the layers: ${error}")
    endif()
  elseif(status EQUAL 0)
    message(SEND_ERROR "${name}: the check passed, expected: ${expected}")
  else()
    string(FIND "${error}" "${expected}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${name}: the message does not say \"${expected}\": ${error}")
    endif()
  endif()
endfunction()

check_tree(downwards
  "formula/Parser.cpp;formula/Tokens.h;jit/Code.cpp;formula/Parser.h;viewer/Window.cpp;export/Page.h;tools/Tool.cpp;viewer/Window.h"
  "")
check_tree(upwards
  "formula/Tokens.h;common/Bytes.h;formula/Parser.cpp;jit/Code.h"
  "\nformula/Parser.cpp includes \"jit/Code.h\": formula may include only common, formula\n")
check_tree(beside
  "export/Page.cpp;viewer/Colors.h"
  "\nexport/Page.cpp includes \"viewer/Colors.h\": export may include only")
check_tree(nested_file
  "platform/support/Paint.h;model/Drawing.h"
  "\nplatform/support/Paint.h includes \"model/Drawing.h\"")
check_tree(into_the_tests
  "jit/Code.cpp;tests/jit/Probe.h"
  "\njit/Code.cpp includes \"tests/jit/Probe.h\"")
check_tree(unplaced_folder
  "scratch/Model.cpp;tracer/Drawing.h"
  "\nscratch/ holds sources but is no layer")

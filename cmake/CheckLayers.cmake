# Fails, naming every offending file and include, when a file of a layer
# includes a header of a layer that it does not build on (cmake/Layers.cmake),
# or when a folder of sources belongs to no layer.
#   cmake -DSOURCE_DIR=<tree> [-DSTAMP=<file>] -P CheckLayers.cmake
# STAMP, when given, is touched after a clean check.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# What each layer may include; the layers come lowest first, so that those it
# builds on are complete before it.
foreach(layer IN LISTS VANTOREL_LAYERS)
  set(reached ${layer})
  foreach(used IN LISTS VANTOREL_LAYER_USES_${layer})
    list(APPEND reached ${allowed_${used}})
  endforeach()
  # In the table's order, for the message.
  set(allowed_${layer} "")
  foreach(candidate IN LISTS VANTOREL_LAYERS)
    if(candidate IN_LIST reached)
      list(APPEND allowed_${layer} ${candidate})
    endif()
  endforeach()
endforeach()

set(problems "")

file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry} AND NOT entry IN_LIST VANTOREL_LAYERS
     AND NOT entry IN_LIST VANTOREL_OUTSIDE_LAYERS AND NOT entry MATCHES "^(\\.|build)")
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${entry}/*.h ${SOURCE_DIR}/${entry}/*.cpp)
    if(sources)
      string(APPEND problems "\n  ${entry}/ holds sources but is no layer: place it in cmake/Layers.cmake")
    endif()
  endif()
endforeach()

set(include_pattern "^[ \t]*#[ \t]*include[ \t]*\"(([^\"/]+)/[^\"]*)\"")
foreach(layer IN LISTS VANTOREL_LAYERS)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  list(SORT files)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "${include_pattern}")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "${include_pattern}" matched "${line}")
      set(header ${CMAKE_MATCH_1})
      set(folder ${CMAKE_MATCH_2})
      if((folder IN_LIST VANTOREL_LAYERS OR folder IN_LIST VANTOREL_OUTSIDE_LAYERS)
         AND NOT folder IN_LIST allowed_${layer})
        list(JOIN allowed_${layer} ", " allowed)
        string(APPEND problems "\n  ${file} includes \"${header}\": ${layer} may include only ${allowed}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "A layer includes what lies above it or beside it:${problems}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()

# Runs the resource generator into a scratch folder and compares every file it writes with the
# committed one in res/, byte for byte: the sheets, the map and the icons are its output, never
# edited by hand. Called as: cmake -DGENERATOR=... -DRES=... -DWORK=... -P resources_check.cmake
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${GENERATOR}" "${WORK}" RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_resources failed (${status}): ${err}")
endif()
file(GLOB_RECURSE made RELATIVE "${WORK}" "${WORK}/*")
list(LENGTH made count)
if(count LESS 8)
  message(FATAL_ERROR "make_resources wrote only: ${made}")
endif()
foreach(file IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${file}" "${RES}/${file}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "res/${file} is not what make_resources makes (kept in ${WORK}); "
                        "run build/make_resources res and commit the result")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

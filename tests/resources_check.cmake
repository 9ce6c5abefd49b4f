# Runs a resource generator into a scratch folder and compares every file it writes with the
# committed one in RES, byte for byte: the sheets, the map, the icons and the sound effects are
# generated, never edited by hand. MINIMUM is the fewest files the generator must write.
# Called as: cmake -DGENERATOR=... -DRES=... -DWORK=... -DMINIMUM=... -P resources_check.cmake
get_filename_component(generator "${GENERATOR}" NAME)
file(RELATIVE_PATH folder "${CMAKE_CURRENT_LIST_DIR}/.." "${RES}")
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${GENERATOR}" "${WORK}" RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${generator} failed (${status}): ${err}")
endif()
file(GLOB_RECURSE made RELATIVE "${WORK}" "${WORK}/*")
list(LENGTH made count)
if(count LESS MINIMUM)
  message(FATAL_ERROR "${generator} wrote only: ${made}")
endif()
foreach(file IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${file}" "${RES}/${file}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${folder}/${file} is not what ${generator} makes (kept in ${WORK}); "
                        "run build/${generator} ${folder} and commit the result")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

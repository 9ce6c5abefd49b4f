# Starts zwackel-sim through a symbolic link in another folder, from a working directory without
# res/: it must still find the data next to the real program (DATA), and note a ZWACKEL_DATA
# that holds none. Called as: cmake -DSIM=... -DWORK=... -DDATA=... -P sim_link.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/links" "${WORK}/elsewhere")
file(CREATE_LINK "${SIM}" "${WORK}/links/zwackel-sim" SYMBOLIC)
foreach(environment "--unset=ZWACKEL_DATA" "ZWACKEL_DATA=${WORK}/nowhere")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment}
                          "${WORK}/links/zwackel-sim" --ticks 1 --quiet
                  WORKING_DIRECTORY "${WORK}/elsewhere"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(run "zwackel-sim through a link (${environment})")
  if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "${run}: status ${status}, output [${out}], errors [${err}]")
  endif()
  if(environment MATCHES "nowhere")
    set(expected "zwackel-sim: ${WORK}/nowhere (ZWACKEL_DATA): no such folder; using ${DATA}\n")
  else()
    set(expected "")
  endif()
  if(NOT err STREQUAL expected)
    message(FATAL_ERROR "${run}: expected [${expected}] on standard error, got [${err}]")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

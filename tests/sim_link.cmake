# Starts zwackel-sim through a symbolic link in another folder, from a working directory without
# res/: it must still find the data next to the real program (DATA), and stop at a ZWACKEL_DATA
# that holds none. Called as: cmake -DSIM=... -DWORK=... -P sim_link.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/links" "${WORK}/elsewhere")
file(CREATE_LINK "${SIM}" "${WORK}/links/zwackel-sim" SYMBOLIC)
foreach(environment "--unset=ZWACKEL_DATA" "ZWACKEL_DATA=${WORK}/nowhere")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment}
                          "${WORK}/links/zwackel-sim" --ticks 1 --quiet
                  WORKING_DIRECTORY "${WORK}/elsewhere"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(run "zwackel-sim through a link (${environment})")
  if(environment MATCHES "nowhere")
    set(expected_status 2)
    set(expected "zwackel-sim: the data folder ${WORK}/nowhere (ZWACKEL_DATA) cannot be used: no such folder\n")
  else()
    set(expected_status 0)
    set(expected "")
  endif()
  if(NOT status EQUAL expected_status OR NOT out STREQUAL "" OR NOT err STREQUAL expected)
    message(FATAL_ERROR "${run}: status ${status}, output [${out}], errors [${err}], expected [${expected}]")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

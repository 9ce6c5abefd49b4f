# Runs zwackel-sim with the arguments of one golden run and compares its trace with the committed
# one byte for byte. Called as: cmake -DSIM=... -DARGS=... -DGOLDEN=... -DOUT=... -P sim_golden.cmake
separate_arguments(args UNIX_COMMAND "${ARGS}")
get_filename_component(outDir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${outDir}")
file(REMOVE "${OUT}")
execute_process(COMMAND "${SIM}" ${args} --trace "${OUT}" --quiet
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zwackel-sim ${ARGS} failed (${status}): ${errors}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}" "${GOLDEN}"
                RESULT_VARIABLE differs)
if(differs)
  # Name the first record that differs, to start the search from.
  file(STRINGS "${OUT}" got)
  file(STRINGS "${GOLDEN}" expected)
  list(LENGTH got gotCount)
  list(LENGTH expected expectedCount)
  set(line 0)
  foreach(g e IN ZIP_LISTS got expected)
    math(EXPR line "${line} + 1")
    if(NOT g STREQUAL e)
      break()
    endif()
  endforeach()
  message(FATAL_ERROR "the trace differs from ${GOLDEN} from record ${line} on "
                      "(${gotCount} records written, ${expectedCount} expected); kept in ${OUT}. "
                      "If the rule change is intended, run tools/update_golden.sh.")
endif()
file(REMOVE "${OUT}")

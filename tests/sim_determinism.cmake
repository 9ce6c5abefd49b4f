# Runs the same game twice, once tracing to a file and once to standard output, and requires
# byte-identical traces; a third run without a trace must print exactly the summary line.
# Called as: cmake -DSIM=... -DARGS=... -DWORK=... -P sim_determinism.cmake
separate_arguments(args UNIX_COMMAND "${ARGS}")
file(MAKE_DIRECTORY "${WORK}")
set(first "${WORK}/to_file.jsonl")
set(second "${WORK}/to_stdout.jsonl")
file(REMOVE "${first}" "${second}")
execute_process(COMMAND "${SIM}" ${args} --trace "${first}" RESULT_VARIABLE status1
                OUTPUT_VARIABLE summary1)
execute_process(COMMAND "${SIM}" ${args} --trace - RESULT_VARIABLE status2
                OUTPUT_FILE "${second}")
if(NOT status1 EQUAL 0 OR NOT status2 EQUAL 0)
  message(FATAL_ERROR "zwackel-sim ${ARGS} failed: ${status1} ${status2}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${first}" "${second}"
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "two runs of zwackel-sim ${ARGS} gave different traces: ${first} ${second}")
endif()
file(SIZE "${first}" size)
if(size EQUAL 0)
  message(FATAL_ERROR "zwackel-sim ${ARGS} wrote an empty trace")
endif()

set(number "[0-9]+(\\.[0-9]+)?")
set(summary "^ticks=[0-9]+ seconds=${number} ticks_per_second=${number} actors=[0-9]+ quopplers=[0-9]+ day=[0-9]+\n$")
if(NOT summary1 MATCHES "${summary}")
  message(FATAL_ERROR "unexpected summary line: [${summary1}]")
endif()
execute_process(COMMAND "${SIM}" ${args} --quiet RESULT_VARIABLE status3 OUTPUT_VARIABLE quiet)
if(NOT status3 EQUAL 0 OR NOT quiet STREQUAL "")
  message(FATAL_ERROR "--quiet run: status ${status3}, output [${quiet}]")
endif()
file(REMOVE "${first}" "${second}")

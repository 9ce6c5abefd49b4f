# One short, repeatable fuzzer run: a fresh copy of the seed corpus (the fuzzer adds to its
# first corpus folder, which must not be the committed one), a fixed seed and a fixed number of
# inputs. Called as: cmake -DFUZZER=... -DRUNS=... -DMAX_LEN=... -DSEEDS=... -DREGRESSIONS=...
#   -DDICT=... -DWORK=... -P this file
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/findings")
file(COPY "${SEEDS}/" DESTINATION "${WORK}/corpus")
# Past findings run first among the seeds; a single allocation over 512 MB counts as a finding.
if(IS_DIRECTORY "${REGRESSIONS}")
  file(COPY "${REGRESSIONS}/" DESTINATION "${WORK}/corpus")
endif()
execute_process(COMMAND "${FUZZER}" -runs=${RUNS} -seed=1 -max_len=${MAX_LEN} -dict=${DICT}
                        -malloc_limit_mb=512
                        -artifact_prefix=${WORK}/findings/ -print_final_stats=1 "${WORK}/corpus"
                RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER}: exit status ${status}; findings in ${WORK}/findings\n${log}")
endif()
string(REGEX MATCH "stat::number_of_executed_units: [0-9]+" executed "${log}")
message(STATUS "${executed}")

# Plays the golden recording cut short as a killed game leaves it (in the middle of a tick line,
# and after a whole line with no end line): zwackel-sim plays it to its last complete tick, says
# so in one line and exits with status 3.
# Called as: cmake -DSIM=... -DRECORDING=... -DWORK=... -P sim_play_cut.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(STRINGS "${RECORDING}" lines)
# Line 30 of the golden recording is its 25th tick: the first game starts on line 4.
list(SUBLIST lines 0 30 kept)
list(JOIN kept "\n" whole)
list(GET lines 30 next)
string(SUBSTRING "${next}" 0 2 half)
foreach(case "mid-line|${whole}\n${half}" "after a line|${whole}\n")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} name)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 text)
  set(cut "${WORK}/cut.zwrec")
  file(WRITE "${cut}" "${text}")
  execute_process(COMMAND "${SIM}" --map tests/golden/map.txt --play "${cut}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(expected "zwackel-sim: ${cut}: cut after tick 25; the end state cannot be checked\n")
  if(NOT status EQUAL 3 OR NOT err STREQUAL expected OR NOT out MATCHES "^ticks=25 ")
    message(FATAL_ERROR "cut ${name}: status ${status}, output [${out}], errors [${err}]; "
                        "expected status 3 and [${expected}]")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

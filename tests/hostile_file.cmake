# Hands one hostile file to zwackel or zwackel-sim, within a memory cap and a time limit, and
# checks that it is refused with the expected status and one line naming what was wrong: files
# that are not regular files, far too large, or that ask for more than the game ever records.
# Called as: cmake -DPROGRAM=... -DKIND=... -DWORK=... -DSTATUS=... -DEXPECT=... [-DDATA=...]
#   -DROLE=play|record|sound|silent_sound|keys|map|trace -P hostile_file.cmake
# KIND says what the file is: spaces (20 MB of blanks, one line), ticks (a real header and 2.5
# million tick lines), crowd (a new game of a million villagers), fifo, dev_zero (a link to
# /dev/zero), huge_sound (a 2 MB sound file), or wave_ and a kind of tests/hostile_wave.py (a
# sound file that lies about itself). ROLE silent_sound is sound on a machine without a sound
# device: the same files are refused the same way.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(hostile "${WORK}/hostile")
set(header "zwackel-recording 1\ngame ${VERSION}\nstartup 0000000000000000\n")
set(normal "settings level=3 personCount=100 startQuopplers=5 growthThreshold=595 greed=100 lure=100 quopplerSpeed=1 personSpeed=1")
if(KIND STREQUAL "spaces")
  execute_process(COMMAND sh -c "head -c 20000000 /dev/zero | tr '\\0' ' ' > '${hostile}'")
elseif(KIND STREQUAL "ticks")
  file(WRITE "${hostile}" "${header}new 1\n${normal}\n")
  execute_process(COMMAND sh -c "yes -- '- 0000' | head -n 2500000 >> '${hostile}'")
elseif(KIND STREQUAL "crowd")
  string(REPLACE "personCount=100" "personCount=1000000" crowd "${normal}")
  file(WRITE "${hostile}" "${header}new 1\n${crowd}\n- 0000\nend ticks=1 fingerprint=0000000000000000\n")
elseif(KIND STREQUAL "fifo")
  execute_process(COMMAND mkfifo "${hostile}" RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "mkfifo failed")
  endif()
elseif(KIND STREQUAL "dev_zero")
  file(CREATE_LINK /dev/zero "${hostile}" SYMBOLIC)
elseif(KIND STREQUAL "huge_sound")
  execute_process(COMMAND sh -c "head -c 2000000 /dev/zero > '${hostile}'")
elseif(KIND MATCHES "^wave_(.*)$")
  execute_process(COMMAND python3 "${CMAKE_CURRENT_LIST_DIR}/hostile_wave.py" "${CMAKE_MATCH_1}"
                          "${hostile}" RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "hostile_wave.py ${CMAKE_MATCH_1} failed")
  endif()
else()
  message(FATAL_ERROR "unknown KIND ${KIND}")
endif()

set(environment SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
if(ROLE STREQUAL "silent_sound")
  set(environment SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-driver)
endif()
if(ROLE STREQUAL "play")
  set(arguments --play "${hostile}")
elseif(ROLE STREQUAL "keys")
  set(arguments --map "${DATA}/map.txt" --ticks 10 --keys "${hostile}")
elseif(ROLE STREQUAL "map")
  set(arguments --map "${hostile}" --ticks 10)
elseif(ROLE STREQUAL "trace")
  set(arguments --map "${DATA}/map.txt" --ticks 10 --trace "${hostile}")
elseif(ROLE STREQUAL "record")
  set(arguments --record "${hostile}")
elseif(ROLE MATCHES "sound$")
  # A copy of the data folder with the hostile file in place of one sound effect.
  file(COPY "${DATA}/" DESTINATION "${WORK}/data")
  file(REMOVE "${WORK}/data/sfx/cure.wav")
  file(RENAME "${hostile}" "${WORK}/data/sfx/cure.wav")
  set(arguments --data "${WORK}/data")
endif()
if(PROGRAM MATCHES "zwackel-sim")
  list(APPEND arguments --quiet)
endif()
# About 1 GB of address space: far more than either program needs, far less than the hostile
# files used to cost.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment}
                        sh -c "ulimit -v 1000000 && exec \"$0\" \"$@\"" "${PROGRAM}" ${arguments}
                TIMEOUT 30 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "${KIND} as ${ROLE}: exit status [${status}], expected ${STATUS}; errors [${err}]")
endif()
if(NOT err MATCHES "^[^\n]+\n$" OR NOT err MATCHES "${EXPECT}")
  message(FATAL_ERROR "${KIND} as ${ROLE}: expected one line saying '${EXPECT}', got [${err}]")
endif()
file(REMOVE_RECURSE "${WORK}")

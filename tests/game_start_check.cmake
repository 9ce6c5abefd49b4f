# Starts the game on SDL's dummy video driver with a given audio driver and lets it sit on the
# title screen for a moment: it must still be running then, and say on standard error exactly
# what STDERR (a regular expression) allows. With EXIT set, it must instead end with that status.
# With DROP set, it plays from a copy of the data folder DATA without the file DROP, made in WORK.
# FILE_BLOCKS limits the size of the files it writes (ulimit -f, in blocks of 1024 bytes).
# Called as: cmake -DGAME=... -DAUDIO=... -DSTDERR=... [-DEXIT=...] [-DARGS=...]
#            [-DDATA=... -DDROP=... -DWORK=...] [-DFILE_BLOCKS=...] -P game_start_check.cmake
# An empty AUDIO leaves the choice to SDL, as on a player's machine.
set(environment SDL_VIDEODRIVER=dummy)
if(AUDIO STREQUAL "")
  list(APPEND environment --unset=SDL_AUDIODRIVER)
else()
  list(APPEND environment SDL_AUDIODRIVER=${AUDIO})
endif()
if(DROP)
  file(REMOVE_RECURSE "${WORK}")
  file(COPY "${DATA}/" DESTINATION "${WORK}")
  file(REMOVE "${WORK}/${DROP}")
  list(APPEND environment ZWACKEL_DATA=${WORK})
endif()
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
set(command "${GAME}")
if(DEFINED FILE_BLOCKS)
  set(command sh -c "ulimit -f ${FILE_BLOCKS} && exec \"$0\" \"$@\"" "${GAME}")
endif()
# A game that is to keep running is stopped after 3 s; one that is to end may take longer to get
# there on a busy machine.
set(limit 3)
if(DEFINED EXIT)
  set(limit 60)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${command} ${arguments}
                TIMEOUT ${limit} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(DEFINED EXIT)
  if(NOT status STREQUAL "${EXIT}")
    message(FATAL_ERROR "expected exit status ${EXIT}, got [${status}]; errors [${err}]")
  endif()
elseif(NOT status MATCHES "timeout")
  message(FATAL_ERROR "the game did not keep running: [${status}]; errors [${err}]")
endif()
if(NOT err MATCHES "^${STDERR}$")
  message(FATAL_ERROR "standard error is not what was expected (${STDERR}):\n[${err}]")
endif()
if(DROP)
  file(REMOVE_RECURSE "${WORK}")
endif()

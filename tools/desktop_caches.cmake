# Run by `cmake --install` after the files are in place: updates the shared MIME database and
# the menu entries' list of file types under the prefix, so that the desktop knows recordings
# (by name and by content) and opens them with the game. Skipped when installing into a staging
# folder (DESTDIR, as cpack does), where the system that installs the package updates them.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
# ZW_INSTALL_DATADIR: the data folder, set by the install rules before this script runs.
set(share "${ZW_INSTALL_DATADIR}")
if(NOT IS_ABSOLUTE "${share}")
  set(share "${CMAKE_INSTALL_PREFIX}/${share}")
endif()
foreach(step "update-mime-database;mime;shared-mime-info"
             "update-desktop-database;applications;desktop-file-utils")
  list(GET step 0 tool)
  list(GET step 1 folder)
  list(GET step 2 package)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(STATUS "${tool} not found (Debian: ${package}): run it on ${share}/${folder} to let "
                   "the desktop open recordings with the game")
    continue()
  endif()
  message(STATUS "Updating: ${share}/${folder}")
  execute_process(COMMAND "${found_${tool}}" "${share}/${folder}" RESULT_VARIABLE status
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(WARNING "${tool} ${share}/${folder} failed (${status}): ${err}")
  endif()
endforeach()

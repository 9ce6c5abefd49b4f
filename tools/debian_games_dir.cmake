# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) on the staged files of the Debian package: Debian keeps
# the programs of games in /usr/games, so the program moves there from /usr/bin, and the menu
# entry names it by its full path, since not every desktop session has /usr/games on its PATH.
# The data stays in /usr/share/zwackel, still ../share/zwackel from the program's folder.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/zwackel" "${usr}/games/zwackel")
file(GLOB left "${usr}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${usr}/bin")
endif()

set(entry "${usr}/share/applications/zwackel.desktop")
file(READ "${entry}" text)
string(REPLACE "\nExec=zwackel " "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/zwackel " text
       "${text}")
file(WRITE "${entry}" "${text}")

# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE): the installer is named
# apart from the zip, as the program a player starts to install the game.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()

# The Windows build (the `windows` preset, tools/windows/mingw-w64-x86_64.cmake): zwackel.exe
# as a windowed program with its icons, version and manifest, zwackel-sim.exe as a console
# program, both linked statically; the zip a player unpacks and the installer (CPack, with
# Debian's nsis); and, where wine is installed, the tests that run them under wine. Included by
# CMakeLists.txt in place of the Linux install rules and tests.

# The programs keep their own main: SDL's replacement entry point is not used.
target_compile_definitions(zwackel_sdl PUBLIC SDL_MAIN_HANDLED)
target_sources(zwackel_platform PRIVATE platform/windows/console.cpp)

# Only the game and the simulator are built; the resource generators run on Linux.
set_target_properties(make_resources make_sounds zwackel_sfx export_sheets measure_art
                      PROPERTIES EXCLUDE_FROM_ALL ON)

# The icons from the game's icon pictures and those of its recordings (icoutils' icotool: the
# small sizes as classic bitmaps, the 256-pixel one as PNG), then the resource script with them,
# the version and the manifest.
find_program(ZW_ICOTOOL icotool REQUIRED)
set(ZW_WINDOWS_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/generated/windows)
set(ZW_WINDOWS_MANIFEST ${ZW_WINDOWS_GENERATED}/zwackel.manifest)
foreach(icon zwackel zwackel-recording)
  set(pictures "")
  foreach(size 32 48 64 128)
    list(APPEND pictures res/icons/${icon}-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${ZW_WINDOWS_GENERATED}/${icon}.ico
                     COMMAND ${ZW_ICOTOOL} -c -o ${ZW_WINDOWS_GENERATED}/${icon}.ico ${pictures}
                             --raw=res/icons/${icon}-256.png
                     DEPENDS ${pictures} res/icons/${icon}-256.png
                     WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                     COMMENT "Making the Windows icon ${icon}.ico from res/icons")
endforeach()
set(ZW_WINDOWS_ICON ${ZW_WINDOWS_GENERATED}/zwackel.ico)
set(ZW_WINDOWS_RECORDING_ICON ${ZW_WINDOWS_GENERATED}/zwackel-recording.ico)
configure_file(res/windows/zwackel.manifest.in ${ZW_WINDOWS_MANIFEST} @ONLY)
configure_file(res/windows/zwackel.rc.in ${ZW_WINDOWS_GENERATED}/zwackel.rc @ONLY)
set_source_files_properties(${ZW_WINDOWS_GENERATED}/zwackel.rc PROPERTIES OBJECT_DEPENDS
    "${ZW_WINDOWS_ICON};${ZW_WINDOWS_RECORDING_ICON};${ZW_WINDOWS_MANIFEST}")
target_sources(zwackel PRIVATE ${ZW_WINDOWS_GENERATED}/zwackel.rc)
# A windowed program: no console window opens beside the game.
set_target_properties(zwackel PROPERTIES WIN32_EXECUTABLE ON)

# ---------------------------------------------------------------------------------------------
# The zip and the installer hold the same: the programs, with the data in res/ next to them
# (where the game looks), the licence with those of the libraries linked in, and the read-me, as
# Windows text files.
set(ZW_LIBRARY_LICENCES ${ZW_WINDOWS_DEPS}/share/licences)
configure_file(LICENSE ${ZW_WINDOWS_GENERATED}/LICENSE.txt NEWLINE_STYLE CRLF)
configure_file(res/windows/README.txt ${ZW_WINDOWS_GENERATED}/README.txt NEWLINE_STYLE CRLF)
install(TARGETS zwackel zwackel-sim RUNTIME DESTINATION .)
install(FILES ${ZW_DATA_SOURCES} DESTINATION res)
install(FILES ${ZW_SOUND_FILES} DESTINATION res/sfx)
install(FILES ${ZW_WINDOWS_GENERATED}/LICENSE.txt ${ZW_WINDOWS_GENERATED}/README.txt
        DESTINATION .)
install(DIRECTORY ${ZW_LIBRARY_LICENCES}/ DESTINATION licences)

set(CPACK_PACKAGE_NAME zwackel)
set(CPACK_PACKAGE_VENDOR "The Zwackel developers")
set(CPACK_PACKAGE_FILE_NAME zwackel-${PROJECT_VERSION}-windows-x64)
set(CPACK_STRIP_FILES ON)
# The installer, zwackel-VERSION-windows-x64-setup.exe beside the zip, where Debian's nsis is
# installed: a script of our own (tools/windows/installer/NSIS.template.in) in place of CPack's,
# which installs for all users only and edits PATH.
find_program(ZW_MAKENSIS makensis)
if(ZW_MAKENSIS)
  set(CPACK_GENERATOR ZIP NSIS)
else()
  set(CPACK_GENERATOR ZIP)
  message(STATUS "makensis not found: no installer, only the zip (tools/setup.sh windows installs nsis)")
endif()
set(CPACK_NSIS_EXECUTABLE ${ZW_MAKENSIS})
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/installer)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/installer/file_name.cmake)
set(CPACK_ZW_INSTALLER_STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/installer/strings.nsh)
set(CPACK_ZW_INSTALLER_PICTURE ${CMAKE_CURRENT_SOURCE_DIR}/res/windows/installer.bmp)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MUI_ICON ${ZW_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${ZW_WINDOWS_ICON})
set(CPACK_RESOURCE_FILE_LICENSE ${ZW_WINDOWS_GENERATED}/LICENSE.txt)
include(CPack)

# ---------------------------------------------------------------------------------------------
# Tests under wine (tests/windows/), where wine, Xvfb and xdotool are installed.
enable_testing()
if(ZW_WINE64)
  add_subdirectory(tests/windows)
else()
  message(STATUS "wine64 not found: the Windows tests are left out (tools/setup.sh windows installs it)")
endif()

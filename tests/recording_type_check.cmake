# Installs the build into a scratch prefix and asks the desktop tools, as a file manager would,
# what a recording is and what opens it: xdg-mime names the recordings' type by the file's name
# and, renamed without it, by its content, and the game's menu entry as the type's default, on a
# GNOME desktop (gio) and on a plain one (File::MimeInfo's mimetype); the type's icon is the
# one installed; and the entry's command line hands the file to the game, which plays it.
# The desktop sees only the prefix: its own XDG_DATA_HOME, XDG_DATA_DIRS and configuration.
# Called as: cmake -DBUILD=... -DSOURCE=... -DWORK=... -P recording_type_check.cmake
set(prefix "${WORK}/prefix")
set(files "${WORK}/files")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${files}" "${WORK}/home" "${WORK}/data-home" "${WORK}/config")

include("${CMAKE_CURRENT_LIST_DIR}/install_support.cmake")
require_tool(found_xdg-mime xdg-mime xdg-utils)
require_tool(found_gio gio libglib2.0-bin)
require_tool(found_mimetype mimetype libfile-mimeinfo-perl)
require_tool(found_update-mime-database update-mime-database shared-mime-info)
require_tool(found_update-desktop-database update-desktop-database desktop-file-utils)
install_into_prefix("${prefix}")

# The files a player might double-click: a recording, the same renamed without its extension
# (found by its first line), and a text file that is no recording.
set(type application/x-zwackel-recording)
file(COPY_FILE "${SOURCE}/tests/golden/session.zwrec" "${files}/Mein Spiel.zwrec")
file(COPY_FILE "${SOURCE}/tests/golden/session.zwrec" "${files}/renamed")
file(COPY_FILE "${SOURCE}/tests/golden/map.txt" "${files}/notes")
set(queries "Mein Spiel.zwrec=${type}" "renamed=${type}" "notes=text/plain")

# Runs a command as a desktop session that knows only the prefix; sets status, out and err.
macro(on_desktop desktop)
  execute_process(COMMAND env -i PATH=${prefix}/bin:/usr/bin:/bin HOME=${WORK}/home
                          XDG_DATA_HOME=${WORK}/data-home XDG_DATA_DIRS=${prefix}/share
                          XDG_CONFIG_HOME=${WORK}/config XDG_CONFIG_DIRS=${WORK}/config
                          XDG_CURRENT_DESKTOP=${desktop} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endmacro()

# GNOME: xdg-mime asks gio; an unknown desktop (empty): it asks mimetype.
foreach(desktop GNOME "")
  set(name "${desktop}")
  if(name STREQUAL "")
    set(name "a desktop xdg-mime does not know")
  endif()
  foreach(query IN LISTS queries)
    string(REGEX REPLACE "=.*" "" file "${query}")
    string(REGEX REPLACE ".*=" "" expected "${query}")
    on_desktop("${desktop}" xdg-mime query filetype "${files}/${file}")
    if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
      message(FATAL_ERROR "${name}: xdg-mime query filetype '${file}' gives [${out}] "
                          "(status ${status}, ${err}), not ${expected}")
    endif()
  endforeach()
  on_desktop("${desktop}" xdg-mime query default ${type})
  if(NOT status EQUAL 0 OR NOT out STREQUAL "zwackel.desktop")
    message(FATAL_ERROR "${name}: xdg-mime query default ${type} gives [${out}] (${err})")
  endif()
  message(STATUS "${name}: recordings are ${type}, by name and by content, opened by ${out}")
endforeach()

# The type's icon is looked up under the name of the icon the install put in place.
on_desktop(GNOME gio info --attributes=standard::icon "${files}/renamed")
set(icon_name application-x-zwackel-recording)
if(NOT out MATCHES "standard::icon: ${icon_name}," OR
   NOT EXISTS "${prefix}/share/icons/hicolor/48x48/mimetypes/${icon_name}.png")
  message(FATAL_ERROR "the type's icons are [${out}], the installed one is ${icon_name}")
endif()

# The menu entry's command line, its %f replaced by the file as the desktop does, without a
# display: the game reads the recording before it opens the window, so a whole one gets as far
# as the display, and a damaged one is refused, by its name, with the status of a bad recording.
file(STRINGS "${prefix}/share/applications/zwackel.desktop" exec REGEX "^Exec=")
if(NOT exec MATCHES "^Exec=zwackel %f$")
  message(FATAL_ERROR "the menu entry hands no file to the game: ${exec}")
endif()
file(READ "${files}/renamed" text)
string(REPLACE "zwackel-recording 1\n" "zwackel-recording 9\n" text "${text}")
file(WRITE "${files}/Kaputt.zwrec" "${text}")
foreach(case "Mein Spiel.zwrec;1;no display available" "Kaputt.zwrec;2;Kaputt.zwrec")
  list(GET case 0 file)
  list(GET case 1 expected_status)
  list(GET case 2 expected_message)
  string(REPLACE "%f" "${files}/${file}" command "${exec}")
  string(REGEX REPLACE "^Exec=zwackel " "" argument "${command}")
  on_desktop(GNOME zwackel "${argument}")
  if(NOT status EQUAL expected_status OR NOT err MATCHES "${expected_message}")
    message(FATAL_ERROR "opening ${file} through the menu entry: status ${status}, [${err}]; "
                        "expected ${expected_status} and '${expected_message}'")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

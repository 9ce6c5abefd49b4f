# Installs the build into a scratch prefix and checks what a player's system gets: exactly the
# files it should (with the desktop's caches brought up to date), the menu entry, metainfo and
# manual page passing their validators, and the
# installed program answering --version and --help and finding its data from another working
# directory, also when moved or started through a link.
# Called as: cmake -DBUILD=... -DSOURCE=... -DWORK=... -DVERSION=... -DINSTALLED_DATA=...
#            -P install_check.cmake
set(prefix "${WORK}/prefix")
set(elsewhere "${WORK}/elsewhere")  # a working directory with nothing in it
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${elsewhere}")

# Runs a command from `elsewhere` without a display; sets status, out and err.
macro(run_elsewhere)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=SDL_VIDEODRIVER ${ARGN}
                  WORKING_DIRECTORY "${elsewhere}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endmacro()

include("${CMAKE_CURRENT_LIST_DIR}/install_support.cmake")
install_into_prefix("${prefix}")

# --- The layout: these files and nothing else -------------------------------------------------
set(icon_sizes 32 48 64 128 256)
set(expected
    bin/zwackel
    share/applications/zwackel.desktop
    share/doc/zwackel/changelog.gz
    share/doc/zwackel/copyright
    share/man/man6/zwackel.6.gz
    share/metainfo/zwackel.metainfo.xml
    share/mime/packages/zwackel.xml
    share/zwackel/gfx.png
    share/zwackel/map.txt
    share/zwackel/tiles.png)
foreach(sound cure dawn drop dusk infection knockback pickup quopped win)
  list(APPEND expected share/zwackel/sfx/${sound}.wav)
endforeach()
set(icons "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icons share/icons/hicolor/${size}x${size}/apps/zwackel.png
       share/icons/hicolor/${size}x${size}/mimetypes/application-x-zwackel-recording.png)
endforeach()
list(APPEND expected ${icons})
list(SORT expected)
# The caches that the install updates are made by their tools, not installed as files: they are
# checked to be there, then left out of the comparison.
foreach(cache share/mime/mime.cache share/mime/application/x-zwackel-recording.xml
              share/applications/mimeinfo.cache)
  if(NOT EXISTS "${prefix}/${cache}")
    message(FATAL_ERROR "the install did not update the desktop's caches: no ${cache}")
  endif()
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${prefix}" "${prefix}/*")
list(FILTER installed EXCLUDE REGEX "^share/mime/[^p]|^share/applications/mimeinfo\\.cache$")
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  message(FATAL_ERROR "installed files differ from the expected ones; installed:\n  ${installed}")
endif()

foreach(file gfx.png tiles.png map.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${prefix}/share/zwackel/${file}"
                          "${SOURCE}/res/${file}" RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "share/zwackel/${file} differs from res/${file}")
  endif()
endforeach()

# Each icon is a PNG as large as the folder it is in says (width and height from its header).
foreach(icon IN LISTS icons)
  string(REGEX REPLACE "^.*/([0-9]+)x[0-9]+/.*$" "\\1" size "${icon}")
  set(icon "${prefix}/${icon}")
  file(READ "${icon}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 widthHex)
  string(SUBSTRING "${header}" 40 8 heightHex)
  math(EXPR width "0x${widthHex}")
  math(EXPR height "0x${heightHex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${icon}: not a ${size} x ${size} PNG (${signature}, ${width} x ${height})")
  endif()
endforeach()

# --- The validators -----------------------------------------------------------------------------
require_tool(desktop_file_validate desktop-file-validate desktop-file-utils)
execute_process(COMMAND "${desktop_file_validate}" "${prefix}/share/applications/zwackel.desktop"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate (${status}): ${out}${err}")
endif()

# The component id is the program's name: the project has no web domain to make a reverse-DNS
# id from, and renaming the menu entry later would break what players pinned. That one check is
# shown as a hint; every other finding fails.
require_tool(appstreamcli appstreamcli appstream)
execute_process(COMMAND "${appstreamcli}" validate --no-net
                        --override=cid-desktopapp-is-not-rdns=info
                        "${prefix}/share/metainfo/zwackel.metainfo.xml"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate (${status}): ${out}${err}")
endif()
file(READ "${prefix}/share/metainfo/zwackel.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the metainfo names no release ${VERSION}")
endif()

require_tool(man man man-db)
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 MANPAGER=cat PAGER=cat LC_ALL=C.UTF-8
                        "${man}" --warnings -l "${prefix}/share/man/man6/zwackel.6.gz"
                RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "man --warnings (${status}): ${err}")
endif()
foreach(section NAME SYNOPSIS OPTIONS CONTROLS FILES "zwackel ${VERSION}" "${INSTALLED_DATA}")
  string(FIND "${page}" "${section}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page has no '${section}':\n${page}")
  endif()
endforeach()

# --- The installed program, from another working directory ------------------------------------
set(zwackel "${prefix}/bin/zwackel")
run_elsewhere("${zwackel}" --version)
if(NOT status EQUAL 0 OR NOT out STREQUAL "zwackel ${VERSION}\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "zwackel --version: status ${status}, output [${out}], errors [${err}]")
endif()
run_elsewhere("${zwackel}" --help)
if(NOT status EQUAL 0 OR NOT out MATCHES "^Usage: zwackel \\[OPTION\\]\\.\\.\\. \\[FILE\\]\n.*--data DIR"
   OR NOT err STREQUAL "")
  message(FATAL_ERROR "zwackel --help: status ${status}, output [${out}], errors [${err}]")
endif()
run_elsewhere("${zwackel}" --data)
if(NOT status EQUAL 2 OR NOT out STREQUAL ""
   OR NOT err MATCHES "^zwackel: option '--data' needs a value \\(DIR\\)\nUsage: zwackel")
  message(FATAL_ERROR "zwackel --data: status ${status}, output [${out}], errors [${err}]")
endif()

# The data is looked for before the window opens, so without a display a program that found its
# data stops at the display, and one that did not stops at the data.
function(expect_data_found what)
  run_elsewhere(${ARGN})
  if(NOT status EQUAL 1 OR NOT err MATCHES "no display available" OR err MATCHES "no game data")
    message(FATAL_ERROR "${what}: status ${status}, errors [${err}]")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()
expect_data_found("installed" "${zwackel}")
# A folder the player names is used or the game stops there, naming it: it never plays the
# installed data instead.
foreach(named "--data;${WORK}/nowhere" "ZWACKEL_DATA")
  if(named STREQUAL "ZWACKEL_DATA")
    run_elsewhere(${CMAKE_COMMAND} -E env ZWACKEL_DATA=${WORK}/nowhere "${zwackel}")
    set(origin "ZWACKEL_DATA")
  else()
    run_elsewhere("${zwackel}" ${named})
    set(origin "--data")
  endif()
  set(expected "zwackel: the data folder ${WORK}/nowhere (${origin}) cannot be used: no such folder\n")
  if(NOT status EQUAL 1 OR NOT err STREQUAL expected)
    message(FATAL_ERROR "a useless ${origin}: status ${status}, errors [${err}], expected [${expected}]")
  endif()
endforeach()
file(COPY "${prefix}/" DESTINATION "${WORK}/moved")
expect_data_found("moved to another prefix" "${WORK}/moved/bin/zwackel")
file(MAKE_DIRECTORY "${WORK}/links")
file(CREATE_LINK "${zwackel}" "${WORK}/links/zwackel" SYMBOLIC)
expect_data_found("started through a link" "${WORK}/links/zwackel")

# The program alone, with no data anywhere it looks: the message lists every place.
if(EXISTS "${INSTALLED_DATA}/map.txt")
  message(STATUS "skipped the no-data check: ${INSTALLED_DATA} holds data on this machine")
else()
  file(MAKE_DIRECTORY "${WORK}/alone/bin")
  file(COPY "${zwackel}" DESTINATION "${WORK}/alone/bin")
  run_elsewhere(${CMAKE_COMMAND} -E env --unset=ZWACKEL_DATA "${WORK}/alone/bin/zwackel")
  if(NOT status EQUAL 1 OR NOT out STREQUAL "")
    message(FATAL_ERROR "zwackel without data: status ${status}, output [${out}], errors [${err}]")
  endif()
  foreach(place "${elsewhere}/res (res/ in the working directory): no such folder"
                "${WORK}/alone/bin/res (next to the program): no such folder"
                "${WORK}/alone/share/zwackel (../share/zwackel from the program): no such folder"
                "${INSTALLED_DATA} (install prefix): no such folder")
    string(FIND "${err}" "\n  ${place}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the message does not list '${place}':\n${err}")
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE "${WORK}")

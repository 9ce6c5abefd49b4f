# Makes the Debian package with cpack and checks it without installing it: its control fields
# (dependencies computed, none written by hand), its contents (everything under /usr, nothing
# of the build) and lintian (no errors, no warnings; its notes are printed for the record).
# Called as: cmake -DCPACK=... -DBUILD=... -DWORK=... -DVERSION=... -P package_check.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(tool dpkg-deb dpkg-shlibdeps lintian)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} not found: tools/setup.sh test installs it")
  endif()
endforeach()

execute_process(COMMAND "${CPACK}" -G DEB -B "${WORK}" --config "${BUILD}/CPackConfig.cmake"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB packages "${WORK}/zwackel_${VERSION}_*.deb")
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB (${status}) made [${packages}]: ${out}${err}")
endif()

execute_process(COMMAND dpkg-deb --field "${packages}" Package Version Section Depends
                RESULT_VARIABLE status OUTPUT_VARIABLE fields)
foreach(expected "Package: zwackel\n" "Version: ${VERSION}\n" "Section: games\n" "libc6 (>= "
                 "libsdl2-2.0-0 (>= " "libpng16-16 (>= ")
  string(FIND "${fields}" "${expected}" at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the package's control fields lack '${expected}':\n${fields}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${packages}" RESULT_VARIABLE status
                OUTPUT_VARIABLE contents)
foreach(expected " ./usr/games/zwackel\n" " ./usr/share/zwackel/map.txt\n"
                 " ./usr/share/applications/zwackel.desktop\n"
                 " ./usr/share/icons/hicolor/256x256/apps/zwackel.png\n"
                 " ./usr/share/mime/packages/zwackel.xml\n"
                 " ./usr/share/icons/hicolor/256x256/mimetypes/application-x-zwackel-recording.png\n"
                 " ./usr/share/man/man6/zwackel.6.gz\n" " ./usr/share/doc/zwackel/copyright\n")
  string(FIND "${contents}" "${expected}" at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the package lacks${expected}:\n${contents}")
  endif()
endforeach()
# The desktop's caches are the installing system's to update (its triggers), never the package's.
if(contents MATCHES " \\./(usr/bin|usr/local|opt|home|root|tmp|work)/" OR contents MATCHES "zwackel-sim"
   OR contents MATCHES "mime\\.cache|mimeinfo\\.cache|/mime/application/")
  message(FATAL_ERROR "the package holds files it should not:\n${contents}")
endif()

# The menu entry of the package starts the program where the package puts it, handing it the
# file it opens.
execute_process(COMMAND dpkg-deb --fsys-tarfile "${packages}" OUTPUT_FILE "${WORK}/files.tar")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf files.tar ./usr/share/applications/zwackel.desktop
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status)
file(STRINGS "${WORK}/usr/share/applications/zwackel.desktop" exec REGEX "^Exec=")
if(NOT status EQUAL 0 OR NOT exec STREQUAL "Exec=/usr/games/zwackel %f")
  message(FATAL_ERROR "the package's menu entry starts [${exec}], not /usr/games/zwackel %f")
endif()

execute_process(COMMAND lintian --fail-on error,warning --tag-display-limit 0 "${packages}"
                RESULT_VARIABLE status OUTPUT_VARIABLE findings ERROR_VARIABLE err)
message(STATUS "lintian:\n${findings}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian found errors or warnings (${status}):\n${findings}${err}")
endif()
file(REMOVE_RECURSE "${WORK}")

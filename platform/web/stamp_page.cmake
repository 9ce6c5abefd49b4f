# Names a build of the page after its files and writes that name into the page, its service
# worker and the browser tests' page (zwackel.html, zwackel-sw.js and zwackel-test.html in the
# build folder), with the list of files the worker keeps. Run after every link of the page:
#   cmake -DZW_PAGE_SOURCE=platform/web -DZW_PAGE=build-web [-DZW_BUILD_NAME=NAME] -P stamp_page.cmake
# Without ZW_BUILD_NAME the name is the start of a SHA-256 over the files and the templates, so
# the same files always get the same name and any change gets another.
cmake_minimum_required(VERSION 3.25)
foreach(variable ZW_PAGE_SOURCE ZW_PAGE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "stamp_page.cmake needs -D${variable}=...")
  endif()
endforeach()

file(GLOB ZW_SOUNDS RELATIVE ${ZW_PAGE} ${ZW_PAGE}/sfx/*.wav)
list(SORT ZW_SOUNDS)
# What the game asks for under its build's name, and what the page links to by plain name.
set(ZW_BUILT zwackel.js zwackel.wasm zwackel.data touch_controls.js ${ZW_SOUNDS})
set(ZW_PLAIN zwackel.webmanifest icons/zwackel-192.png icons/zwackel-512.png)

if(NOT ZW_BUILD_NAME)
  set(ZW_DIGESTS "")
  foreach(file IN LISTS ZW_BUILT ZW_PLAIN)
    file(SHA256 ${ZW_PAGE}/${file} digest)
    string(APPEND ZW_DIGESTS "${file} ${digest}\n")
  endforeach()
  foreach(template zwackel.html service_worker.js)
    file(SHA256 ${ZW_PAGE_SOURCE}/${template} digest)
    string(APPEND ZW_DIGESTS "${template} ${digest}\n")
  endforeach()
  string(SHA256 ZW_BUILD_NAME "${ZW_DIGESTS}")
  string(SUBSTRING ${ZW_BUILD_NAME} 0 16 ZW_BUILD_NAME)
endif()

set(ZW_FILES "\"zwackel.html\"")
foreach(file IN LISTS ZW_BUILT)
  string(APPEND ZW_FILES ", \"${file}?build=${ZW_BUILD_NAME}\"")
endforeach()
foreach(file IN LISTS ZW_PLAIN)
  string(APPEND ZW_FILES ", \"${file}\"")
endforeach()

file(READ ${ZW_PAGE_SOURCE}/zwackel.html page)
string(REPLACE "@ZW_BUILD@" "${ZW_BUILD_NAME}" page "${page}")
file(WRITE ${ZW_PAGE}/zwackel.html "${page}")

# The tests' page: the same page with the hooks' script and the tests' build of the game.
string(REPLACE "<script src=\"zwackel.js?build=${ZW_BUILD_NAME}\"></script>"
       "<script src=\"test_hooks.js\"></script>\n<script src=\"zwackel-test.js?build=${ZW_BUILD_NAME}\"></script>"
       test_page "${page}")
file(WRITE ${ZW_PAGE}/zwackel-test.html "${test_page}")

file(READ ${ZW_PAGE_SOURCE}/service_worker.js worker)
string(REPLACE "@ZW_BUILD@" "${ZW_BUILD_NAME}" worker "${worker}")
string(REPLACE "@ZW_FILES@" "${ZW_FILES}" worker "${worker}")
file(WRITE ${ZW_PAGE}/zwackel-sw.js "${worker}")

# What the checks of an installed game share (included by install_check.cmake and
# recording_type_check.cmake, run with -P): finding the tools they check with, and installing the
# build into a scratch prefix.

# Sets `variable` to the program `name`, or stops the check, naming the package that has it.
function(require_tool variable name package)
  find_program(${variable} ${name})
  if(NOT ${variable})
    message(FATAL_ERROR "${name} not found: install ${package} (tools/setup.sh test does)")
  endif()
endfunction()

# Installs the build `BUILD` into `prefix`, as a packager's DESTDIR would not.
function(install_into_prefix prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR
                          ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}): ${err}")
  endif()
endfunction()

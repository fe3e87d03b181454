# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked source file does not open with its license line (after the "#!" line of a script),
# which the line saying what the file holds follows.
# Run as: cmake -DSOURCE_DIR=<repository> -P license_check.cmake
execute_process(
  COMMAND git ls-files -- *.cpp *.h *.sh *.cmake *CMakeLists.txt .ci/run
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE tracked
  RESULT_VARIABLE listed
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT listed EQUAL 0 OR tracked STREQUAL "")
  message(FATAL_ERROR "git could not list the tracked source files")
endif()
string(REPLACE "\n" ";" tracked "${tracked}")
set(license "SPDX-License-Identifier: GPL-3.0-or-later")
set(unlicensed "")
foreach(file IN LISTS tracked)
  file(READ ${SOURCE_DIR}/${file} head LIMIT 300)
  if(head MATCHES "^#!")
    string(FIND "${head}" "\n" lineEnd)
    math(EXPR lineEnd "${lineEnd} + 1")
    string(SUBSTRING "${head}" ${lineEnd} -1 head)
  endif()
  if(file MATCHES "\\.(cpp|h)$")
    set(expected "// ${license}\n")
  else()
    set(expected "# ${license}\n")
  endif()
  string(LENGTH "${expected}" length)
  string(SUBSTRING "${head}" 0 ${length} opening)
  if(NOT opening STREQUAL expected)
    list(APPEND unlicensed ${file})
  endif()
endforeach()
if(unlicensed)
  list(JOIN unlicensed "\n  " names)
  message(FATAL_ERROR "Without the line \"${license}\" first:\n  ${names}")
endif()

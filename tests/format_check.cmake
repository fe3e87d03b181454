# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ file differs from what clang-format makes of it (the repository's .clang-format);
# with -DFIX=ON formats them instead.
# Run as: cmake -DSOURCE_DIR=<repository> -DCLANG_FORMAT=<clang-format> [-DFIX=ON] -P format_check.cmake
execute_process(
  COMMAND git ls-files -- *.cpp *.h
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE tracked
  RESULT_VARIABLE listed
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT listed EQUAL 0 OR tracked STREQUAL "")
  message(FATAL_ERROR "git could not list the tracked C++ files")
endif()
string(REPLACE "\n" ";" tracked "${tracked}")
if(FIX)
  execute_process(COMMAND ${CLANG_FORMAT} -i ${tracked} WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
  return()
endif()
execute_process(
  COMMAND ${CLANG_FORMAT} --dry-run -Werror ${tracked}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE formatted)
if(NOT formatted EQUAL 0)
  message(FATAL_ERROR "Not formatted as .clang-format says; the target `format` formats them")
endif()

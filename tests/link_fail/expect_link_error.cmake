# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a target that must not link, and passes only when the linker refuses it for the reason
# expected: its errors must quote EXPECTED. The target CONTROL, the same code linked where the room it
# calls is present, must link, so that the refusal is the check's and not a fault of the code.
#   cmake -DBUILD_DIR=... -DTARGET=... -DCONTROL=... -DEXPECTED=... -P expect_link_error.cmake
set(ENV{LC_ALL} C)  # the linker's own words, whatever the locale the tests run in
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${CONTROL}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${CONTROL} must link, but did not:\n${output}${errors}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} linked, but must not")
endif()
string(FIND "${output}${errors}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${TARGET} did not link, but not because of \"${EXPECTED}\":\n${output}${errors}")
endif()

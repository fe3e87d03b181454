# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles a file that must not compile, and passes only when the compiler refuses it for the reason
# expected: the compiler's errors must quote EXPECTED, the source line that fails.
#   cmake -DCOMPILER=... -DINCLUDE_DIR=... -DSOURCE=... -DEXPECTED=... -P expect_compile_error.cmake
set(ENV{LC_ALL} C)  # the compiler's own words, whatever the locale the tests run in
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${INCLUDE_DIR} ${SOURCE}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled, but must not")
endif()
string(FIND "${output}${errors}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE} did not compile, but not because of \"${EXPECTED}\":\n${errors}")
endif()

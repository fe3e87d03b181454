# SPDX-License-Identifier: GPL-3.0-or-later
# Fills the MIME types the program prints into a packaging file: as the menu entry lists them
# (@PINWERK_MIME_TYPES@) and as AppStream's <mediatype> elements (@PINWERK_MEDIATYPES@).
# Run as: cmake -DPROGRAM=<mime types program> -DINPUT=<file> -DOUTPUT=<file> -P with_mime_types.cmake
execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE types OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(types STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} named no MIME type")
endif()
string(REPLACE "\n" ";" types "${types}")
set(PINWERK_MIME_TYPES "")
set(PINWERK_MEDIATYPES "")
foreach(type IN LISTS types)
  string(APPEND PINWERK_MIME_TYPES "${type};")
  if(NOT PINWERK_MEDIATYPES STREQUAL "")
    string(APPEND PINWERK_MEDIATYPES "\n    ")
  endif()
  string(APPEND PINWERK_MEDIATYPES "<mediatype>${type}</mediatype>")
endforeach()
configure_file(${INPUT} ${OUTPUT} @ONLY)

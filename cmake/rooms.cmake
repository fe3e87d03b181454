# SPDX-License-Identifier: GPL-3.0-or-later
# The rooms of the core as libraries in a line, and the link check that keeps calls from going up it.
#
# A static archive alone does not refuse a call into a room above: where the program links every room,
# the call resolves whenever the object defining its target is pulled in for another reason. So each
# room also links, whole, into a small program together with the rooms below it and nothing else; a
# call from any of its objects into a room above is then an undefined reference, and the build stops.

# pinwerk_room(<room> [BELOW <room>] SOURCES <file>...): the library pinwerk_<room>, linking only the
# room below it, and its link check.
function(pinwerk_room room)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BELOW" "SOURCES")
  add_library(pinwerk_${room} STATIC ${arg_SOURCES})
  if(arg_BELOW)
    target_link_libraries(pinwerk_${room} PUBLIC pinwerk_${arg_BELOW})
  endif()
  pinwerk_link_check(pinwerk_${room}_link_check ${room})
endfunction()

# pinwerk_link_check(<target> <room> [<file>...]): a program of the whole room <room>, the rooms below it
# and the files given, which links only if none of them calls into a room above.
function(pinwerk_link_check target room)
  add_executable(${target} ${PROJECT_SOURCE_DIR}/cmake/link_check_main.cpp ${ARGN})
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,pinwerk_${room}>")
endfunction()

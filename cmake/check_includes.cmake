cmake_minimum_required(VERSION 3.25)
# Run by the build (cmake -P): stops it when a file of src/ includes from a room its library
# does not link. ROOT is the src/ folder; TABLE the rooms each room may include from, as
# src/CMakeLists.txt reads them from the links; STAMP the file touched once every include
# runs down. A room may hold rooms ("check/grading"). Rooms this build leaves out have no row
# and are not looked at.

include(${TABLE})

# The room of a path of src/: the deepest folder of it that has a row, else its first folder.
function(room_of path out)
  get_filename_component(folder ${path} DIRECTORY)
  while(folder)
    if(DEFINED may_include_${folder})
      set(${out} ${folder} PARENT_SCOPE)
      return()
    endif()
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
  string(REGEX MATCH "^[^/]+" first ${path})
  set(${out} ${first} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
set(upward "")
foreach(file IN LISTS files)
  room_of(${file} room)
  if(NOT DEFINED may_include_${room})
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} includes REGEX "^#include \"[^/\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" path ${line})
    room_of(${path} included)
    if(NOT included IN_LIST may_include_${room})
      string(APPEND upward "  src/${file}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(upward)
  message(FATAL_ERROR "Includes must run down the links of the rooms' libraries; these do "
                      "not:\n${upward}")
endif()
file(TOUCH ${STAMP})

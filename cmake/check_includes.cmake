cmake_minimum_required(VERSION 3.25)
# Run by the build (cmake -P): stops it when a file of src/ includes from a room above its own.
# ROOT is the src/ folder; STAMP the file touched once every include runs down.

# The rooms each room may include from, its own first. The floors, from the bottom: core;
# codepage, output, toolkit and check; commands, svg and preview; app and cli.
set(may_include_core core)
set(may_include_codepage codepage core)
set(may_include_toolkit toolkit core)
set(may_include_output output core)
set(may_include_check check core)
set(may_include_commands commands toolkit core)
set(may_include_svg svg commands toolkit core)
set(may_include_preview preview toolkit core)
set(may_include_app app svg preview commands codepage output toolkit core)
set(may_include_cli cli svg commands codepage output check toolkit core)

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
set(upward "")
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" room ${file})
  file(STRINGS ${ROOT}/${file} includes REGEX "^#include \"[^/\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^/\"]+)/.*" "\\1" included ${line})
    if(NOT included IN_LIST may_include_${room})
      string(APPEND upward "  src/${file}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(upward)
  message(FATAL_ERROR "Includes must run down the floors; these run up or sideways:\n${upward}")
endif()
file(TOUCH ${STAMP})

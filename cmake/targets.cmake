# How layers and programs are declared.

set(LANTERN_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <functional> <list> <map> <memory> <optional> <span> <string>
  <unordered_map> <variant> <vector> <fmt/format.h>
  <glm/ext/quaternion_float.hpp> <glm/geometric.hpp> <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# The sources below `folder`, except a program's entry point.
function(lantern_sources result folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${folder}/*.cpp")
  list(FILTER found EXCLUDE REGEX "main\\.cpp$")
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# A layer is linked whole, because components and server actions register themselves.
function(lantern_layer name)
  add_library(${name} OBJECT ${ARGN})
  target_precompile_headers(${name} PRIVATE ${LANTERN_COMMON_HEADERS})
endfunction()

# lantern_program(name SOURCES ... LINKS ...), where LINKS names every layer that the program holds.
function(lantern_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LINKS")
  add_executable(${name} ${program_SOURCES})
  target_link_libraries(${name} PRIVATE ${program_LINKS})
  if(LANTERN_SANITIZE)
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp")
  endif()
endfunction()

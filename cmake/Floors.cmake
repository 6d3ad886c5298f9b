# The floors of the house. Each is an object library, so that components which only prefabs name are
# linked too; `<floor>_stack` is that floor with all the floors below it.

set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
                   <string_view> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp>
                   <glm/gtc/quaternion.hpp>)

function(add_floor name)
  cmake_parse_arguments(FLOOR "" "ON" "FOLDERS" ${ARGN})
  list(TRANSFORM FLOOR_FOLDERS REPLACE "(.+)" "src/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${FLOOR_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name}_stack INTERFACE)
  if(FLOOR_ON)
    target_link_libraries(${name}_stack INTERFACE ${FLOOR_ON}_stack)
  else()
    target_link_libraries(${name}_stack INTERFACE libraries)
  endif()
  if(NOT sources)
    return()
  endif()

  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PRIVATE libraries)
  target_link_libraries(${name}_stack INTERFACE "$<FILTER:$<TARGET_OBJECTS:${name}>,EXCLUDE,\\.gch$>")
  if(FLOOR_ON)
    target_precompile_headers(${name} REUSE_FROM engine)
  else()
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
  endif()
endfunction()

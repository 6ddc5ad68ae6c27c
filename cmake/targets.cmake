# Library headers that nearly every source needs. Our own headers stay out, so that editing one rebuilds little.
set(DRIVO_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
  <string_view> <unordered_map> <utility> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every source file under the folders, which are relative to the calling list file.
function(drivo_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# drivo_layer(NAME [PUBLIC libraries...] [PRIVATE libraries...]): the library made of the folder NAME.
function(drivo_layer name)
  cmake_parse_arguments(LINK "" "" "PUBLIC;PRIVATE" ${ARGN})
  drivo_sources(sources ${name})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LINK_PUBLIC})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${LINK_PUBLIC} PRIVATE ${LINK_PRIVATE})
  target_precompile_headers(${name} PRIVATE ${DRIVO_COMMON_HEADERS})
endfunction()

set(DRIVO_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where the build puts the files that the game loads")
set(DRIVO_BORROWED_ASSETS "" CACHE PATH "The assets of another build, to use instead of baking them again")

# Whatever puts files there is a dependency of this target.
if(DRIVO_BORROWED_ASSETS)
  add_custom_target(assets)
  file(CREATE_LINK ${DRIVO_BORROWED_ASSETS} ${DRIVO_ASSETS_DIR} SYMBOLIC)
else()
  add_custom_target(assets ALL)
endif()

# For a program that loads them.
function(drivo_needs_assets target)
  if(NOT DRIVO_BORROWED_ASSETS)
    add_dependencies(${target} assets)
  endif()
endfunction()

# content/data is copied as it is, and a file that has left it leaves the assets too.
block()
  set(folder ${PROJECT_SOURCE_DIR}/content/data)
  file(GLOB_RECURSE names RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*)
  list(TRANSFORM names PREPEND ${DRIVO_ASSETS_DIR}/ OUTPUT_VARIABLE copies)
  foreach(name copy IN ZIP_LISTS names copies)
    add_custom_command(OUTPUT ${copy} DEPENDS ${folder}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${folder}/${name} ${copy}
                       VERBATIM)
  endforeach()
  foreach(copy IN LISTS DRIVO_DATA_COPIES)
    if(NOT copy IN_LIST copies)
      file(REMOVE ${copy})
    endif()
  endforeach()
  set(DRIVO_DATA_COPIES ${copies} CACHE INTERNAL "")
  add_custom_target(data DEPENDS ${copies})
  add_dependencies(assets data)
endblock()

find_file(DRIVO_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
configure_file(${DRIVO_FONT} ${DRIVO_ASSETS_DIR}/Fonts/Comfortaa-Bold.ttf COPYONLY)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

option(DRIVO_DEVELOPMENT "A development build: address and undefined-behaviour sanitizers, developer keys and logs" OFF)

find_program(CCACHE ccache)
if(CCACHE)
  # The settings let checkouts in different folders share results, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

# Objects name their sources from the top of the checkout, so that one taken from the shared cache holds no other
# checkout's path; the tests' own report adds the checkout that ran them.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(LLD ld.lld)
if(LLD)
  add_link_options(-fuse-ld=lld)
endif()

add_link_options(LINKER:--gc-sections)

add_compile_options(
  -Wall -Wextra -Werror
  # Set-up records are filled by designated initialisers that name only what differs from the defaults.
  -Wno-missing-field-initializers
  # GCC 12 reports overlaps and bounds that do not exist inside std::string and std::vector.
  -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
  # At -O2 it also takes members of temporary set-up records for uninitialised.
  $<$<CONFIG:Release>:-Wno-maybe-uninitialized>
  # The same seed must give the same run on every processor.
  -ffp-contract=off)

# Vectors start at zero and rotations at identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(DRIVO_DEVELOPMENT)
  add_compile_definitions(DRIVO_DEVELOPMENT _GLIBCXX_ASSERTIONS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined LINKER:--export-dynamic-symbol=dlclose,--export-dynamic-symbol=__lsan_default_*)
  add_library(leak_checking OBJECT tools/leak_checking.cpp)
  link_libraries(leak_checking)
endif()

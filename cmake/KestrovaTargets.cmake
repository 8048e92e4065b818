# Helpers that give every target of the project the same shape.
#
# The source tree is the one include root: every header is included as "FOLDER/name.h". Which folder may
# include which is a rule of scripts/check-source, and tests/layering proves that the build itself refuses
# a toolkit header in the core.

add_library(kestrova_warnings INTERFACE)
target_compile_options(kestrova_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor>
  # GCC 12 warns of overlapping copies in "text" + std::string at -O2, where there are none (GCC bug 105329).
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)

# The include root of every target: the source tree, and the build tree's generated headers.
add_library(kestrova_source_root INTERFACE)
target_include_directories(kestrova_source_root INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

# kestrova_library(NAME SOURCES ... [LINKS public ...] [PRIVATE_LINKS private ...])
# makes kestrova_NAME and its alias kestrova::NAME.
function(kestrova_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(kestrova_${name} STATIC ${ARG_SOURCES})
  add_library(kestrova::${name} ALIAS kestrova_${name})
  target_link_libraries(kestrova_${name} PUBLIC kestrova_source_root ${ARG_LINKS}
                        PRIVATE kestrova_warnings ${ARG_PRIVATE_LINKS})
endfunction()

function(kestrova_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kestrova_source_root kestrova_warnings ${ARG_LINKS})
endfunction()

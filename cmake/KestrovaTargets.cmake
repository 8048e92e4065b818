# Helpers that give every target of the project the same shape.
#
# Each library's headers are included as "FOLDER/name.h". A target sees only the include roots of
# what it links: the root of a library is a folder in the build tree holding one link to the library's
# own source folder, so a header of a folder the target does not link is not found and the build fails.

add_library(kestrova_warnings INTERFACE)
target_compile_options(kestrova_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor>
  # GCC 12 warns of overlapping copies in "text" + std::string at -O2, where there are none (GCC bug 105329).
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)

function(kestrova_include_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# kestrova_library(NAME FOLDER SOURCES ... [LINKS public ...] [PRIVATE_LINKS private ...])
# makes kestrova_NAME, its alias kestrova::NAME and its include root FOLDER.
function(kestrova_library name folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(kestrova_${name} STATIC ${ARG_SOURCES})
  add_library(kestrova::${name} ALIAS kestrova_${name})
  kestrova_include_root(kestrova_${name} ${folder})
  target_link_libraries(kestrova_${name} PUBLIC ${ARG_LINKS} PRIVATE kestrova_warnings ${ARG_PRIVATE_LINKS})
endfunction()

function(kestrova_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kestrova_warnings ${ARG_LINKS})
endfunction()

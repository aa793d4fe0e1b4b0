# One warning set for every target of the project.
function(quobel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
endfunction()

# A library's include root: a folder in the build tree that holds only a link named after
# the library's own source folder ("framework", "game/progression"), so its users spell
# includes as "framework/EventCenter.h" and see nothing of the layers above it. EXCLUDE
# names sub-folders that belong to other libraries (config/editor): the root then links
# each entry of the folder but those. EXTRA adds "name=path" links (generated code).
# Answers the root in <out_var>.
function(quobel_include_root out_var name folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;EXTRA" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include_roots/${name})
  file(REMOVE_RECURSE ${root})
  set(source ${PROJECT_SOURCE_DIR}/${folder})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT ARG_EXCLUDE AND NOT ARG_EXTRA)
    file(CREATE_LINK ${source} ${link} SYMBOLIC)
  else()
    file(MAKE_DIRECTORY ${link})
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${source} ${source}/*)
    foreach(entry ${entries})
      if(NOT entry IN_LIST ARG_EXCLUDE)
        file(CREATE_LINK ${source}/${entry} ${link}/${entry} SYMBOLIC)
      endif()
    endforeach()
    foreach(extra ${ARG_EXTRA})
      string(REPLACE "=" ";" pair ${extra})
      list(GET pair 0 entry)
      list(GET pair 1 target)
      file(MAKE_DIRECTORY ${target})
      file(CREATE_LINK ${target} ${link}/${entry} SYMBOLIC)
    endforeach()
  endif()
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# A library of the project: sources given, warnings on, its own include root (see
# quobel_include_root; FOLDER defaults to the calling CMakeLists' folder) and the roots of
# what it links. A folder with no sources yet is an interface library with the same
# dependencies.
function(quobel_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;DEPS;EXCLUDE;EXTRA" ${ARGN})
  if(NOT ARG_FOLDER)
    file(RELATIVE_PATH ARG_FOLDER ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  quobel_include_root(root ${name} ${ARG_FOLDER} EXCLUDE ${ARG_EXCLUDE} EXTRA ${ARG_EXTRA})
  if(NOT ARG_SOURCES)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  quobel_warnings(${name})
endfunction()

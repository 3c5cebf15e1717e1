# Libraries take every source of their folders, so that a new file needs no edit here.
function(tb_glob_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# tb_stage_headers(NAME DIRS d... [FILES f...] [EXCLUDE regex]): the headers of the folders, and
# the header files named, linked under build/include/NAME/ by their paths from the source root;
# returns that folder in NAME_STAGE. A target that includes the stage sees these headers and no
# others of the source tree, so an include across the layering fails to compile. The stage is
# made afresh at every configure, so a moved or deleted header is gone from it too.
function(tb_stage_headers name)
  cmake_parse_arguments(H "" "EXCLUDE" "DIRS;FILES" ${ARGN})
  set(stage ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${stage})
  file(MAKE_DIRECTORY ${stage})
  set(staged)
  foreach(dir ${H_DIRS})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${dir}/*.hpp
         ${dir}/*.h)
    if(H_EXCLUDE)
      list(FILTER headers EXCLUDE REGEX "${H_EXCLUDE}")
    endif()
    list(APPEND staged ${headers})
  endforeach()
  foreach(file ${H_FILES})
    file(RELATIVE_PATH header ${CMAKE_SOURCE_DIR} ${file})
    list(APPEND staged ${header})
  endforeach()
  foreach(header ${staged})
    get_filename_component(folder ${stage}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${stage}/${header} SYMBOLIC)
  endforeach()
  set(${name}_STAGE ${stage} PARENT_SCOPE)
endfunction()

# tb_library(NAME [OBJECT] SOURCES s... HEADERS d... [HEADER_FILES f...] [HEADERS_EXCLUDE regex]
# LINKS l...): a static library of the sources (an object library if asked, an interface library
# while it has none) that exports the headers of its own folders and files alone; what it may
# include of the rest is what its links export.
function(tb_library name)
  cmake_parse_arguments(L "OBJECT" "HEADERS_EXCLUDE" "SOURCES;HEADERS;HEADER_FILES;LINKS" ${ARGN})
  tb_stage_headers(${name} DIRS ${L_HEADERS} FILES ${L_HEADER_FILES}
                   EXCLUDE "${L_HEADERS_EXCLUDE}")
  set(kind STATIC)
  if(L_OBJECT)
    set(kind OBJECT)
  endif()
  if(L_SOURCES)
    add_library(${name} ${kind} ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${${name}_STAGE})
    target_link_libraries(${name} PUBLIC ${L_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${${name}_STAGE})
    target_link_libraries(${name} INTERFACE ${L_LINKS})
  endif()
endfunction()

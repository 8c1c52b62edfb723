# add_folder_library(TARGET FOLDER...): a static library of every source file in those folders.
function(add_folder_library target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  # A library of headers alone still needs something to compile.
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${target} STATIC ${sources})
endfunction()

# add_layer(NAME FOLDERS folder... USES layer...): the library wz_NAME, from those folders of src/.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
  list(TRANSFORM LAYER_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/src/ OUTPUT_VARIABLE folders)
  list(TRANSFORM LAYER_USES PREPEND wz_ OUTPUT_VARIABLE libraries)
  add_folder_library(wz_${name} ${folders})
  target_include_directories(wz_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(wz_${name} PUBLIC ${libraries})
  set_target_properties(wz_${name} PROPERTIES LAYER_FOLDERS "${LAYER_FOLDERS}" LAYER_USES "${LAYER_USES}")
  set_property(GLOBAL APPEND PROPERTY WUZZLETS_LAYERS ${name})
endfunction()

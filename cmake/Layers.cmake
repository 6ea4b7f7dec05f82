add_library(radidode_warnings INTERFACE)
# Designated initialisers leave out what has a default, on purpose.
target_compile_options(radidode_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor
  -Woverloaded-virtual -Wno-missing-field-initializers)

option(RADIDODE_WERROR "Treat warnings as errors" OFF)
if(RADIDODE_WERROR)
  target_compile_options(radidode_warnings INTERFACE -Werror)
endif()

# radidode_layer(<folder> <libraries it stands on>...): every source under src/<folder>, as one
# library named for the folder.
function(radidode_layer folder)
  string(REPLACE / _ name ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE radidode_warnings)
endfunction()

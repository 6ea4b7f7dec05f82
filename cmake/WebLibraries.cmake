# The libraries of the browser build, under the names that their native packages give them. They
# are used as headers alone. Each is linked into a folder of our own, because the system's include
# folder also holds a C library that is not the browser's.

function(radidode_borrow_headers target folder header)
  find_path(RADIDODE_${folder}_PARENT ${folder}/${header}
    PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(borrowed ${PROJECT_BINARY_DIR}/include)
  file(MAKE_DIRECTORY ${borrowed})
  file(CREATE_LINK ${RADIDODE_${folder}_PARENT}/${folder} ${borrowed}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} INTERFACE ${borrowed})
endfunction()

radidode_borrow_headers(glm::glm glm glm.hpp)
radidode_borrow_headers(FastFloat::fast_float fast_float fast_float.h)
radidode_borrow_headers(fmt::fmt fmt core.h)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
radidode_borrow_headers(stb::stb stb stb_image.h)
target_include_directories(stb::stb INTERFACE ${PROJECT_BINARY_DIR}/include/stb)

# ccache and mold, where they are installed.

find_program(RADIDODE_CCACHE ccache)
if(RADIDODE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # With paths taken relative to the sources, all checkouts on a machine share their hits.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${RADIDODE_CCACHE})
endif()

find_program(RADIDODE_MOLD mold)
if(RADIDODE_MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()

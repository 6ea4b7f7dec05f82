# `cmake --install` and the Debian package. The game looks for ../share/radidode beside its own
# folder, so these places are fixed and the prefix is free.

install(TARGETS radidode DESTINATION bin)
install(DIRECTORY ${RADIDODE_ASSET_DIR}/ DESTINATION share/radidode)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME radidode.svg)
install(FILES ${RADIDODE_ASSET_DIR}/icon.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME radidode.png)

# The prefix is known only while installing, and its bin folder may not be on the PATH.
install(CODE "
  get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/radidode\" ABSOLUTE)
  if(CMAKE_INSTALL_PREFIX MATCHES \"(^|/)usr$\")
    set(program radidode)
  endif()
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/radidode.desktop.in\"
                 \"${PROJECT_BINARY_DIR}/radidode.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/radidode.desktop DESTINATION share/applications)

set(documents share/doc/radidode)
install(FILES packaging/NOTICES.txt DESTINATION ${documents})
install(FILES ${RADIDODE_TYPEFACE_LICENCE} DESTINATION ${documents} RENAME typeface-licence.txt)
install(FILES ${RADIDODE_SOUNDFONT_LICENCE} DESTINATION ${documents} RENAME soundfont-licence.txt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME radidode)
set(CPACK_PACKAGE_CONTACT "Radidode <hello@${RADIDODE_WEB_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION
  "Hatch, feed and dress small jelly creatures, in 2D or 3D, and take them to six minigames.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens these at run time, where no tool sees them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1, libgl1-mesa-dri")
# What the baked typeface lacks comes from the machine's fonts: these hold Cyrillic, Greek and CJK.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-droid-fallback")
include(CPack)

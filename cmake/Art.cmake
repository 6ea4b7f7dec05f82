# The library `art` (one header of sprite constants per family) and the target `assets`, which
# fills ${RADIDODE_ASSET_DIR}.

set(RADIDODE_ASSETS_FROM "" CACHE PATH "Another build folder, whose baked assets this one uses")
find_file(RADIDODE_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts
  PATH_SUFFIXES truetype/quicksand quicksand TTF NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(RADIDODE_TYPEFACE_LICENCE /usr/share/doc/fonts-quicksand/copyright
  CACHE FILEPATH "The licence of the typeface")
set(RADIDODE_SOUNDFONT_LICENCE /usr/share/doc/fluidr3mono-gm-soundfont/copyright
  CACHE FILEPATH "The licence of the sound font")

# The headers are written while configuring, so compiling never waits for baking.
function(radidode_write_sprite_headers folder)
  foreach(family IN LISTS sprite_families)
    set(constants "")
    foreach(name IN LISTS sprites_of_${family})
      string(APPEND constants "inline constexpr Sprite ${name}{${${name}_number}};\n")
    endforeach()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/sprites.h.in ${folder}/art/${family}.h @ONLY)
  endforeach()
endfunction()

# A rule's command holds the size, so it also runs again when its row changes.
function(radidode_render svg png width height)
  get_filename_component(folder ${svg} DIRECTORY)
  get_filename_component(name ${svg} NAME)
  if(EXISTS ${folder}/_shared.svg)
    set(shared ${folder}/_shared.svg)
  endif()
  add_custom_command(OUTPUT ${png}
    COMMAND ${RADIDODE_RSVG_CONVERT} --width ${width} --height ${height} --output ${png} ${svg}
    DEPENDS ${svg} ${shared}
    COMMENT "Rendering ${name}"
    VERBATIM)
endfunction()

function(radidode_bake_atlas)
  set(sources ${PROJECT_SOURCE_DIR}/assets)
  set(render_dir ${PROJECT_BINARY_DIR}/renders)
  file(MAKE_DIRECTORY ${render_dir})
  file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${sources}/pictures/*.svg)
  foreach(family IN LISTS sprite_families)
    foreach(name IN LISTS sprites_of_${family})
      set(svg ${sources}/pictures/${family}/${name}.svg)
      if(DEFINED ${name}_width AND EXISTS ${svg})
        radidode_render(${svg} ${render_dir}/${name}.png ${${name}_width} ${${name}_height})
        list(APPEND renders ${render_dir}/${name}.png)
      endif()
    endforeach()
  endforeach()

  # The list changes when a picture is deleted, which no other input would show.
  file(CONFIGURE OUTPUT ${render_dir}/pictures.txt CONTENT "${pictures}")
  add_custom_command(OUTPUT ${RADIDODE_ASSET_DIR}/atlas.txt
    COMMAND radidode-bake ${sources} ${render_dir} ${RADIDODE_FONT} ${RADIDODE_ASSET_DIR}
    DEPENDS radidode-bake ${sprite_table} ${renders} ${render_dir}/pictures.txt ${RADIDODE_FONT}
    COMMENT "Packing the atlas"
    VERBATIM)
endfunction()

function(radidode_bake_assets)
  find_program(RADIDODE_RSVG_CONVERT rsvg-convert REQUIRED)
  file(MAKE_DIRECTORY ${RADIDODE_ASSET_DIR})

  radidode_bake_atlas()
  radidode_render(${PROJECT_SOURCE_DIR}/assets/icon.svg ${RADIDODE_ASSET_DIR}/icon.png 256 256)
  set(outputs atlas.txt icon.png)

  file(GLOB shaders CONFIGURE_DEPENDS
    RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/shaders/*)
  foreach(shader IN LISTS shaders)
    set(source ${PROJECT_SOURCE_DIR}/assets/${shader})
    add_custom_command(OUTPUT ${RADIDODE_ASSET_DIR}/${shader}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${RADIDODE_ASSET_DIR}/${shader}
      DEPENDS ${source}
      COMMENT "Copying ${shader}"
      VERBATIM)
    list(APPEND outputs ${shader})
  endforeach()

  list(TRANSFORM outputs PREPEND ${RADIDODE_ASSET_DIR}/)
  add_custom_target(assets ALL DEPENDS ${outputs})
  include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Audio.cmake)
  add_dependencies(assets audio)
endfunction()

function(radidode_borrow_assets)
  file(RELATIVE_PATH folder ${PROJECT_BINARY_DIR} ${RADIDODE_ASSET_DIR})
  if(NOT EXISTS ${RADIDODE_ASSETS_FROM}/${folder}/atlas.txt)
    message(FATAL_ERROR "Build the target `assets` in ${RADIDODE_ASSETS_FROM} first.")
  endif()
  get_filename_component(parent ${RADIDODE_ASSET_DIR} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${RADIDODE_ASSETS_FROM}/${folder} ${RADIDODE_ASSET_DIR} SYMBOLIC)
  add_custom_target(assets ALL)
endfunction()

block()
  include(${CMAKE_CURRENT_LIST_DIR}/SpriteTable.cmake)

  radidode_write_sprite_headers(${PROJECT_BINARY_DIR}/generated)
  add_library(art INTERFACE)
  target_include_directories(art INTERFACE ${PROJECT_BINARY_DIR}/generated)

  if(RADIDODE_ASSETS_FROM)
    radidode_borrow_assets()
  else()
    radidode_bake_assets()
  endif()
endblock()

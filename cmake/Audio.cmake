# The target `audio`: bakes assets/music/*.abc and assets/sounds/*.sox into Ogg Vorbis files
# in ${RADIDODE_ASSET_DIR}/music and ${RADIDODE_ASSET_DIR}/sounds.

find_file(RADIDODE_SOUNDFONT FluidR3Mono_GM.sf3
  PATHS /usr/share/sounds/sf3 /usr/share/soundfonts
  NO_CMAKE_FIND_ROOT_PATH REQUIRED
  DOC "The General MIDI sound font that plays the music")

# Adds a rule `SCRIPT source output [arguments...]` for each assets/FOLDER/*.EXTENSION and
# appends the outputs to the list named OUTPUTS.
function(radidode_bake_audio outputs folder extension script)
  get_filename_component(root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}" DIRECTORY)
  file(GLOB sources CONFIGURE_DEPENDS "${root}/assets/${folder}/*.${extension}")
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    set(output "${RADIDODE_ASSET_DIR}/${folder}/${name}.ogg")
    add_custom_command(OUTPUT "${output}"
      COMMAND "${root}/tools/bake/${script}" "${source}" "${output}" ${ARGN}
      DEPENDS "${source}" "${root}/tools/bake/${script}" ${ARGN}
      COMMENT "Baking ${folder}/${name}.ogg"
      VERBATIM)
    list(APPEND ${outputs} "${output}")
  endforeach()
  set(${outputs} "${${outputs}}" PARENT_SCOPE)
endfunction()

set(RADIDODE_AUDIO_FILES "")
radidode_bake_audio(RADIDODE_AUDIO_FILES music abc music.sh "${RADIDODE_SOUNDFONT}")
radidode_bake_audio(RADIDODE_AUDIO_FILES sounds sox sound.sh)
add_custom_target(audio ALL DEPENDS ${RADIDODE_AUDIO_FILES})

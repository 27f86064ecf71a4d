# Builds build/assets/ from content/: readable JSON ships as plain files, minified by
# build/tools/contentpack (the spaces and line breaks between tokens left out, which the game's start-up
# would otherwise parse past; the readable source stays in content/). Content.cmake adds the generated
# and packed files, Database.cmake the packaged database.
file(GLOB_RECURSE CONTENT_JSON CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/content" "${CMAKE_SOURCE_DIR}/content/*.json")
# The generator's tables and the sources of packed files are built by Content.cmake, not copied; the
# balance check's line-ups are not game content; the art's alias files go into its atlas index (Art.cmake).
list(FILTER CONTENT_JSON EXCLUDE REGEX "^(levels|packed|balance|art)/")

# Adds the command that ships the JSON file `in` as the plain asset `out`.
function(stonewatch_plain_json in out)
  get_filename_component(out_dir "${out}" DIRECTORY)
  if(TARGET contentpack)
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
      COMMAND contentpack minify "${in}" "${out}"
      DEPENDS contentpack "${in}" VERBATIM)
  else()
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${in}" "${out}"
      DEPENDS "${in}" VERBATIM)
  endif()
endfunction()

set(ASSET_OUTPUTS "")
foreach(rel ${CONTENT_JSON})
  set(out "${STONEWATCH_ASSETS_DIR}/${rel}")
  stonewatch_plain_json("${CMAKE_SOURCE_DIR}/content/${rel}" "${out}")
  list(APPEND ASSET_OUTPUTS "${out}")
endforeach()
add_custom_target(stonewatch_assets ALL DEPENDS ${ASSET_OUTPUTS})
include(cmake/Database.cmake)
include(cmake/Content.cmake)

# Placeholder tones for every sound and music name (there are no recorded sounds); the game only
# sees the names. Music loops are longer tunes.
set(STONEWATCH_SOUND_LIST "${CMAKE_SOURCE_DIR}/content/sounds.txt")
set(STONEWATCH_MUSIC_LIST "${CMAKE_SOURCE_DIR}/content/music.txt")
if(EXISTS "${STONEWATCH_SOUND_LIST}")
  set(_sound_stamp "${STONEWATCH_ASSETS_DIR}/Sounds/sounds.stamp")
  set(_music_command "")
  set(_sound_inputs "${STONEWATCH_SOUND_LIST}")
  if(EXISTS "${STONEWATCH_MUSIC_LIST}")
    set(_music_command COMMAND soundgen "${STONEWATCH_ASSETS_DIR}/Sounds" --seconds 8 --list "${STONEWATCH_MUSIC_LIST}")
    list(APPEND _sound_inputs "${STONEWATCH_MUSIC_LIST}")
  endif()
  add_custom_command(OUTPUT "${_sound_stamp}"
    COMMAND soundgen "${STONEWATCH_ASSETS_DIR}/Sounds" --list "${STONEWATCH_SOUND_LIST}"
    ${_music_command}
    COMMAND ${CMAKE_COMMAND} -E touch "${_sound_stamp}"
    DEPENDS soundgen ${_sound_inputs}
    COMMENT "Synthesizing placeholder sounds" VERBATIM)
  add_custom_target(stonewatch_sounds DEPENDS "${_sound_stamp}")
  add_dependencies(stonewatch_assets stonewatch_sounds)
endif()

# Builds build/assets/ from content/: readable JSON is copied as it is. The content issues add the
# packed files, the packaged database and the synthesized sounds here.
file(GLOB_RECURSE CONTENT_JSON CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/content" "${CMAKE_SOURCE_DIR}/content/*.json")
set(ASSET_OUTPUTS "")
foreach(rel ${CONTENT_JSON})
  set(out "${STONEWATCH_ASSETS_DIR}/${rel}")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/content/${rel}" "${out}"
    DEPENDS "${CMAKE_SOURCE_DIR}/content/${rel}" VERBATIM)
  list(APPEND ASSET_OUTPUTS "${out}")
endforeach()
add_custom_target(stonewatch_assets ALL DEPENDS ${ASSET_OUTPUTS})

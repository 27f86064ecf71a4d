# Builds the drawn art: build/tools/artbake rasterises every SVG picture of content/art/ (and reads its
# aliases.json files) into atlas pages and their index in ${STONEWATCH_ASSETS_DIR}/art/, where the
# engine's art library reads them. The step runs again only when a picture, an alias file or the tool
# changed; its stamp is written last, so a run cut short is redone. Include after the tools and the
# stonewatch_assets target are defined.
find_package(PkgConfig REQUIRED)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
target_link_libraries(artbake_core PUBLIC PkgConfig::RSVG)

set(STONEWATCH_ART_DIR "${CMAKE_SOURCE_DIR}/content/art")
set(STONEWATCH_ART_OUT "${STONEWATCH_ASSETS_DIR}/art")
file(GLOB_RECURSE _art_sources CONFIGURE_DEPENDS
  "${STONEWATCH_ART_DIR}/*.svg" "${STONEWATCH_ART_DIR}/aliases.json" "${STONEWATCH_ART_DIR}/*/aliases.json"
  "${STONEWATCH_ART_DIR}/pages.json")
set(_art_stamp "${STONEWATCH_ART_OUT}/art.stamp")
add_custom_command(OUTPUT "${_art_stamp}"
  COMMAND artbake "${STONEWATCH_ART_DIR}" "${STONEWATCH_ART_OUT}"
  DEPENDS artbake ${_art_sources}
  COMMENT "Rasterising the drawn art of content/art into atlas pages"
  VERBATIM)
add_custom_target(stonewatch_art DEPENDS "${_art_stamp}")
add_dependencies(stonewatch_assets stonewatch_art)

# `ninja artsheets` (or `make artsheet`) draws the built art onto contact sheets for review; no test or
# default build runs it.
if(TARGET artsheet)
  add_custom_target(artsheets
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${CMAKE_BINARY_DIR}/artsheet"
    COMMAND artsheet "${STONEWATCH_ASSETS_DIR}" "${CMAKE_BINARY_DIR}/artsheet"
    DEPENDS artsheet stonewatch_assets
    COMMENT "Drawing the art's contact sheets into ${CMAKE_BINARY_DIR}/artsheet"
    VERBATIM)
endif()

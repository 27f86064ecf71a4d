# Builds the packaged database ${STONEWATCH_ASSETS_DIR}/gamedata2.sqlite with build/tools/makedb
# (the tables no code creates, with their starting rows) and makes it part of the assets.
# Include after the tools and the stonewatch_assets target are defined.
set(STONEWATCH_DATABASE_FILE "${STONEWATCH_ASSETS_DIR}/gamedata2.sqlite")
add_custom_command(OUTPUT "${STONEWATCH_DATABASE_FILE}"
  COMMAND makedb "${STONEWATCH_DATABASE_FILE}"
  DEPENDS makedb
  COMMENT "Building the packaged database gamedata2.sqlite"
  VERBATIM)
add_custom_target(stonewatch_database DEPENDS "${STONEWATCH_DATABASE_FILE}")
if(TARGET stonewatch_assets)
  add_dependencies(stonewatch_assets stonewatch_database)
endif()

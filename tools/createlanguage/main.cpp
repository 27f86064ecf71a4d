// createlanguage SOURCE_ASSETS_DIR OUT_DIR
//
// Reads the all-languages table "all_language" (SOURCE_ASSETS_DIR/all_language.json) and writes one
// packed language file per language to OUT_DIR/Resources/Language/<Name>.json.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/io/Resources.h"
#include "game/services/CreateLanguage.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: createlanguage SOURCE_ASSETS_DIR OUT_DIR\n");
    return 2;
  }
  try {
    engine::Resources::SetRoot(argv[1]);
    game::services::CreateLanguage tool;
    tool.dataFolder = argv[2];
    for (const auto& file : tool.WriteLanguageFiles()) std::printf("%s\n", file.string().c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "createlanguage: %s\n", e.what());
    return 1;
  }
}

// Every letter of every shipped language is drawn by one of the text faces: a code point none of them
// has would show as an empty box. It reads the language files from the built assets through `Lang`,
// so it checks exactly what the game will show.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/Fonts.h"
#include "game/services/Lang.h"

namespace {

namespace fs = std::filesystem;
using game::services::Lang;

fs::path AssetsDir() {
  if (const char* env = std::getenv("STONEWATCH_ASSETS_DIR"); env && *env) return env;
  return fs::path(STONEWATCH_BUILD_DIR) / "assets";
}

std::string CodePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

TEST(LanguageGlyphs, EveryTextOfEveryLanguageFileIsDrawnByAFaceOfTheChain) {
  for (engine::FontFace face :
       {engine::FontFace::DejaVuSans, engine::FontFace::NotoSansCjk, engine::FontFace::Loma})
    ASSERT_TRUE(engine::Fonts::Available(face)) << "a text face is not installed (tools/install-deps.sh)";
  engine::Resources::SetRoot(AssetsDir());
  int files = 0;
  for (const auto& file : fs::directory_iterator(AssetsDir() / "Language")) {
    if (!file.is_regular_file()) continue;
    const std::string language = file.path().stem().string();
    ++files;
    try {
      for (const auto& [key, text] : Lang::LoadLanguageFile(language)) {
        for (char32_t c : engine::Fonts::MissingGlyphs(text))
          ADD_FAILURE() << "Language/" << language << ": " << key << " has " << CodePointName(c)
                        << ", which no face draws, in \"" << text << "\"";
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << "Language/" << language << ": " << e.what();
    }
  }
  EXPECT_GT(files, 0) << "no language file in " << AssetsDir();
  engine::Resources::SetRoot({});
}

}  // namespace

// The layout's include rules, checked over the sources: services sit below everything of the game,
// the data layer never reaches up into the shell's screens, and the composition root in src/app/ is
// included by nothing of the game (it includes everything).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

/// Files under `folder` (relative to the source root's src/) may not include headers starting with
/// `forbidden`, except those starting with `allowed` (empty: no exception).
struct IncludeRule {
  const char* name;
  const char* folder;
  const char* forbidden;
  const char* allowed;
};

constexpr IncludeRule kRules[] = {
    {"services include nothing else of the game", "game/services/", "game/", "game/services/"},
    {"nothing of the game includes the composition root", "game/", "app/", ""},
    {"the data layer does not include the shell", "game/data/", "game/shell/", ""},
};

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

/// "file:line: include" for every include of `root`/src/ that breaks the rule.
std::vector<std::string> BrokenIncludes(const fs::path& root, const IncludeRule& rule) {
  static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<std::string> broken;
  const fs::path src = root / "src";
  const fs::path folder = src / rule.folder;
  if (!fs::exists(folder)) return broken;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string header = match[1].str();
      if (!StartsWith(header, rule.forbidden)) continue;
      if (*rule.allowed != '\0' && StartsWith(header, rule.allowed)) continue;
      broken.push_back(fs::relative(entry.path(), src).string() + ":" + std::to_string(number) + ": " +
                       header);
    }
  }
  std::sort(broken.begin(), broken.end());
  return broken;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

TEST(LayoutRulesTest, TheSourcesKeepEveryIncludeRule) {
  for (const IncludeRule& rule : kRules) {
    const std::vector<std::string> broken = BrokenIncludes(STONEWATCH_SOURCE_DIR, rule);
    EXPECT_TRUE(broken.empty()) << rule.name << ", but:\n" << Lines(broken);
  }
}

// The check itself, on a small tree: each rule finds the include that breaks it and lets the ones
// that keep it pass.
TEST(LayoutRulesTest, FindsTheIncludesThatBreakARule) {
  const fs::path root = stonewatch::test::MakeTempDir("layout-rules");
  auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / "src" / file).parent_path());
    std::ofstream(root / "src" / file) << text;
  };
  write("game/services/Lang.cpp",
        "#include \"game/services/Lang.h\"\n#include \"engine/core/Log.h\"\n  #  include "
        "\"game/data/Hub.h\"\n");
  write("game/data/Grant.cpp", "#include \"game/shell/popups/Popup.h\"\n#include \"game/shop/Box.h\"\n");
  write("game/shell/home/Home.h", "#include <app/GameRegistration.h>\n#include \"game/data/Grant.h\"\n");
  write("app/GameRegistration.cpp", "#include \"game/shell/home/Home.h\"\n");

  EXPECT_EQ(BrokenIncludes(root, kRules[0]),
            std::vector<std::string>{"game/services/Lang.cpp:3: game/data/Hub.h"});
  EXPECT_EQ(BrokenIncludes(root, kRules[1]),
            std::vector<std::string>{"game/shell/home/Home.h:1: app/GameRegistration.h"});
  EXPECT_EQ(BrokenIncludes(root, kRules[2]),
            std::vector<std::string>{"game/data/Grant.cpp:1: game/shell/popups/Popup.h"});
  fs::remove_all(root);
}

}  // namespace

// The layout's include rules, checked over the sources: services sit below everything of the game,
// the data layer never reaches up into the shell's screens, and the composition root in src/app/ is
// included by nothing of the game (it includes everything). Also the house rules that each have one
// way: lines to stderr go through the log, the database is reached through the data layer's
// operations, and preference keys are named constants.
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

/// Files under `folder` (relative to src/) may not hold a line matching `pattern`, except the files
/// and folders starting with `exempt` (empty: none). Only lines holding one of the words of `hint`
/// (separated by "|") are matched, which keeps the scan of every source line quick.
struct LineRule {
  const char* name;
  const char* folder;
  const char* pattern;
  const char* exempt;
  const char* hint;
};

const LineRule kLineRules[] = {
    {"lines to stderr go through engine::Log", "", R"(fprintf\s*\(\s*stderr|std::cerr|fputs\s*\(.*\bstderr)",
     "engine/core/Log.cpp", "stderr|cerr"},
    {"the raw connection is the database folder's", "game/", R"(\b_connection\b)", "game/data/database/",
     "_connection"},
    {"preference keys are named constants", "game/", R"(PlayerPrefs::\w+\(\s*")", "", "PlayerPrefs"},
};

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

/// Calls `line(file relative to src/, number, text)` for each line of the sources under `folder`.
template <class Line>
void ForEachLine(const fs::path& src, const std::string& folder, Line&& line) {
  if (!fs::exists(src / folder)) return;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src / folder)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), src).string();
    std::ifstream in(entry.path());
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) line(file, number, text);
  }
}

/// "file:line: text" for every line of `root`/src/ that breaks the rule.
std::vector<std::string> BrokenLines(const fs::path& root, const LineRule& rule) {
  const std::regex pattern(rule.pattern);
  std::vector<std::string> hints;
  for (std::string rest = rule.hint;;) {
    const size_t bar = rest.find('|');
    hints.push_back(rest.substr(0, bar));
    if (bar == std::string::npos) break;
    rest.erase(0, bar + 1);
  }
  std::vector<std::string> broken;
  ForEachLine(root / "src", rule.folder, [&](const std::string& file, int number, const std::string& text) {
    if (*rule.exempt != '\0' && StartsWith(file, rule.exempt)) return;
    if (std::none_of(hints.begin(), hints.end(),
                     [&](const std::string& hint) { return text.find(hint) != std::string::npos; }))
      return;
    if (std::regex_search(text, pattern)) broken.push_back(file + ":" + std::to_string(number) + ": " + text);
  });
  std::sort(broken.begin(), broken.end());
  return broken;
}

/// "file:line: include" for every include of `root`/src/ that breaks the rule.
std::vector<std::string> BrokenIncludes(const fs::path& root, const IncludeRule& rule) {
  static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<std::string> broken;
  ForEachLine(root / "src", rule.folder, [&](const std::string& file, int number, const std::string& text) {
    std::smatch match;
    if (!std::regex_search(text, match, include)) return;
    const std::string header = match[1].str();
    if (!StartsWith(header, rule.forbidden)) return;
    if (*rule.allowed != '\0' && StartsWith(header, rule.allowed)) return;
    broken.push_back(file + ":" + std::to_string(number) + ": " + header);
  });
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

TEST(LayoutRulesTest, TheSourcesKeepEveryHouseRule) {
  for (const LineRule& rule : kLineRules) {
    const std::vector<std::string> broken = BrokenLines(STONEWATCH_SOURCE_DIR, rule);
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

TEST(LayoutRulesTest, FindsTheLinesThatBreakAHouseRule) {
  const fs::path root = stonewatch::test::MakeTempDir("house-rules");
  auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / "src" / file).parent_path());
    std::ofstream(root / "src" / file) << text;
  };
  write("engine/core/Log.cpp", "std::fputs(text, stderr);\n");
  write("engine/render/Fonts.cpp", "  std::fprintf( stderr, \"no font\\n\");\n");
  write("game/shop/Shop.cpp",
        "engine::Log::Error(\"no box\");\nstd::cerr << \"x\";\nds->_connection.Insert(row);\n"
        "PlayerPrefs::GetInt( \"FirstPlay\", 0);\nPlayerPrefs::GetInt(PlayerPreferDefined::FirstPlay, 0);\n");
  write("game/data/database/DataService.cpp", "_connection.Insert(row);\n");

  EXPECT_EQ(BrokenLines(root, kLineRules[0]),
            (std::vector<std::string>{"engine/render/Fonts.cpp:1:   std::fprintf( stderr, \"no font\\n\");",
                                      "game/shop/Shop.cpp:2: std::cerr << \"x\";"}));
  EXPECT_EQ(BrokenLines(root, kLineRules[1]),
            std::vector<std::string>{"game/shop/Shop.cpp:3: ds->_connection.Insert(row);"});
  EXPECT_EQ(BrokenLines(root, kLineRules[2]),
            std::vector<std::string>{"game/shop/Shop.cpp:4: PlayerPrefs::GetInt( \"FirstPlay\", 0);"});
  fs::remove_all(root);
}

}  // namespace

// Fuzz target: the battle simulator's line-up file, as `--lineup FILE` reads it. A text that is not a
// line-up must fail with a `LineUpError`; nothing else may escape. A line-up that is taken holds only
// numbers from 1 to the largest a line-up takes and at most four allies, and reading the text from a
// file gives the same line-up (or the same refusal) as reading the text itself.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "battlesim/LineUp.h"

namespace {

namespace fs = std::filesystem;
using battlesim::LineUp;
using battlesim::LineUpError;
using battlesim::LineUpHero;
using stonewatch::fuzz::Fail;

struct Folders {
  stonewatch::fuzz::RunFolder run{"stonewatch-fuzz-lineup"};
  fs::path file = run.path() / "line-up.json";
};

Folders& Run() {
  static Folders folders;
  return folders;
}

void ExpectInRange(int32_t number, const std::string& what) {
  if (number < 1 || number > LineUp::kLargestNumber) Fail(what + " " + std::to_string(number) + " was taken");
}

void ExpectSound(const LineUpHero& hero, const std::string& who) {
  ExpectInRange(hero.id, who + " id");
  ExpectInRange(hero.level, who + " level");
  ExpectInRange(hero.tier, who + " tier");
  for (const auto& item : hero.items) {
    ExpectInRange(item.id, who + " item id");
    ExpectInRange(item.level, who + " item level");
  }
}

bool SameHero(const LineUpHero& a, const LineUpHero& b) {
  if (a.id != b.id || a.level != b.level || a.tier != b.tier || a.items.size() != b.items.size())
    return false;
  for (size_t i = 0; i < a.items.size(); ++i)
    if (a.items[i].id != b.items[i].id || a.items[i].level != b.items[i].level) return false;
  return true;
}

bool Same(const LineUp& a, const LineUp& b) {
  if (!SameHero(a.main, b.main) || a.allies.size() != b.allies.size() || a.castle != b.castle) return false;
  for (size_t i = 0; i < a.allies.size(); ++i)
    if (!SameHero(a.allies[i], b.allies[i])) return false;
  return a.source == b.source;
}

// The line-up read by `read`, or its refusal's text.
template <class Read>
std::pair<std::optional<LineUp>, std::string> Outcome(Read read) {
  try {
    return {read(), ""};
  } catch (const LineUpError& e) {
    return {std::nullopt, e.what()};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Folders& folders = Run();
  const std::string text(stonewatch::fuzz::Text(data, size));
  const std::string source = folders.file.string();

  const auto [parsed, refusal] = Outcome([&] { return LineUp::Parse(text, source); });
  if (parsed) {
    ExpectSound(parsed->main, "the main hero's");
    for (const LineUpHero& ally : parsed->allies) ExpectSound(ally, "an ally's");
    if (parsed->allies.size() > 4) Fail("a line-up of " + std::to_string(parsed->allies.size()) + " allies");
    if (parsed->castle) ExpectInRange(*parsed->castle, "castle level");
    if (parsed->isNew || parsed->isSaved) Fail("a file was taken for a built-in line-up");
  } else if (refusal.rfind(source, 0) != 0) {
    Fail("a refusal that does not name the file: " + refusal);
  }

  stonewatch::fuzz::WriteFile(folders.file, text);
  const auto [loaded, loadRefusal] = Outcome([&] { return LineUp::Load(source); });
  if (text.size() > LineUp::kMaxFileBytes) {
    if (loaded) Fail("a file past the cap was read");
    return 0;
  }
  if (parsed.has_value() != loaded.has_value() || refusal != loadRefusal ||
      (parsed && !Same(*parsed, *loaded))) {
    Fail("the file reads differently from its text: \"" + refusal + "\" against \"" + loadRefusal + "\"");
  }
  return 0;
}

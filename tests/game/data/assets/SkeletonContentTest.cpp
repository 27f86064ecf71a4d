/*
 * Tests how a JSON list of skeleton kinds becomes engine skeleton data. Each fixture test writes
 * its own list into a temporary resource root and then calls SkeletonContent, either Load, which
 * only builds, or Register, which also puts the kinds into the static SkeletonDataRegistry. Good
 * lists are checked field by field; bad ones go through a parameterized test that compares the
 * file, the key and the message of the error. Since the resource root and the registry are shared
 * by the whole process, the fixture sets them up anew for each test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/io/Resources.h"
#include "game/data/assets/SkeletonContent.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace game::data {
namespace {

namespace fs = std::filesystem;

// Resource path as the loader takes it, relative to the root and without ".json"; WriteList adds
// the extension.
constexpr const char* kPath = "Skeletons/Test";

// Two kinds: one with a slot, two skins and events given out of order; one that keeps every default.
constexpr const char* kGoodList = R"({"listSkeleton": [
  {"name": "Imp", "shape": "Diamond", "color": "#c04040", "label": "Imp", "width": 0.9, "height": 1.1,
   "slots": [{"name": "weapon", "attachment": "fork"}],
   "skins": [
     {"name": "default", "attachments": [{"slot": "weapon", "name": "fork", "shape": "Triangle", "color": "gray", "label": "fork"}]},
     {"name": "red", "attachments": [{"slot": "weapon", "name": "fork", "color": "red", "label": "red fork"}]}],
   "animations": [
     {"name": "move", "duration": 0.8},
     {"name": "attack", "duration": 1.1, "events": [{"name": "shot", "time": 1.0, "intValue": 2, "stringValue": "thorn"},
                                                   {"name": "swing", "time": 0.2}]},
     {"name": "die", "duration": 1.0, "events": [{"name": "fall", "time": 1.0}, {"name": "start", "time": 0}]}]},
  {"name": "Bat", "width": 1.2, "height": 0.7, "animations": [{"name": "move", "duration": 0.6}]}
]})";

// Gives each test an empty resource folder and an empty registry, so a kind found by Find was
// registered by that same test.
class SkeletonContentTest : public stonewatch::test::GameTest {
 protected:
  // The folder is made in the initializer list, so it exists by the time the resource root is
  // pointed at it.
  SkeletonContentTest() : root_(stonewatch::test::MakeTempDir("skeleton-content")) {
    engine::Resources::SetRoot(root_);
    engine::SkeletonDataRegistry::Clear();
  }
  // The registry outlives the fixture, so it is cleared again for the tests that follow. The
  // error_code form of remove_all reports a failure instead of throwing, which matters because an
  // exception leaving a destructor would end the program.
  ~SkeletonContentTest() override {
    engine::SkeletonDataRegistry::Clear();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  void WriteList(const std::string& text) const {
    fs::create_directories(root_ / "Skeletons");
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // loader that runs next reads the complete file.
    std::ofstream(root_ / (std::string(kPath) + ".json")) << text;
  }

 private:
  fs::path root_;
};

TEST_F(SkeletonContentTest, RegistersEveryKindWithItsLookSlotsSkinsAndTimedAnimations) {
  WriteList(kGoodList);
  const auto kinds = SkeletonContent::Register(kPath);
  ASSERT_EQ(2u, kinds.size());

  const auto imp = engine::SkeletonDataRegistry::Find("Imp");
  ASSERT_NE(nullptr, imp);
  // Register returns the kinds in file order, and the registry hands out the very same object, not
  // an equal copy.
  EXPECT_EQ(kinds[0], imp);
  EXPECT_EQ(engine::SpriteShape::Diamond, imp->look.shape);
  // The colour text "#c04040" is read as three hexadecimal byte pairs: c0, 40 and 40.
  EXPECT_EQ(engine::Color::FromBytes(0xc0, 0x40, 0x40), imp->look.color);
  EXPECT_EQ("Imp", imp->look.label);
  EXPECT_FLOAT_EQ(0.9f, imp->width);
  EXPECT_FLOAT_EQ(1.1f, imp->height);

  ASSERT_EQ(1u, imp->slots().size());
  EXPECT_EQ("fork", imp->slots()[0].setupAttachment);
  // Attachments are found by slot index and name. "weapon" is the only slot, so its index is 0.
  const engine::Attachment* plain = imp->DefaultSkin()->GetAttachment(0, "fork");
  ASSERT_NE(nullptr, plain);
  EXPECT_EQ(engine::SpriteShape::Triangle, plain->sprite.shape);
  EXPECT_EQ("fork", plain->sprite.label);
  ASSERT_NE(nullptr, imp->FindSkin("red"));
  // The red skin uses the same slot and name as the default skin, "fork", with another look. Only
  // the label and colour tell which skin the attachment came from.
  const engine::Attachment* red = imp->FindSkin("red")->GetAttachment(0, "fork");
  ASSERT_NE(nullptr, red);
  EXPECT_EQ("red fork", red->sprite.label);
  EXPECT_EQ(engine::Color::Red(), red->sprite.color);

  const engine::SkeletonAnimationData* attack = imp->FindAnimation("attack");
  ASSERT_NE(nullptr, attack);
  EXPECT_FLOAT_EQ(1.1f, attack->duration);
  // Events come in time order whatever order the file gives them in; their values are kept.
  ASSERT_EQ(2u, attack->events.size());
  // The file lists "shot" at 1.0 before "swing" at 0.2, so finding "swing" first proves the
  // sorting.
  EXPECT_EQ("swing", attack->events[0].name);
  EXPECT_EQ("shot", attack->events[1].name);
  EXPECT_FLOAT_EQ(1.0f, attack->events[1].time);
  EXPECT_EQ(2, attack->events[1].intValue);
  EXPECT_EQ("thorn", attack->events[1].stringValue);
  // The two ends of an animation are inside it.
  const engine::SkeletonAnimationData* die = imp->FindAnimation("die");
  ASSERT_NE(nullptr, die);
  ASSERT_EQ(2u, die->events.size());
  // Times 0 and 1.0 are both accepted for a duration of 1.0. The file names "fall" first here too,
  // so the order is again the result of sorting.
  EXPECT_FLOAT_EQ(0.0f, die->events[0].time);
  EXPECT_FLOAT_EQ(1.0f, die->events[1].time);

  // Keys left out keep the record's defaults; the engine's empty default skin stands in.
  const auto bat = engine::SkeletonDataRegistry::Find("Bat");
  ASSERT_NE(nullptr, bat);
  EXPECT_EQ(engine::SpriteShape::RoundedRect, bat->look.shape);
  EXPECT_EQ(engine::Color::Parse("gray"), bat->look.color);
  EXPECT_EQ(0u, bat->DefaultSkin()->size());
  EXPECT_TRUE(bat->slots().empty());
  ASSERT_NE(nullptr, bat->FindAnimation("move"));
  EXPECT_FLOAT_EQ(0.6f, bat->FindAnimation("move")->duration);
}

TEST_F(SkeletonContentTest, LoadBuildsWithoutRegistering) {
  WriteList(kGoodList);
  EXPECT_EQ(2u, SkeletonContent::Load(kPath).size());
  // The fixture started with an empty registry, so a null here means that Load added nothing.
  EXPECT_EQ(nullptr, engine::SkeletonDataRegistry::Find("Imp"));
}

// The valid kind stands first on purpose: if kinds were registered one by one while reading,
// "Good" would already be in the registry when "Bad" throws.
TEST_F(SkeletonContentTest, AFileWithABadKindRegistersNone) {
  WriteList(R"({"listSkeleton": [
    {"name": "Good", "animations": [{"name": "move", "duration": 0.8}]},
    {"name": "Bad", "animations": [{"name": "move", "duration": -1}]}]})");
  EXPECT_THROW(SkeletonContent::Register(kPath), services::ContentError);
  EXPECT_EQ(nullptr, engine::SkeletonDataRegistry::Find("Good"));
}

TEST_F(SkeletonContentTest, AMissingFileIsReportedByItsPath) {
  // A try block is used instead of EXPECT_THROW because the path inside the exception is checked
  // as well. Reaching FAIL means nothing was thrown; an exception of another type leaves the body
  // and fails the test too.
  try {
    SkeletonContent::Load("Skeletons/None");
    FAIL() << "no error";
  } catch (const engine::ResourceNotFound& e) {
    EXPECT_EQ("Skeletons/None", e.path());
  }
}

// One faulty list together with the error it must cause. The fault text also becomes the name of
// the test case, so it has to be different in each row.
struct BadList {
  const char* fault;
  const char* text;
  const char* key;       // where the error points
  const char* mentions;  // what the message must name besides the key
};

// Adds the parameter to the existing fixture. WithParamInterface is used because
// SkeletonContentTest already brings in the gtest base class, which must not be inherited twice.
class SkeletonContentErrorTest : public SkeletonContentTest, public ::testing::WithParamInterface<BadList> {};

TEST_P(SkeletonContentErrorTest, FailsNamingTheFileAndTheEntry) {
  const BadList& bad = GetParam();
  WriteList(bad.text);
  try {
    SkeletonContent::Load(kPath);
    FAIL() << "no error for " << bad.fault;
  } catch (const services::ContentError& e) {
    // The error carries the path as it was passed to Load, without the root and without the
    // extension.
    EXPECT_EQ(kPath, e.file());
    EXPECT_EQ(bad.key, e.key());
    // The message is searched for a fragment only, so its wording may change as long as it still
    // names the kind, animation or value concerned. On failure the whole message is printed.
    EXPECT_NE(std::string::npos, std::string(e.what()).find(bad.mentions)) << e.what();
  }
}

// Each row pairs valid JSON with a broken content rule. Indexes in the expected keys count from
// zero, and a duplicate is reported at the later entry: with Imp, Bat, Imp the key is
// listSkeleton[2].name. An event must lie within its animation, so 1.2 fails against a duration of
// 1.1. A slot's setup attachment must be in the default skin; having "fork" in the red skin alone
// is not enough, and the error points at the slot.
INSTANTIATE_TEST_SUITE_P(
    BadLists, SkeletonContentErrorTest,
    ::testing::Values(
        BadList{"negative duration",
                R"({"listSkeleton": [{"name": "Imp", "animations": [{"name": "move", "duration": 0.8},
                   {"name": "attack", "duration": -0.5}]}]})",
                "listSkeleton[0].animations[1].duration", "skeleton \"Imp\": animation \"attack\""},
        BadList{"event after the end",
                R"({"listSkeleton": [{"name": "Imp", "animations": [{"name": "attack", "duration": 1.1,
                   "events": [{"name": "swing", "time": 0.2}, {"name": "shot", "time": 1.2}]}]}]})",
                "listSkeleton[0].animations[0].events[1].time", "event \"shot\""},
        BadList{"event before the start",
                R"({"listSkeleton": [{"name": "Imp", "animations": [{"name": "attack", "duration": 1.1,
                   "events": [{"name": "shot", "time": -0.1}]}]}]})",
                "listSkeleton[0].animations[0].events[0].time", "skeleton \"Imp\""},
        BadList{"unknown shape", R"({"listSkeleton": [{"name": "Imp", "shape": "Hexagon"}]})",
                "listSkeleton[0].shape", "\"Hexagon\""},
        BadList{"unknown colour", R"({"listSkeleton": [{"name": "Imp", "color": "#12"}]})",
                "listSkeleton[0].color", "\"#12\""},
        BadList{"unknown shape of an attachment",
                R"({"listSkeleton": [{"name": "Imp", "slots": [{"name": "weapon"}],
                   "skins": [{"name": "default", "attachments": [{"slot": "weapon", "name": "fork", "shape": "Blob"}]}]}]})",
                "listSkeleton[0].skins[0].attachments[0].shape", "skeleton \"Imp\""},
        BadList{"duplicate kind", R"({"listSkeleton": [{"name": "Imp"}, {"name": "Bat"}, {"name": "Imp"}]})",
                "listSkeleton[2].name", "skeleton \"Imp\""},
        BadList{"duplicate animation",
                R"({"listSkeleton": [{"name": "Imp", "animations": [{"name": "move", "duration": 0.8},
                   {"name": "move", "duration": 0.6}]}]})",
                "listSkeleton[0].animations[1].name", "\"move\""},
        BadList{"duplicate skin",
                R"({"listSkeleton": [{"name": "Imp", "skins": [{"name": "default"}, {"name": "default"}]}]})",
                "listSkeleton[0].skins[1].name", "skeleton \"Imp\""},
        BadList{"duplicate slot",
                R"({"listSkeleton": [{"name": "Imp", "slots": [{"name": "weapon"}, {"name": "weapon"}]}]})",
                "listSkeleton[0].slots[1].name", "skeleton \"Imp\""},
        BadList{"attachment of a slot the kind lacks",
                R"({"listSkeleton": [{"name": "Imp", "slots": [{"name": "weapon"}],
                   "skins": [{"name": "red", "attachments": [{"slot": "hat", "name": "cap"}]}]}]})",
                "listSkeleton[0].skins[0].attachments[0].slot", "\"hat\""},
        BadList{"setup attachment the default skin lacks",
                R"({"listSkeleton": [{"name": "Imp", "slots": [{"name": "weapon", "attachment": "fork"}],
                   "skins": [{"name": "red", "attachments": [{"slot": "weapon", "name": "fork"}]}]}]})",
                "listSkeleton[0].slots[0].attachment", "\"fork\""},
        // A figure without size is never seen on screen, so its enemy could never be hit.
        BadList{"figure without width", R"({"listSkeleton": [{"name": "Imp", "width": 0}]})",
                "listSkeleton[0].width", "skeleton \"Imp\""},
        BadList{"figure without height", R"({"listSkeleton": [{"name": "Imp", "height": -1}]})",
                "listSkeleton[0].height", "skeleton \"Imp\""},
        BadList{"kind without a name", R"({"listSkeleton": [{"name": "Imp"}, {"width": 1}]})",
                "listSkeleton[1].name", "without a name"},
        BadList{"misspelt key",
                R"({"listSkeleton": [{"name": "Imp", "animations": [{"name": "move", "durration": 1}]}]})",
                "listSkeleton[0].animations[0].durration", "unknown key"}),
    [](const ::testing::TestParamInfo<BadList>& info) {
      // Test names may hold only letters, digits and underscores, so other characters are
      // replaced: "negative duration" becomes "negative_duration".
      std::string name;
      for (const char* c = info.param.fault; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      // gtest refuses two equal names within a suite, so faults that differ only in punctuation
      // would clash here.
      return name;
    });

TEST(SkeletonContentShapes, EveryShapeHasItsName) {
  EXPECT_EQ(engine::SpriteShape::Rect, SkeletonContent::ShapeByName("Rect"));
  EXPECT_EQ(engine::SpriteShape::RoundedRect, SkeletonContent::ShapeByName("RoundedRect"));
  EXPECT_EQ(engine::SpriteShape::Circle, SkeletonContent::ShapeByName("Circle"));
  EXPECT_EQ(engine::SpriteShape::Diamond, SkeletonContent::ShapeByName("Diamond"));
  EXPECT_EQ(engine::SpriteShape::Triangle, SkeletonContent::ShapeByName("Triangle"));
  EXPECT_EQ(engine::SpriteShape::Star, SkeletonContent::ShapeByName("Star"));
  // Names are matched with their case, so "circle" is not "Circle". An unknown name gives an empty
  // optional instead of an exception, which leaves reporting it to the caller.
  EXPECT_FALSE(SkeletonContent::ShapeByName("circle").has_value());
  EXPECT_FALSE(SkeletonContent::ShapeByName("").has_value());
}

}  // namespace
}  // namespace game::data

/*
 * Checks the text, random, date, resource, scene and log helpers in services against fixed
 * expectations. The formatting tests run tables of inputs through one loop, while the random tests
 * replay a seeded generator to predict each result. Number culture, generator, device, sprite
 * sheets, language table and log switch are shared by the whole process, so tests that rely on one
 * of them set it up first, and several put it back afterwards. Tests that create game objects hold
 * a TestHost and call Flush when they need end-of-frame destruction to happen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Random.h"
#include "engine/render/Color.h"
#include "engine/test/TestHost.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SpriteSheets.h"
#include "platform/DeviceDouble.h"

namespace game::shell {
namespace {

// Selects the formatter for a table row, so one table can show how the same amount reads in each:
// 49999 is "49,999" as GameMoney but "50K" as RandomNumber.
enum class Format { Number, Money, GameMoney, RandomNumber };

struct AmountCase {
  Format format;
  double amount;
  const char* text;
};

// The switch returns for each of the four enumerators. The empty string after it covers a value
// outside the enum and gives the function a return on that path.
std::string Apply(Format format, double amount) {
  switch (format) {
    case Format::Number:
      return services::MPHelper::FormatNumber(amount);
    case Format::Money:
      return services::MPHelper::FormatMoney(amount);
    case Format::GameMoney:
      return services::MPHelper::FormatGameMoney(amount);
    case Format::RandomNumber:
      return services::MPHelper::FormatRandomNumber(amount);
  }
  return {};
}

TEST(MPHelperTest, AmountTextsAcrossTheirThresholds) {
  // The unit is chosen from the raw amount and rounding comes after, so 999500 stays in thousands
  // and reads "1,000K", and 999999999 reads "1000M". Thousands are whole numbers with a group
  // separator; millions and billions keep up to two decimals, drop trailing zeros and are not
  // grouped. Halves round away from zero: 1005000 is 1.005 million and gives "1.01M", 2.5 gives
  // "3", -0.5 gives "-1". Negative amounts are written out in full, and -0.4 loses its sign with
  // its digits. Abbreviation starts at 50000 for GameMoney, 10000 for RandomNumber and 1000000 for
  // Number.
  const AmountCase cases[] = {
      {Format::GameMoney, 0, "0"},
      {Format::GameMoney, 999, "999"},
      {Format::GameMoney, 49999, "49,999"},
      {Format::GameMoney, 50000, "50K"},
      {Format::GameMoney, 123456, "123K"},
      {Format::GameMoney, 999499, "999K"},
      {Format::GameMoney, 999500, "1,000K"},
      {Format::GameMoney, 999999, "1,000K"},
      {Format::GameMoney, 1000000, "1M"},
      {Format::GameMoney, 1234567, "1.23M"},
      {Format::GameMoney, 1500000, "1.5M"},
      {Format::GameMoney, 999999999, "1000M"},
      {Format::GameMoney, 2000000000, "2B"},
      {Format::GameMoney, -60000, "-60,000"},
      {Format::GameMoney, -2500000, "-2,500,000"},
      {Format::RandomNumber, 9999, "9,999"},
      {Format::RandomNumber, 10000, "10K"},
      {Format::RandomNumber, 12345, "12K"},
      {Format::RandomNumber, 49999, "50K"},
      {Format::RandomNumber, 999500, "1,000K"},
      {Format::RandomNumber, 1234567, "1.23M"},
      {Format::RandomNumber, 3000000000.0, "3B"},
      {Format::RandomNumber, -12345, "-12,345"},
      {Format::Number, 0, "0"},
      {Format::Number, 12345, "12,345"},
      {Format::Number, 999999, "999,999"},
      {Format::Number, 1000000, "1M"},
      {Format::Number, 1005000, "1.01M"},
      {Format::Number, 1004999, "1M"},
      {Format::Number, 1500000, "1.5M"},
      {Format::Number, 1234567, "1.23M"},
      {Format::Number, 999999999, "1000M"},
      {Format::Number, 1000000000, "1B"},
      {Format::Number, 1234567890123.0, "1234.57B"},
      {Format::Number, -2500000, "-2,500,000"},
      {Format::Number, -1, "-1"},
      {Format::Number, 0.5, "1"},
      {Format::Number, 2.5, "3"},
      {Format::Number, -0.5, "-1"},
      {Format::Number, -0.4, "0"},
      {Format::Money, 1500000, "1.5M"},
      {Format::Money, 999999, "999,999"},
  };
  for (const AmountCase& c : cases) {
    // A scoped enum has no stream output, hence the cast: a failing GameMoney row reports itself
    // as format 2.
    EXPECT_EQ(c.text, Apply(c.format, c.amount))
        << "format " << static_cast<int>(c.format) << ", amount " << c.amount;
  }
}

TEST(MPHelperTest, NumberTextsFollowTheCulture) {
  // The three strings are the group separator, the decimal separator and the minus sign. Grouping
  // applies to the thousands form too, so 999500 becomes "1.000K", while 1234567 uses the decimal
  // one in "1,23M".
  services::MPHelper::SetCulture(services::NumberCulture{".", ",", "-"});
  EXPECT_EQ("49.999", services::MPHelper::FormatGameMoney(49999));
  EXPECT_EQ("1.000K", services::MPHelper::FormatGameMoney(999500));
  EXPECT_EQ("1,23M", services::MPHelper::FormatNumber(1234567));
  EXPECT_EQ("-2.500.000", services::MPHelper::FormatNumber(-2500000));
  // The culture is static state, so the default must return before other tests format numbers; the
  // last check shows that it took effect.
  services::MPHelper::SetCulture(services::NumberCulture{});
  EXPECT_EQ("1.23M", services::MPHelper::FormatNumber(1234567));
}

struct CountdownCase {
  int seconds;
  const char* countdown;
  const char* minutes;
};

TEST(MPHelperTest, CountdownAndMinuteTextsAcrossTheirThresholds) {
  // Hours appear from 3600 seconds and are not wrapped at a day, so 90000 gives "25:00:00". For
  // 7384 the split is 2 * 3600 + 3 * 60 + 4, hence "02:03:04", and 7384 / 60 gives 123 whole
  // minutes. Below zero the value stays plain seconds padded to two digits, and minutes are cut
  // towards zero: -65 gives -1 and -5 gives 0.
  const CountdownCase cases[] = {
      {-65, "-65", "-1 Minutes"},
      {-5, "-05", "0 Minutes"},
      {0, "00", "0 Minutes"},
      {7, "07", "0 Minutes"},
      {59, "59", "0 Minutes"},
      {60, "01:00", "1 Minutes"},
      {65, "01:05", "1 Minutes"},
      {150, "02:30", "2 Minutes"},
      {3599, "59:59", "59 Minutes"},
      {3600, "01:00:00", "60 Minutes"},
      {7384, "02:03:04", "123 Minutes"},
      {86399, "23:59:59", "1439 Minutes"},
      {86400, "24:00:00", "1440 Minutes"},
      {90000, "25:00:00", "1500 Minutes"},
      {360000, "100:00:00", "6000 Minutes"},
  };
  for (const CountdownCase& c : cases) {
    EXPECT_EQ(c.countdown, services::MPHelper::ForMatTimeCounter(c.seconds)) << c.seconds;
    EXPECT_EQ(c.minutes, services::MPHelper::FormatMinutes(c.seconds)) << c.seconds;
  }
}

TEST(MPHelperTest, NumberedPlaceholdersAreFilledInOnePass) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* filled;
  };
  const Case cases[] = {
      {"Level {0} - Plays {1}/{2}", {"3", "0", "10"}, "Level 3 - Plays 0/10"},
      {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
      // An argument that reads like a placeholder is not filled again.
      {"{0} and {1}", {"{1}", "x"}, "{1} and x"},
      // A number without an argument, and braces that hold no number, stay as written.
      {"{0} {5} {} {x}", {"a"}, "a {5} {} {x}"},
  };
  for (const Case& c : cases) EXPECT_EQ(services::MPHelper::FormatArgs(c.text, c.args), c.filled) << c.text;
  // This overload takes the arguments directly instead of in a vector.
  EXPECT_EQ(services::MPHelper::FormatArgs("{0}/{1}", "4", "7"), "4/7");
}

}  // namespace
}  // namespace game::shell

namespace game::shell {
namespace {

TEST(MPHelperTest, RandomDecisionsUseOneDrawOfTheSharedGenerator) {
  const float probabilities[] = {0.0f, 0.25f, 0.5f, 0.75f};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    for (float p : probabilities) {
      // Seeding twice with the same number replays the same sequence. The first run works out the
      // expected answers from the raw generator, the second lets the helper take the first draw.
      engine::Random::InitState(seed);
      const bool expectedPercent = engine::Random::value() <= p;
      const bool nextAfterOneDraw = engine::Random::value() <= 0.5f;
      engine::Random::InitState(seed);
      EXPECT_EQ(expectedPercent, services::MPHelper::RandomPercent(p));
      // This draw matches the prediction if RandomPercent consumed exactly one value. With none or
      // two consumed, the sequence would be out of step, and some of the 160 seed and probability
      // pairs would be expected to disagree.
      EXPECT_EQ(nextAfterOneDraw, engine::Random::value() <= 0.5f);

      engine::Random::InitState(seed);
      // GetDecision works on a scale of 0 to 100 instead of 0 to 1, so 0.25 is passed as 25.
      const bool expectedDecision = engine::Random::Range(0.0f, 100.0f) <= p * 100.0f;
      engine::Random::InitState(seed);
      EXPECT_EQ(expectedDecision, services::MPHelper::GetDecision(p * 100.0f));
    }
  }
  // The bounds are certain whatever is drawn: a draw is at most 1 (or 100), so the full chance
  // succeeds, and it is at least 0, so a negative chance fails. A chance of exactly 0 is left out
  // because the comparison is "less than or equal" and a draw of 0 would pass.
  engine::Random::InitState(3);
  for (int i = 0; i < 500; ++i) {
    EXPECT_TRUE(services::MPHelper::RandomPercent(1.0f));
    EXPECT_FALSE(services::MPHelper::RandomPercent(-0.01f));
    EXPECT_TRUE(services::MPHelper::GetDecision(100.0f));
    EXPECT_FALSE(services::MPHelper::GetDecision(-1.0f));
  }
}

TEST(MPHelperTest, ShuffleMeReachesEveryOrderAndKeepsTheElements) {
  // The fixed seed makes the counts below repeatable from run to run.
  engine::Random::InitState(11);
  int swapped = 0;
  for (int i = 0; i < 1000; ++i) {
    std::vector<int> pair{1, 2};
    services::ShufferList::ShuffleMe(pair);
    if (pair[0] == 2) ++swapped;
  }
  // An even shuffle swaps about 500 of the 1000 pairs; the wide margin tolerates chance but
  // catches a shuffle that favours one order.
  EXPECT_GT(swapped, 400);
  EXPECT_LT(swapped, 600);

  std::set<std::vector<int>> orders;
  for (int i = 0; i < 600; ++i) {
    std::vector<int> three{1, 2, 3};
    services::ShufferList::ShuffleMe(three);
    orders.insert(three);
  }
  // Three elements have 3 * 2 * 1 = 6 orders, and 600 tries give about 100 for each. The set
  // ignores repeats, so a smaller size means an order was not reached, and a larger one means the
  // elements themselves changed.
  EXPECT_EQ(6u, orders.size());

  // Lists of zero and one element have nothing to swap and must come back as they were.
  std::vector<std::string> none;
  services::ShufferList::ShuffleMe(none);
  EXPECT_TRUE(none.empty());
  std::vector<std::string> one{"a"};
  services::ShufferList::ShuffleMe(one);
  EXPECT_EQ(std::vector<std::string>{"a"}, one);
}

TEST(MPHelperTest, RemoveRedundantResourceLinkGivesTheLoadKey) {
  EXPECT_EQ("Icons/a",
            services::StringExtensions::RemoveRedundantResourceLink("Assets/Resources/Icons/a.png"));
  EXPECT_EQ("Popups/PopupWin", services::StringExtensions::RemoveRedundantResourceLink(
                                   "Assets/Resources/Popups/PopupWin.prefab"));
  // The extension is removed wherever it occurs, not just at the end of the path.
  EXPECT_EQ("x/y", services::StringExtensions::RemoveRedundantResourceLink("x.png/y.png"));
  // A path that is already a load key passes through unchanged, so callers may clean it twice.
  EXPECT_EQ("Icons/a", services::StringExtensions::RemoveRedundantResourceLink("Icons/a"));
}

TEST(MPHelperTest, ToDateParsesExactlyTheGivenFormat) {
  using namespace std::chrono;
  // The expected values are local times, which carry no time zone, so the result does not depend
  // on where the test runs.
  EXPECT_EQ(local_days{2026y / 12 / 27}, services::StringExtensions::ToDate("12/27/2026", "MM/dd/yyyy"));
  EXPECT_EQ(local_days{2024y / 2 / 29} + 13h + 5min + 9s,
            services::StringExtensions::ToDate("02/29/2024 13:05:09", "MM/dd/yyyy HH:mm:ss"));
  // Single-letter fields accept one digit, and the PM marker adds twelve hours: 9:30 becomes
  // 21:30.
  EXPECT_EQ(local_days{2026y / 1 / 5} + 21h + 30min,
            services::StringExtensions::ToDate("1/5/2026 9:30:00 PM", "M/d/yyyy h:mm:ss tt"));
  // Quoted text in the format is matched literally, and time fields the format lacks count as
  // zero.
  EXPECT_EQ(local_days{2026y / 1 / 5},
            services::StringExtensions::ToDate("2026-01-05T00", "yyyy-MM-dd'T'HH"));

  // Each row breaks one rule: a two-digit field needs two digits, the day must exist in its month,
  // nothing may follow the matched text, separators must agree, a four-digit year needs four
  // digits, and hour 24 is out of range. The MMM field does not accept "12".
  const char* bad[][2] = {
      {"1/05/2026", "MM/dd/yyyy"},   {"02/30/2026", "MM/dd/yyyy"},
      {"13/01/2026", "MM/dd/yyyy"},  {"12/27/2026 ", "MM/dd/yyyy"},
      {"12-27-2026", "MM/dd/yyyy"},  {"", "MM/dd/yyyy"},
      {"12/27/26", "MM/dd/yyyy"},    {"12/27/2026 24:00:00", "MM/dd/yyyy HH:mm:ss"},
      {"12/27/2026", "MMM/dd/yyyy"},
  };
  for (const auto& b : bad) {
    EXPECT_THROW(services::StringExtensions::ToDate(b[0], b[1]), services::DateFormatError)
        << b[0] << " as " << b[1];
  }
}

}  // namespace
}  // namespace game::shell

namespace game::shell {
namespace {

TEST(MPHelperTest, CheckInternetAvailFollowsTheDevicesReachability) {
  auto device = std::make_unique<platform::DeviceDouble>();
  // The plain pointer has to be taken before the move, which leaves device empty. It lets the test
  // change the reachability after ownership has been handed over.
  platform::DeviceDouble* double_ = device.get();
  platform::Device::Set(std::move(device));
  double_->reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  EXPECT_TRUE(services::MPHelper::checkInternetAvail());
  double_->reachability = platform::NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_TRUE(services::MPHelper::checkInternetAvail());
  double_->reachability = platform::NetworkReachability::NotReachable;
  EXPECT_FALSE(services::MPHelper::checkInternetAvail());
  // Takes the double out again so that later tests do not see it; double_ must not be used from
  // here on.
  platform::Device::Set(nullptr);
}

}  // namespace
}  // namespace game::shell

namespace game::shell {
namespace {

TEST(MPHelperTest, ClearChildsDestroysTheChildrenAtTheEndOfTheFrame) {
  engine::TestHost host;
  engine::GameObject* list = engine::GameObject::Create("List");
  engine::GameObject::Create("Row1", list->transform());
  engine::GameObject::Create("Row2", list->transform());
  // The label hangs under Row1, the first child, to show that destruction reaches deeper than the
  // direct children.
  engine::GameObject* grandChild = engine::GameObject::Create("Label", list->transform()->GetChild(0));
  // The reference turns false once its object is destroyed, which a raw pointer could not tell.
  engine::ObjectRef<engine::GameObject> label(grandChild);

  services::TransformExtensions::ClearChilds(list->transform());
  EXPECT_EQ(2, list->transform()->childCount());  // still present until the frame ends
  host.Flush();
  EXPECT_EQ(0, list->transform()->childCount());
  EXPECT_FALSE(label);
  EXPECT_NE(nullptr, host.Find("List"));
  // A null transform is accepted and does nothing.
  services::TransformExtensions::ClearChilds(nullptr);
}

TEST(MPHelperTest, SetActiveIgnoresAnAbsentObject) {
  engine::TestHost host;
  engine::GameObject* popup = engine::GameObject::Create("Popup");
  services::ApplicationHelper::SetActive(popup, false);
  EXPECT_FALSE(popup->activeSelf());
  services::ApplicationHelper::SetActive(popup, true);
  EXPECT_TRUE(popup->activeSelf());
  // Passing null must simply return, so callers need no check of their own.
  services::ApplicationHelper::SetActive(nullptr, true);
}

}  // namespace
}  // namespace game::shell

namespace game::shell {
namespace {

TEST(MPHelperTest, SkillImagesComeFromTheNamedPictureOfTheCleanedSheet) {
  // The sheet registry is static, so it is emptied before and after to keep pictures from leaking
  // between tests.
  services::SpriteSheets::Clear();
  engine::Sprite slash = engine::Sprite::Make(engine::SpriteShape::Circle, engine::Color::White(), "S");
  slash.name = "skill_slash";
  engine::Sprite upper = slash;
  upper.name = "Skill_Slash";
  upper.label = "U";
  // The differently cased name is registered first on purpose: a lookup that ignored case would
  // meet it first and return label "U" for "skill_slash".
  services::SpriteSheets::Register("Icons/Skills", {upper, slash});
  services::SpriteSheets::Register("Icons/Empty", {});

  const auto found =
      services::MPHelper::LoadSkillImage("Assets/Resources/Icons/Skills.png+skill_slash+ignored");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ("S", found->label);  // exact, case-sensitive name
  EXPECT_EQ("U", services::MPHelper::LoadSkillImage("Icons/Skills+Skill_Slash")->label);
  // These four lookups yield an empty optional instead of failing: no picture name, an unknown
  // name, a sheet without pictures and a sheet that was not registered.
  EXPECT_FALSE(services::MPHelper::LoadSkillImage("Icons/Skills").has_value());  // no "+"
  EXPECT_FALSE(services::MPHelper::LoadSkillImage("Icons/Skills+skill_missing").has_value());
  EXPECT_FALSE(services::MPHelper::LoadSkillImage("Icons/Empty+skill_slash").has_value());
  EXPECT_FALSE(services::MPHelper::LoadSkillImage("Icons/Unknown+skill_slash").has_value());
  services::SpriteSheets::Clear();
}

}  // namespace
}  // namespace game::shell

namespace game::shell {
namespace {

/// Puts the log back the way it was when a test switched it.
class LogSwitch {
 public:
  // The old state is read in the initializer, before the body changes the switch; the other way
  // round, the destructor would restore the new value.
  explicit LogSwitch(bool enabled) : before_(engine::Log::IsEnabled()) { engine::Log::SetEnabled(enabled); }
  ~LogSwitch() { engine::Log::SetEnabled(before_); }
  // A copy would restore the state a second time, possibly after someone else had changed it, so
  // copying is ruled out.
  LogSwitch(const LogSwitch&) = delete;
  LogSwitch& operator=(const LogSwitch&) = delete;

 private:
  bool before_;
};

TEST(MPHelperTest, DebugLogLinesReachStderrOnlyWhileTheLogIsOn) {
  {
    // The block limits the switch to this half. The capture also has to be collected before the
    // next one starts, because gtest allows one stderr capture at a time.
    LogSwitch on(true);
    testing::internal::CaptureStderr();
    services::MPHelper::DebugLog("zoneID: 3");
    services::SMDebug::Log("a hook line");
    // The colour leaves no trace in the stderr text: the line comes out like the untinted one.
    services::SMDebug::Log("a tinted hook line", engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ("zoneID: 3\na hook line\na tinted hook line\n", testing::internal::GetCapturedStderr());
  }
  {
    LogSwitch off(false);
    testing::internal::CaptureStderr();
    services::MPHelper::DebugLog("zoneID: 3");
    services::SMDebug::Log("a hook line");
    services::SMDebug::Log("a tinted hook line", engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
  }
}

TEST(MPHelperTest, ErrorLinesReachStderrWhileTheLogIsOff) {
  LogSwitch off(false);
  testing::internal::CaptureStderr();
  engine::Log::Error("HomeController::ShowTab: no tab 9");
  // A text the language table lacks is a missing content entry: told even with the log off.
  const std::string shown = services::Lang::getInstance()->getString("no_such_text_key");
  const std::string log = testing::internal::GetCapturedStderr();
  // Drops the language instance this test used, so the next user starts with a new one.
  services::Lang::ResetInstance();
  EXPECT_EQ("no_such_text_key", shown);
  EXPECT_EQ("HomeController::ShowTab: no tab 9\nThe specified string does not exist: no_such_text_key\n",
            log);
}

}  // namespace
}  // namespace game::shell

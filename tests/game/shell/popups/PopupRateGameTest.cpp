/*
 * Tests how a chosen star becomes lit stars and a coloured message, what rating or postponing
 * stores in the preferences, and which store page opens. The fixture builds the popup by hand with
 * a device double and its own texts, while the last case opens it from its template and clicks it.
 * Star choices count from zero, so 4 means five stars. The store address and app id come from
 * environment variables, which the tests change for one scope at a time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/services/Lang.h"
#include "game/shell/popups/PopupRateGame.h"
#include "platform/DeviceDouble.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

/// Sets an environment variable for one scope and puts the old value back.
class ScopedSetting {
 public:
  // A null `value` removes the variable for the scope. `name` is kept as a pointer, so the string
  // must outlive this object.
  ScopedSetting(const char* name, const char* value) : name_(name) {
    // Copied into a string before the change, because `setenv` may invalidate the pointer that
    // `getenv` returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedSetting() {
    // The optional keeps a variable that was absent apart from one that was set but empty, so an
    // absent one is removed again.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

/// The prefs file as a new run reads it.
int StoredInt(const char* key) {
  // Pending writes must finish before the reload; otherwise the reload could read the file as it
  // was before the action under test.
  engine::PlayerPrefs::WaitForWrites();
  engine::PlayerPrefs::Reload();
  return engine::PlayerPrefs::GetInt(key);
}

class PopupRateGameTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    auto device = std::make_unique<platform::DeviceDouble>();
    // The device takes ownership below, so the pointer for reading `openedURLs` is taken first.
    device_ = device.get();
    platform::Device::Set(std::move(device));
    auto& texts = services::Lang::getInstance()->languageData;
    // {0} and {1} mark where the colour tag opens and closes: "{0}Glad{1}" becomes
    // "<color="orange">Glad</color>" for four stars.
    texts["rate_msg_1"] = "Sorry! {0}What went wrong{1}?";
    texts["rate_msg_2"] = "Thanks! {0}Do better{1}.";
    texts["rate_msg_3"] = "{0}Glad{1} you like it.";
    texts["rate_msg_4"] = "Please {0}rate us{1}!";
    texts["rates"] = "Rate";
    texts["later"] = "Later";
    // The popup on its own, without the popup component, so rating touches only what it owns.
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    engine::GameObject* object = engine::GameObject::Create("Rate", canvas->transform());
    rate_ = object->AddComponent<PopupRateGame>();
    // The order matters: index 0 is the lit sprite and index 1 the unlit one, as the popup reads
    // them.
    rate_->sprStar = {engine::Sprite::Make(engine::SpriteShape::Star, engine::Color::Yellow(), "lit"),
                      engine::Sprite::Make(engine::SpriteShape::Star, engine::Color::Gray(), "unlit")};
    for (size_t i = 0; i < rate_->imgStar.size(); ++i) {
      rate_->imgStar[i] = engine::ui::UIFactory::CreateImage("Star" + std::to_string(i), object->transform(),
                                                             {}, {100, 100}, engine::Color::White());
    }
    rate_->lblAllert =
        engine::ui::UIFactory::CreateText("Message", object->transform(), "", 40, {}, {800, 100});
    host_.Step();
  }

  // Draws the row as text, a star for each lit image, so choice 2 reads "***..".
  std::string Stars() const {
    std::string stars;
    for (const auto& image : rate_->imgStar) stars += image->sprite->name == "lit" ? '*' : '.';
    return stars;
  }

  engine::TestHost host_;
  platform::DeviceDouble* device_ = nullptr;
  PopupRateGame* rate_ = nullptr;
};

TEST_F(PopupRateGameTest, StarChoiceLightsStarsAndColoursItsMessage) {
  struct Case {
    int star;
    std::string stars;
    std::string message;
  };
  // Five stars come first so that the next choice, 0, has to turn four stars off again; the later
  // rows then light them one by one.
  const std::vector<Case> cases = {
      {4, "*****", "Please <color=\"green\">rate us</color>!"},
      {0, "*....", "Sorry! <color=\"red\">What went wrong</color>?"},
      {1, "**...", "Sorry! <color=\"red\">What went wrong</color>?"},  // same key as one star
      {2, "***..", "Thanks! <color=\"red\">Do better</color>."},
      {3, "****.", "<color=\"orange\">Glad</color> you like it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.star);
    rate_->SelectStar(c.star);
    EXPECT_EQ(Stars(), c.stars);
    EXPECT_EQ(rate_->lblAllert->text, c.message);
    EXPECT_EQ(rate_->curStar, c.star);
  }
  // Both ends of the range are tried: 5 is one past the last star. A rejected choice must leave
  // `curStar` at 3, the value from the last row above.
  EXPECT_THROW(rate_->SelectStar(5), std::out_of_range);
  EXPECT_THROW(rate_->SelectStar(-1), std::out_of_range);
  EXPECT_EQ(rate_->curStar, 3);
}

TEST_F(PopupRateGameTest, RatingUntouchedCountsAsFiveStarsAndOpensTheStorePage) {
  // Both variables are removed so that a value in the environment of the test run cannot change
  // the expected address.
  ScopedSetting store(PopupRateGame::kStoreAddressSetting, nullptr);
  ScopedSetting app(PopupRateGame::kAppIdSetting, nullptr);
  // No star has been selected, so this is the starting choice.
  EXPECT_EQ(rate_->curStar, 4);
  rate_->RateAction();
  EXPECT_EQ(device_->openedURLs,
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=tavrel.linesorve"});
  EXPECT_EQ(StoredInt("isShowRating"), 1);
  EXPECT_EQ(StoredInt("Show_later"), 0);
}

TEST_F(PopupRateGameTest, FourStarsThanksWithoutTheStorePage) {
  // Choice 3 is four stars, the highest that does not open the store page.
  rate_->SelectStar(3);
  EXPECT_NE(rate_->lblAllert->text.find("<color=\"orange\">"), std::string::npos);
  rate_->RateAction();
  EXPECT_TRUE(device_->openedURLs.empty());
  EXPECT_EQ(StoredInt("isShowRating"), 1);
}

TEST_F(PopupRateGameTest, StorePageComesFromTheSettings) {
  struct Case {
    const char* store;
    const char* app;
    std::string address;
  };
  // The app id is appended directly to the store address with no separator added, so an address
  // has to end where the id belongs. In the last row the id is unset and the default one is used.
  const std::vector<Case> cases = {
      {"market://details?id=", "com.example.castle", "market://details?id=com.example.castle"},
      {"", "", "https://play.google.com/store/apps/details?id=tavrel.linesorve"},
      {"https://store.example/app/", nullptr, "https://store.example/app/tavrel.linesorve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Both settings end with each pass of the loop, so one row's values do not reach the next.
    ScopedSetting store(PopupRateGame::kStoreAddressSetting, c.store);
    ScopedSetting app(PopupRateGame::kAppIdSetting, c.app);
    // The double gathers addresses over the whole test, so each row starts from an empty list.
    device_->openedURLs.clear();
    rate_->SelectStar(4);
    rate_->RateAction();
    EXPECT_EQ(device_->openedURLs, std::vector<std::string>{c.address});
  }
}

TEST_F(PopupRateGameTest, LaterStoresTheChoiceAndLeavesThePopupOpen) {
  rate_->LaterAction();
  EXPECT_EQ(StoredInt("Show_later"), 1);
  EXPECT_EQ(StoredInt("isShowRating"), 0);
  EXPECT_TRUE(rate_->gameObject()->activeSelf());
  EXPECT_TRUE(device_->openedURLs.empty());
}

TEST_F(PopupRateGameTest, ButtonCaptionsAreSetEachTimeThePopupShows) {
  rate_->langRate = engine::ui::UIFactory::CreateText("RateLabel", rate_->transform(), "", 40, {}, {300, 80});
  // The popup has been active since `SetUp`, so it must be hidden and shown again for its captions
  // to be written to the new label. The same toggle later picks up the changed language text.
  rate_->gameObject()->SetActive(false);
  rate_->gameObject()->SetActive(true);
  EXPECT_EQ(rate_->langRate->text, "Rate");  // the later label is absent: skipped
  services::Lang::getInstance()->languageData["rates"] = "Avaliar";
  rate_->gameObject()->SetActive(false);
  rate_->gameObject()->SetActive(true);
  EXPECT_EQ(rate_->langRate->text, "Avaliar");
}

TEST_F(PopupRateGameTest, TemplateStarsAnswerClicks) {
  PopupRateGame::RegisterTemplate();
  // A canvas with its own name keeps the paths below away from the popup that the fixture built.
  engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("RateCanvas", 5);
  engine::GameObject* popup =
      engine::ui::PopupRegistry::Open(PopupRateGame::kTemplateName, canvas->transform());
  host_.Step();
  EXPECT_EQ(host_.TextOf("RateCanvas/PopupRate/ButtonRate"), "Rate");
  EXPECT_EQ(host_.TextOf("RateCanvas/PopupRate/ButtonLater"), "Later");
  EXPECT_TRUE(host_.Click("RateCanvas/PopupRate/Star1"));
  auto* rate = popup->GetComponent<PopupRateGame>();
  EXPECT_EQ(rate->curStar, 1);
  EXPECT_EQ(host_.TextOf("RateCanvas/PopupRate/Message"), "Sorry! <color=\"red\">What went wrong</color>?");
  // Choice 1 lights indexes 0 and 1, so these two checks sit on either side of the border between
  // lit and unlit.
  EXPECT_EQ(rate->imgStar[1]->sprite, rate->sprStar[0]);
  EXPECT_EQ(rate->imgStar[2]->sprite, rate->sprStar[1]);
}

}  // namespace
}  // namespace game::shell

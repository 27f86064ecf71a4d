/*
 * Checks the app-wide popups one by one: the alert, the video loading alert, the confirm dialog
 * and the reward counter. The fixture loads a small word table, registers the app's templates and
 * creates a canvas, and tests then open a popup by name and read its labels by their path below
 * that canvas. Time moves only when a test steps frames or advances the host, which makes frame
 * counts and delays exact. Some tests attach a component to a bare object instead, to check that
 * it copes with unset labels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/popups/AlertAdsController.h"
#include "game/shell/popups/AlertController.h"
#include "game/shell/popups/PopupAddMoneyUI.h"
#include "game/shell/popups/PopupConfirmController.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Device.h"
#include "platform/DeviceDouble.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::GameObject;
using engine::ui::Text;

// The set-up is done in the constructor, so the parameterised fixtures derived from this one get
// it too.
class PopupComponentsTest : public stonewatch::test::GameTest {
 protected:
  PopupComponentsTest() {
    // These words are what the dialogs fall back on; the expected "Yes" and "No" in the confirm
    // cases come from here.
    services::Lang::getInstance()->languageData = {{"close", "Close"}, {"yes", "Yes"}, {"no", "No"}};
    MainControllerTemplate::Register();
    canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
  }

  // One of the app-wide popups, built as the controller's template builds it, and shown.
  GameObject* Open(const char* name) {
    GameObject* popup = engine::ui::PopupRegistry::Open(name, canvas_->transform());
    // Opening through the registry builds the popup; ShowPopup then shows it. Tests that need the
    // popup still hidden, or that switch it on by themselves, call the registry directly.
    popup->GetComponent<PopupController>()->ShowPopup();
    return popup;
  }

  // Makes a label outside any popup, for components that are wired by hand.
  static Text* MakeLabel(const std::string& name, const std::string& text = "") {
    auto* label = GameObject::Create(name)->AddComponent<Text>();
    label->text = text;
    return label;
  }

  engine::TestHost host_;
  GameObject* canvas_ = nullptr;
};

// ---- Alert ----

TEST_F(PopupComponentsTest, AlertFillsItsLabelsAndSaysCloseInTheCurrentLanguage) {
  GameObject* popup = Open(MainControllerTemplate::kPopupAlert);
  popup->GetComponent<AlertController>()->ShowAlert("Raid", "Not enough raid tickets");
  EXPECT_EQ("Raid", host_.TextOf("Canvas/PopupAlert/Panel/TextTitle"));
  EXPECT_EQ("Not enough raid tickets", host_.TextOf("Canvas/PopupAlert/Panel/TextContent"));
  // Changing the word between two alerts shows that the button text is looked up on each
  // ShowAlert, not just when the popup is built.
  services::Lang::getInstance()->languageData["close"] = "Fermer";
  popup->GetComponent<AlertController>()->ShowAlert("Raid", "");
  EXPECT_EQ("Fermer", host_.TextOf("Canvas/PopupAlert/Panel/ButtonClose"));
  // An empty content replaces the old text, unlike an empty button text in the confirm dialog,
  // which keeps the word already there.
  EXPECT_EQ("", host_.TextOf("Canvas/PopupAlert/Panel/TextContent"));
}

// Only the content label is set. The title and button labels stay null, and ShowAlert has to pass
// over them and still write the content.
TEST_F(PopupComponentsTest, AlertSkipsLabelsItDoesNotHave) {
  auto* alert = GameObject::Create("Alert")->AddComponent<AlertController>();
  alert->lblContent = MakeLabel("Content");
  alert->lblContent->rectTransform()->SetSizeDelta({600, 100});
  alert->ShowAlert("Title", "Content text");
  EXPECT_EQ("Content text", alert->lblContent->text);
}

TEST_F(PopupComponentsTest, QuitAsksTheDeviceToEndTheApp) {
  auto device = std::make_unique<platform::DeviceDouble>();
  // The plain pointer is taken before the move, since the unique pointer is empty afterwards. The
  // device double stays alive in the platform's holder.
  platform::DeviceDouble* recorded = device.get();
  platform::Device::Set(std::move(device));
  GameObject::Create("Quit")->AddComponent<AlertController>()->QuitGameAction();
  EXPECT_TRUE(recorded->IsQuitRequested());
}

// ---- Video alert ----

TEST_F(PopupComponentsTest, VideoLoadingTextStepsOnEveryTenFrames) {
  GameObject* popup = Open(MainControllerTemplate::kPopupAlertVideoAds);
  auto* ads = popup->GetComponent<AlertAdsController>();
  ads->ShowPopupAlertAds();
  std::vector<std::pair<int, std::string>> changes;
  std::string last = ads->lblContent->text;
  EXPECT_EQ("Video Ads is loading...", last);
  // Running to 35 also shows that nothing changes between two steps.
  for (int frame = 1; frame <= 35; ++frame) {
    host_.Step();
    // Keeps just the frames on which the text differs from the one before, so the list gives both
    // the timing and the order.
    if (ads->lblContent->text != last) {
      last = ads->lblContent->text;
      changes.emplace_back(frame, last);
    }
  }
  EXPECT_EQ(
      (std::vector<std::pair<int, std::string>>{
          {10, "Video Ads is loading."}, {20, "Video Ads is loading.."}, {30, "Video Ads is loading..."}}),
      changes);

  // A new loading starts again from its first text.
  ads->ShowPopupAlertAds();
  EXPECT_EQ("Video Ads is loading...", ads->lblContent->text);
  // The frame counter goes back to zero with the text; otherwise the first change would come
  // early, after the five frames already counted since frame 30.
  EXPECT_EQ(0, ads->temdCounter);
}

TEST_F(PopupComponentsTest, VideoFailureStopsTheTextAndClosesTheAlertASecondLater) {
  GameObject* popup = Open(MainControllerTemplate::kPopupAlertVideoAds);
  auto* ads = popup->GetComponent<AlertAdsController>();
  ads->ShowPopupAlertAds();
  host_.Step(5);
  ads->ShowErrorLoadingAds();
  // Thirty frames would be enough for three steps of the loading text, so an animation still
  // running would have overwritten the error.
  host_.Step(30);
  EXPECT_EQ("Can not load the ads", ads->lblContent->text) << "the loading text went on";
  // Together with the thirty frames this stays just short of the one-second delay; the next 0.2
  // seconds go past it.
  host_.Advance(0.4);
  EXPECT_EQ("ShowPopup", popup->GetComponent<engine::Animator>()->currentStateName());
  host_.Advance(0.2);  // a second after the failure the close begins
  EXPECT_EQ("HidePopup", popup->GetComponent<engine::Animator>()->currentStateName());
  // The popup stays active while its hide animation plays and is switched off when that has ended.
  host_.Advance(0.6);
  EXPECT_FALSE(popup->activeSelf());
}

// A failure may arrive when the alert is not on screen. The text is still updated, but no delayed
// close may be left waiting.
TEST_F(PopupComponentsTest, VideoFailureOnAHiddenAlertOnlyChangesItsText) {
  GameObject* popup =
      engine::ui::PopupRegistry::Open(MainControllerTemplate::kPopupAlertVideoAds, canvas_->transform());
  auto* ads = popup->GetComponent<AlertAdsController>();
  ads->ShowErrorLoadingAds();
  EXPECT_EQ("Can not load the ads", ads->lblContent->text);
  popup->GetComponent<PopupController>()->ShowPopup();
  // Twice the closing delay, so a close left over from the hidden failure would have happened by
  // now.
  host_.Advance(2.0);
  EXPECT_TRUE(popup->activeSelf()) << "a close was kept for the next time the alert showed";

  // Without a label nothing breaks.
  auto* bare = GameObject::Create("Ads")->AddComponent<AlertAdsController>();
  // This object has neither a label nor a popup controller, so both the text steps and the delayed
  // close find nothing to act on.
  bare->ShowPopupAlertAds();
  host_.Step(12);
  bare->ShowErrorLoadingAds();
  host_.Advance(1.5);
  EXPECT_TRUE(bare->gameObject()->activeSelf());
}

// ---- Confirm ----

struct ConfirmLabelCase {
  std::string yes;
  std::string no;
  std::string shownYes;
  std::string shownNo;
};

// GoogleTest finds this by the argument's namespace and uses it to name the failing case in
// readable form.
void PrintTo(const ConfirmLabelCase& c, std::ostream* out) {
  *out << "\"" << c.yes << "\"/\"" << c.no << "\"";
}

class ConfirmLabelTest : public PopupComponentsTest, public testing::WithParamInterface<ConfirmLabelCase> {};

// The two buttons are decided separately: "Evolve" with an empty second text gives "Evolve" and
// "No".
TEST_P(ConfirmLabelTest, AnEmptyButtonTextKeepsTheDialogsOwnWord) {
  const ConfirmLabelCase& c = GetParam();
  GameObject* popup = Open(MainControllerTemplate::kPopupConfirm);
  popup->GetComponent<PopupConfirmController>()->ShowPopupConfirm("Evolve", "Evolve now?", c.yes, c.no);
  EXPECT_EQ("Evolve", host_.TextOf("Canvas/PopupConfirm/Panel/TextTitle"));
  EXPECT_EQ("Evolve now?", host_.TextOf("Canvas/PopupConfirm/Panel/TextContent"));
  EXPECT_EQ(c.shownYes, host_.TextOf("Canvas/PopupConfirm/Panel/ButtonYes"));
  EXPECT_EQ(c.shownNo, host_.TextOf("Canvas/PopupConfirm/Panel/ButtonNo"));
}

INSTANTIATE_TEST_SUITE_P(Labels, ConfirmLabelTest,
                         testing::Values(ConfirmLabelCase{"", "", "Yes", "No"},
                                         ConfirmLabelCase{"Evolve", "", "Evolve", "No"},
                                         ConfirmLabelCase{"", "Later", "Yes", "Later"},
                                         ConfirmLabelCase{"Buy", "Cancel", "Buy", "Cancel"}));

TEST_F(PopupComponentsTest, ConfirmButtonsRunTheStoredActionsAndSkipMissingOnes) {
  GameObject* popup = Open(MainControllerTemplate::kPopupConfirm);
  auto* confirm = popup->GetComponent<PopupConfirmController>();
  std::vector<std::string> ran;
  host_.Advance(0.5);
  EXPECT_TRUE(host_.Click("Canvas/PopupConfirm/Panel/ButtonYes"));  // nothing stored yet
  EXPECT_TRUE(host_.Click("Canvas/PopupConfirm/Panel/ButtonNo"));
  confirm->SetYesAction([&] { ran.push_back("yes 1"); });
  // Storing replaces the earlier action instead of adding to it, so "yes 1" never runs.
  confirm->SetYesAction([&] { ran.push_back("yes 2"); });
  confirm->SetNoAction([&] { ran.push_back("no"); });
  EXPECT_TRUE(host_.Click("Canvas/PopupConfirm/Panel/ButtonYes"));
  EXPECT_TRUE(host_.Click("Canvas/PopupConfirm/Panel/ButtonNo"));
  EXPECT_EQ((std::vector<std::string>{"yes 2", "no"}), ran);
  // The buttons run their actions but do not close the dialog; an action that wants it closed has
  // to do so itself.
  EXPECT_TRUE(popup->activeSelf());

  // An action may open the next confirm, replacing itself while it runs.
  confirm->SetYesAction([&] {
    // Clears the stored action while that action is still running, and the next line still uses
    // its captures. YesAction therefore has to keep the running function alive until it returns.
    confirm->SetYesAction(nullptr);
    ran.push_back("replaced");
  });
  confirm->YesAction();
  confirm->YesAction();
  EXPECT_EQ("replaced", ran.back());
  // Three entries in all: the second call found no action and added nothing.
  EXPECT_EQ(3u, ran.size());
}

// With no label for the second button, "No way" has nowhere to go and is passed over, while the
// empty first text leaves "OK" unchanged.
TEST_F(PopupComponentsTest, ConfirmWithoutLabelsOnlyKeepsItsActions) {
  auto* confirm = GameObject::Create("Confirm")->AddComponent<PopupConfirmController>();
  confirm->lblBtnYes = MakeLabel("Yes", "OK");
  confirm->ShowPopupConfirm("Title", "Content", "", "No way");
  EXPECT_EQ("OK", confirm->lblBtnYes->text);
}

// ---- Reward counter ----

struct CountCase {
  // Becomes part of the test's name, so it may contain only letters, digits and underscores.
  std::string name;
  int64_t coins, gems, stamina, raidTickets;
  // What each shown label reads, step by step, in the order the rows count.
  std::vector<std::pair<std::string, std::vector<std::string>>> counts;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

// Uses the game's own money formatter, so the expected texts follow its format instead of
// repeating it.
std::vector<std::string> Texts(std::vector<double> values) {
  std::vector<std::string> out;
  for (double value : values) out.push_back("+" + services::MPHelper::FormatGameMoney(value));
  return out;
}

// Lists the values of a count that ends exactly on its target. Steps(3, 3, 25) gives 3, 6 and so
// on up to 24, then 25. The loop stops before the target, so the target is not listed twice when a
// step lands on it. The step must be positive, or the loop would not end.
std::vector<double> Steps(double from, double step, double to) {
  std::vector<double> out;
  for (double v = from; v < to; v += step) out.push_back(v);
  out.push_back(to);
  return out;
}

class RewardCountTest : public PopupComponentsTest, public testing::WithParamInterface<CountCase> {};

TEST_P(RewardCountTest, CountsEachAmountUpOneStepAFrameOneCurrencyAfterTheOther) {
  const CountCase& c = GetParam();
  GameObject* popup =
      engine::ui::PopupRegistry::Open(MainControllerTemplate::kPopupAddMoney, canvas_->transform());
  popup->SetActive(true);
  auto* counter = popup->GetComponent<PopupAddMoneyUI>();
  counter->lblCoins->text = "+999";  // left from the reward before
  counter->SetAddMoney(c.coins, c.gems, c.stamina, c.raidTickets, "VIP");
  // The old text has to be gone at once, before the first counted frame, so the previous reward
  // does not flash up.
  EXPECT_EQ("", counter->lblCoins->text);
  EXPECT_EQ(c.coins > 0, counter->coins->activeSelf());
  EXPECT_EQ(c.gems > 0, counter->gems->activeSelf());
  EXPECT_EQ(c.stamina > 0, counter->stamina->activeSelf());
  EXPECT_EQ(c.raidTickets > 0, counter->raidTicket->activeSelf());

  const std::map<std::string, Text*> labels = {{"coins", counter->lblCoins.Get()},
                                               {"gems", counter->lblGems.Get()},
                                               {"stamina", counter->lblStamina.Get()},
                                               {"raidTicket", counter->lblRaidTicket.Get()}};
  // Starts as empty texts, so a label that is blank before its count is not recorded as a step.
  std::map<std::string, std::string> last;
  std::vector<std::pair<std::string, std::vector<std::string>>> seen;
  // Ends when the popup closes itself; the limit of 600 frames keeps a count that never finishes
  // from hanging the test.
  for (int frame = 0; frame < 600 && popup->activeSelf(); ++frame) {
    host_.Step();
    for (const auto& [row, label] : labels) {
      if (label->text == last[row]) continue;
      last[row] = label->text;
      // Opens a new group whenever another row starts changing. Two currencies counting at the
      // same time would produce alternating groups and fail the comparison.
      if (seen.empty() || seen.back().first != row) seen.push_back({row, {}});
      seen.back().second.push_back(label->text);
    }
  }
  EXPECT_EQ(c.counts, seen);
  EXPECT_FALSE(popup->activeSelf());
}

// The step is the amount divided by ten, rounded down, plus one, and the last step is cut to the
// amount. For 30 that is 4, so the count reaches 28 and then 30; for 10 it is 2, which lands
// exactly on 10. For 7 it is 1, and for 1000000 it is 100001, which reaches 900009 and then the
// full amount.
INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardCountTest,
    testing::Values(
        // 25 / 10 + 1 = 3 a step.
        CountCase{"Coins25", 25, 0, 0, 0, {{"coins", Texts(Steps(3, 3, 25))}}},
        CountCase{"Coins1000000", 1000000, 0, 0, 0, {{"coins", Texts(Steps(100001, 100001, 1000000))}}},
        // Below ten the count goes one by one.
        CountCase{"Gems7", 0, 7, 0, 0, {{"gems", Texts({1, 2, 3, 4, 5, 6, 7})}}},
        CountCase{"Exactly10", 0, 0, 10, 0, {{"stamina", Texts({2, 4, 6, 8, 10})}}},
        CountCase{"AllFour",
                  12,
                  1,
                  30,
                  2,
                  {{"coins", Texts({2, 4, 6, 8, 10, 12})},
                   {"gems", Texts({1})},
                   {"stamina", Texts({4, 8, 12, 16, 20, 24, 28, 30})},
                   {"raidTicket", Texts({1, 2})}}}),
    [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

// Brackets the delay from both sides: still open after 1.6 seconds, closed by 1.8.
TEST_F(PopupComponentsTest, RewardOfNothingShowsNoRowAndClosesItself1point7SecondsLater) {
  GameObject* popup =
      engine::ui::PopupRegistry::Open(MainControllerTemplate::kPopupAddMoney, canvas_->transform());
  popup->SetActive(true);
  auto* counter = popup->GetComponent<PopupAddMoneyUI>();
  counter->SetAddMoney(0, 0, 0, 0, "");
  for (GameObject* row :
       {counter->coins.Get(), counter->gems.Get(), counter->stamina.Get(), counter->raidTicket.Get()})
    EXPECT_FALSE(row->activeSelf()) << row->name;
  host_.Advance(1.6);
  EXPECT_TRUE(popup->activeSelf());
  host_.Advance(0.2);
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(PopupComponentsTest, RewardWritesTheVipTextIntoEveryVipLabel) {
  auto* counter = GameObject::Create("AddMoney")->AddComponent<PopupAddMoneyUI>();
  counter->lblVips = {MakeLabel("Vip1"), MakeLabel("Vip2")};
  // Five coins count in steps of one, and those few frames plus the closing delay still fit into
  // the two seconds below.
  counter->SetAddMoney(5, 0, 0, 0, "VIP 3: +50%");
  EXPECT_EQ("VIP 3: +50%", counter->lblVips[0]->text);
  EXPECT_EQ("VIP 3: +50%", counter->lblVips[1]->text);
  host_.Advance(2.0);  // no rows, no labels: it still counts and closes
  EXPECT_FALSE(counter->gameObject()->activeSelf());
}

// A second reward must end the first one's count, or both would write to the same popup.
TEST_F(PopupComponentsTest, ANewRewardReplacesTheOneBeingCounted) {
  GameObject* popup =
      engine::ui::PopupRegistry::Open(MainControllerTemplate::kPopupAddMoney, canvas_->transform());
  popup->SetActive(true);
  auto* counter = popup->GetComponent<PopupAddMoneyUI>();
  counter->SetAddMoney(1000, 0, 0, 0, "");
  host_.Advance(0.25);
  counter->SetAddMoney(0, 5, 0, 0, "");
  EXPECT_FALSE(counter->coins->activeSelf());
  // Long enough for the five gem steps, and for any leftover coin count to write into its blanked
  // label.
  host_.Advance(0.5);
  EXPECT_EQ("", counter->lblCoins->text) << "the first count went on";
  EXPECT_EQ("+5", counter->lblGems->text);
}

}  // namespace
}  // namespace game::shell

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/campaign/map/RaidTestSupport.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/app/NotAvailableYet.h"
#include "game/shell/popups/AlertAdsController.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/Device.h"
#include "platform/DeviceDouble.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::GameObject;
using engine::ui::PopupRegistry;
using Events = std::vector<platform::AnalyticsDouble::Event>;

// Must differ from {0, 0}: table popups with an id up to 16 are expected to be moved to the
// middle, while those after that must still be found here.
constexpr engine::Vector2 kStandInPosition{50, 60};

// A popup of the table as a test stands it in: hidden, with the popup animator and component, built
// off the middle and scaled up, so what the controller does to a new popup shows.
GameObject* BuildStandIn(const std::string& name, engine::Transform* parent, bool withAnimator = true) {
  GameObject* popup = GameObject::Create(name, parent);
  popup->SetActive(false);
  auto* rect = engine::ui::EnsureRectTransform(popup);
  rect->SetSizeDelta({600, 400});
  rect->SetAnchoredPosition(kStandInPosition);
  // Off the natural scale of 1, so a test can tell a popup whose scale the controller reset from
  // one it never touched.
  popup->transform()->SetLocalScale({2, 2});
  if (withAnimator)
    popup->AddComponent<engine::Animator>()->controllerName = PopupController::kAnimatorController;
  popup->AddComponent<PopupController>();
  return popup;
}

// Registers stand-ins under `names` for one test and forgets them afterwards.
class StandIns {
 public:
  // For fixed popups this object has to exist before Make(), which is when the controller picks
  // them up. An empty builder tests as false and gives each name its own BuildStandIn popup; a
  // builder that is passed in serves all the names.
  explicit StandIns(std::vector<std::string> names, engine::ui::PopupBuilder builder = {})
      : names_(std::move(names)) {
    for (const std::string& name : names_) {
      if (builder) {
        PopupRegistry::Register(name, builder);
      } else {
        // The name is captured by copy, so the registered builder owns its string and does not
        // depend on names_ or on the loop variable.
        PopupRegistry::Register(name,
                                [name](engine::Transform* parent) { return BuildStandIn(name, parent); });
      }
    }
  }
  // Takes the names out of the registry altogether. A builder that was registered under the same
  // name earlier is not put back, so whoever needs it has to register it again.
  ~StandIns() {
    for (const std::string& name : names_) PopupRegistry::Unregister(name);
  }
  // A copy would unregister the same names when it is destroyed, while the first object still
  // counts on them.
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;

 private:
  std::vector<std::string> names_;
};

class MainControllerPopupsTest : public stonewatch::test::GameTest {
 protected:
  MainControllerPopupsTest() {
    // Replaces the whole language table, so the texts the tests expect are the values listed here.
    // The alert's close button, for example, must read "Close" because of the "close" key.
    services::Lang::getInstance()->languageData = {{"alert_no_gem", "Not enough gems."},
                                                   {"alert_no_coins", "Not enough coins."},
                                                   {"close", "Close"},
                                                   {"yes", "Yes"},
                                                   {"no", "No"},
                                                   {"not_available_yet", "Not available yet."}};
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    // The raw pointer is taken before the move, because the unique_ptr is empty once
    // Analytics::Set has received it.
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    MainControllerTemplate::Register();
    // Open counts add up over the whole program. Starting from zero lets a test read an OpenCount
    // of 1 as one popup built by itself.
    PopupRegistry::ResetCounts();
  }

  // The controller made from its template, as the launch scene makes it.
  MainController& Make() {
    // Fixed popups are taken from the registry during this call, so a StandIns object or an
    // Unregister meant for them has to come before Make().
    GameObject* object = engine::Instantiate(MainController::kTemplateName);
    host_.Step();
    return *object->GetComponent<MainController>();
  }

  // Position among the controller's children, counted from 0; a higher one draws over a lower one.
  // The reference must be set, since it is followed without a check.
  static int IndexOf(const engine::ObjectRef<GameObject>& popup) {
    return popup->transform()->GetSiblingIndex();
  }
  // Read this after the show call, not before: a table popup made on first use adds a child. With
  // eight children the last index is 7, and one more popup makes it 8.
  static int LastIndex(MainController& controller) { return controller.transform()->childCount() - 1; }
  // Tests compare this list as a whole, so an extra sound fails them just as a missing one does.
  static std::vector<std::string> Played() { return engine::audio::AudioManager::Null()->PlayedClips(); }
  static int Count(const std::string& text, const std::string& piece) {
    int n = 0;
    // The search resumes one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa". Starting past the end is harmless, as find then returns npos and the
    // loop stops.
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
  }

  engine::TestHost host_;
  // Not owned here: platform::Analytics holds the double, and this pointer is good for as long as
  // the double stays set there.
  platform::AnalyticsDouble* analytics_ = nullptr;
};

// ---- The template ----

TEST_F(MainControllerPopupsTest, TemplateHoldsTheFixedPopupsHiddenInTheirOrderOnItsOwnCanvas) {
  // The template without the fixed popups that are built elsewhere.
  PopupRegistry::Unregister("PopupExchangeGem");
  MainController& controller = Make();
  std::vector<std::string> names;
  for (engine::Transform* child : controller.transform()->children()) {
    names.push_back(child->gameObject()->name);
    EXPECT_FALSE(child->gameObject()->activeSelf()) << child->gameObject()->name;
  }
  // The children come in sibling order, so this one comparison fixes both the set of popups and
  // their drawing order, from 0 for PopupAlert to 7 for PopupMoney.
  EXPECT_EQ((std::vector<std::string>{"PopupAlert", "PopupAlertVideoAds", "PopupNoGem", "PopupNoMoney",
                                      "PopupConfirm", "PopupQuitGame", "PopupAddMoney", "PopupMoney"}),
            names);
  EXPECT_EQ(0, IndexOf(controller.popupAlert));
  EXPECT_EQ(1, IndexOf(controller.popupAlertVideoAds));
  EXPECT_EQ(2, IndexOf(controller.popupNoGem));
  EXPECT_EQ(3, IndexOf(controller.popupNoMoney));
  EXPECT_EQ(4, IndexOf(controller.popupConfirm));
  EXPECT_EQ(5, IndexOf(controller.popupQuitGame));
  EXPECT_EQ(6, IndexOf(controller.popupAddMoney));
  // Nothing is registered for the item detail in this test, so its reference stays empty and
  // PopupMoney moves up to 7. With the item detail registered it sits at 8, as the next test
  // shows.
  EXPECT_FALSE(controller.popupItemDetail);
  // The gem popup is built with the controller's own popups.
  EXPECT_EQ(7, IndexOf(controller.popupMoney));
  EXPECT_FALSE(controller.popupExchangeGem);

  auto* canvas = controller.GetComponent<engine::ui::Canvas>();
  ASSERT_NE(nullptr, canvas);
  EXPECT_EQ(canvas, controller._canvas.Get());
  // Scene canvases draw at 0 and up; the app-wide popups go over them.
  auto* scene = engine::ui::UIFactory::CreateCanvas("Canvas")->GetComponent<engine::ui::Canvas>();
  host_.Step();
  // The list runs from the canvas drawn first to the one drawn last, so the controller's canvas at
  // index 1 covers the scene's at index 0, although the scene's was created later.
  const auto order = engine::ui::Canvas::ActiveInDrawOrder();
  ASSERT_EQ(2u, order.size());
  EXPECT_EQ(scene, order[0]);
  EXPECT_EQ(canvas, order[1]);
}

TEST_F(MainControllerPopupsTest, RegisteredItemDetailShopAndExchangeJoinTheFixedPopupsAfterTheOthers) {
  StandIns standIns({"PopupItemDetail", "PopupMoney", "PopupExchangeGem"});
  MainController& controller = Make();
  ASSERT_TRUE(controller.popupItemDetail);
  ASSERT_TRUE(controller.popupMoney);
  ASSERT_TRUE(controller.popupExchangeGem);
  // The seven popups from PopupAlert to PopupAddMoney hold 0 to 6, so the three registered ones
  // follow at 7, 8 and 9.
  EXPECT_EQ(7, IndexOf(controller.popupItemDetail));
  EXPECT_EQ(8, IndexOf(controller.popupMoney));
  EXPECT_EQ(9, IndexOf(controller.popupExchangeGem));
  EXPECT_FALSE(controller.popupItemDetail->activeSelf());
}

// ---- Fixed popups ----

TEST_F(MainControllerPopupsTest, AlertShowsItsTextsOnTopAndClosesFromItsButton) {
  MainController& controller = Make();
  controller.ShowAlert("Stamina", "Not enough stamina to play");
  // Half a second is enough for the show state to run out, so the button is pressed on a popup
  // that has finished opening.
  host_.Advance(0.5);
  EXPECT_TRUE(controller.popupAlert->activeSelf());
  EXPECT_EQ(LastIndex(controller), IndexOf(controller.popupAlert));
  EXPECT_EQ("Stamina", host_.TextOf("MainController/PopupAlert/Panel/TextTitle"));
  EXPECT_EQ("Not enough stamina to play", host_.TextOf("MainController/PopupAlert/Panel/TextContent"));
  EXPECT_EQ("Close", host_.TextOf("MainController/PopupAlert/Panel/ButtonClose"));

  EXPECT_TRUE(host_.Click("MainController/PopupAlert/Panel/ButtonClose"));
  // The popup is hidden at the end of its closing animation, not by the click itself, so time has
  // to pass before the check.
  host_.Advance(0.6);
  EXPECT_FALSE(controller.popupAlert->activeSelf());
  // The closing sound comes before the click sound: the button's action runs first and its own
  // click is played after it.
  EXPECT_EQ((std::vector<std::string>{"Open_Screen_sfx", "Close_sfx", "button_click"}), Played());
}

// One alert about a missing currency and what it leaves behind: the saved counter's key, the
// analytics event's name and the content text expected in place of the caller's.
struct CurrencyAlertCase {
  std::string name;
  std::function<void(MainController&, const std::string&, const std::string&)> show;
  // A pointer to member, because the cases are built before any controller exists. A test applies
  // it to its own controller with controller.*c.popup.
  engine::ObjectRef<GameObject> MainController::*popup;
  std::string path;
  std::string counter;
  std::string event;
  std::string content;
};

class CurrencyAlertTest : public MainControllerPopupsTest,
                          public testing::WithParamInterface<CurrencyAlertCase> {};

// Shown twice so that a counter that is merely set to 1 fails. The title is the caller's, but the
// content must be the alert's own text from the language table, which is why the caller's text is
// made recognisable.
TEST_P(CurrencyAlertTest, CountsEachShowSavesItReportsItAndShowsItsOwnText) {
  const CurrencyAlertCase& c = GetParam();
  MainController& controller = Make();
  c.show(controller, "Shop", "the caller's text");
  c.show(controller, "Shop", "the caller's text");
  EXPECT_TRUE((controller.*c.popup)->activeSelf());
  EXPECT_EQ("Shop", host_.TextOf(c.path + "/Panel/TextTitle"));
  EXPECT_EQ(c.content, host_.TextOf(c.path + "/Panel/TextContent"));
  // One event per show, carrying the count after it was raised, as text: "1" for the first show
  // and "2" for the second.
  EXPECT_EQ((Events{{c.event, {{"numb", "1"}}}, {c.event, {{"numb", "2"}}}}), analytics_->events);

  // Saved: the count is still there once the store is read back from its file.
  engine::PlayerPrefs::WaitForWrites();
  // The wait has to come first, or the reload could read the file before the second count has been
  // written to it.
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(2, engine::PlayerPrefs::GetInt(c.counter));
}

// GoogleTest builds the test names from the last argument, so each case needs a name that is
// unique in the list and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Alerts, CurrencyAlertTest,
    testing::Values(CurrencyAlertCase{"NoGem",
                                      [](MainController& m, const std::string& t, const std::string& c) {
                                        m.ShowAlertNoGem(t, c);
                                      },
                                      &MainController::popupNoGem, "MainController/PopupNoGem", "NoGemCount",
                                      "alert_no_gem", "Not enough gems."},
                    CurrencyAlertCase{"NoCoins",
                                      [](MainController& m, const std::string& t, const std::string& c) {
                                        m.ShowAlertNoCoins(t, c);
                                      },
                                      &MainController::popupNoMoney, "MainController/PopupNoMoney",
                                      "NoCoinsCount", "alert_no_coins", "Not enough coins."}),
    [](const testing::TestParamInfo<CurrencyAlertCase>& info) { return info.param.name; });

// A fixed popup, the call that shows it and the place it must have afterwards.
struct OrderCase {
  std::string name;
  std::function<void(MainController&)> show;
  engine::ObjectRef<GameObject> MainController::*popup;
  int position;  // -1: moved above all others
};

class FixedPopupOrderTest : public MainControllerPopupsTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(FixedPopupOrderTest, ShowsThePopupAtItsDrawingPosition) {
  const OrderCase& c = GetParam();
  MainController& controller = Make();
  c.show(controller);
  EXPECT_TRUE((controller.*c.popup)->activeSelf());
  // The last index is worked out after the show and not stored in the case, because the number of
  // children depends on which popups are registered.
  EXPECT_EQ(c.position < 0 ? LastIndex(controller) : c.position, IndexOf(controller.*c.popup));
}

// The numbers 1, 2, 4 and 5 are the places the template itself gives these popups, so showing them
// must not change the order. The cases with -1 start lower, PopupAlert at 0 for instance, and must
// end up last.
INSTANTIATE_TEST_SUITE_P(
    Fixed, FixedPopupOrderTest,
    testing::Values(
        OrderCase{"Alert", [](MainController& m) { m.ShowAlert("a", "b"); }, &MainController::popupAlert, -1},
        // The no-gem alert keeps its place while the no-coins alert goes above all the others.
        OrderCase{"NoGem", [](MainController& m) { m.ShowAlertNoGem("a", "b"); }, &MainController::popupNoGem,
                  2},
        OrderCase{"NoCoins", [](MainController& m) { m.ShowAlertNoCoins("a", "b"); },
                  &MainController::popupNoMoney, -1},
        OrderCase{"Confirm", [](MainController& m) { m.ShowPopupConfirm("a", "b", "", nullptr, nullptr); },
                  &MainController::popupConfirm, 4},
        OrderCase{"QuitGame", [](MainController& m) { m.ShowPopupQuitGame(); },
                  &MainController::popupQuitGame, 5},
        OrderCase{"AlertVideoAds", [](MainController& m) { m.ShowAlertVideoAds(); },
                  &MainController::popupAlertVideoAds, 1},
        OrderCase{"AddMoney", [](MainController& m) { m.ShowPopupAddMoney(5, 0, 0, 0, ""); },
                  &MainController::popupAddMoney, -1}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

// The second show comes while the first is still open. Its texts and actions must replace the
// earlier ones; if they were added instead, "first yes" or "first no" would turn up in the list of
// actions that ran.
TEST_F(MainControllerPopupsTest, ConfirmRunsTheActionsOfTheLatestShowAndKeepsItsOwnNoWord) {
  MainController& controller = Make();
  std::vector<std::string> ran;
  controller.ShowPopupConfirm(
      "Sell", "Sell the sword?", "", [&] { ran.push_back("first yes"); }, [&] { ran.push_back("first no"); });
  // The yes action closes the popup itself and the no action does not. That is why the popup is
  // expected to stay after the click on No and to disappear after the click on Yes.
  controller.ShowPopupConfirm(
      "Buy", "Buy 100 coins for 10 gems?", "Buy now",
      [&] {
        ran.push_back("yes");
        controller.popupConfirm->GetComponent<PopupController>()->ClosePopup();
      },
      [&] { ran.push_back("no"); });
  host_.Advance(0.5);
  EXPECT_EQ("Buy", host_.TextOf("MainController/PopupConfirm/Panel/TextTitle"));
  EXPECT_EQ("Buy 100 coins for 10 gems?", host_.TextOf("MainController/PopupConfirm/Panel/TextContent"));
  EXPECT_EQ("Buy now", host_.TextOf("MainController/PopupConfirm/Panel/ButtonYes"));
  // The call has a parameter for the yes word but none for this one, so it still comes from the
  // "no" key of the language table.
  EXPECT_EQ("No", host_.TextOf("MainController/PopupConfirm/Panel/ButtonNo"));

  EXPECT_TRUE(host_.Click("MainController/PopupConfirm/Panel/ButtonNo"));
  host_.Advance(0.6);
  EXPECT_TRUE(controller.popupConfirm->activeSelf()) << "closing is the action's job";
  EXPECT_TRUE(host_.Click("MainController/PopupConfirm/Panel/ButtonYes"));
  host_.Advance(0.6);
  EXPECT_FALSE(controller.popupConfirm->activeSelf());
  EXPECT_EQ((std::vector<std::string>{"no", "yes"}), ran);
}

TEST_F(MainControllerPopupsTest, QuitDialogQuitsTheAppOrClosesOnRequest) {
  auto device = std::make_unique<platform::DeviceDouble>();
  // Kept for the checks below, since Device::Set takes over the unique_ptr.
  platform::DeviceDouble* recorded = device.get();
  platform::Device::Set(std::move(device));
  MainController& controller = Make();

  controller.ShowPopupQuitGame();
  host_.Advance(0.5);
  EXPECT_TRUE(host_.Click("MainController/PopupQuitGame/Panel/ButtonClose"));
  host_.Advance(0.6);
  EXPECT_FALSE(controller.popupQuitGame->activeSelf());
  // Checked before the dialog is shown again, so that a quit requested by the close button cannot
  // be mistaken for the one the quit button makes later.
  EXPECT_FALSE(recorded->IsQuitRequested());

  controller.ShowPopupQuitGame();
  host_.Advance(0.5);
  EXPECT_TRUE(host_.Click("MainController/PopupQuitGame/Panel/ButtonQuit"));
  // No time passes between the click and this check: the request must be made within the click,
  // without waiting for a closing animation.
  EXPECT_TRUE(recorded->IsQuitRequested());
}

TEST_F(MainControllerPopupsTest, VideoAlertLoadsFailsAndClosesItself) {
  MainController& controller = Make();
  // No ad can be shown in this setup, and the method has to say so by returning false.
  EXPECT_FALSE(controller.ShowAds());
  controller.ShowAlertVideoAds();
  EXPECT_TRUE(controller.popupAlertVideoAds->activeSelf());
  EXPECT_EQ("Video Ads is loading...", host_.TextOf("MainController/PopupAlertVideoAds/Panel/TextContent"));

  controller.ShowAlertVideoAdsFailed();
  EXPECT_EQ("Can not load the ads", host_.TextOf("MainController/PopupAlertVideoAds/Panel/TextContent"));
  // The two steps bracket the moment the failed alert goes away by itself: still there after 1.4
  // seconds, gone after 1.6.
  host_.Advance(1.4);
  EXPECT_TRUE(controller.popupAlertVideoAds->activeSelf());
  host_.Advance(0.2);
  EXPECT_FALSE(controller.popupAlertVideoAds->activeSelf());

  controller.ShowAlertVideoAds();
  controller.ClosePopupAlertAds();
  // Well below the 1.4 seconds at which the failed alert was still up, so it is the request that
  // closes the popup here and not a timer.
  host_.Advance(0.55);
  EXPECT_FALSE(controller.popupAlertVideoAds->activeSelf());
}

TEST_F(MainControllerPopupsTest, AddMoneyOpensAtOnceWithoutShowStateOrSound) {
  MainController& controller = Make();
  // The amounts mix zeros with other values so that both outcomes can be seen: a Coins row that is
  // shown and a Gems row that stays hidden.
  controller.ShowPopupAddMoney(25, 0, 3, 0, "VIP 2");
  EXPECT_TRUE(controller.popupAddMoney->activeSelf());
  // An empty name means the animator has entered no state, whereas popups opened the usual way are
  // in "ShowPopup".
  EXPECT_EQ("", controller.popupAddMoney->GetComponent<engine::Animator>()->currentStateName());
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ("VIP 2", host_.TextOf("MainController/PopupAddMoney/Panel/TextVip"));
  EXPECT_TRUE(host_.Get("MainController/PopupAddMoney/Panel/Coins")->activeSelf());
  EXPECT_FALSE(host_.Get("MainController/PopupAddMoney/Panel/Gems")->activeSelf());
}

// ---- Popups built elsewhere ----

TEST_F(MainControllerPopupsTest, FixedPopupsNotBuiltYetAreLoggedAndAnsweredWithTheAlertAlone) {
  // The gem and exchange popups are built by now: taken out of the registry, they answer as the others do.
  PopupRegistry::Unregister("PopupMoney");
  PopupRegistry::Unregister("PopupExchangeGem");
  MainController& controller = Make();
  // Capturing starts after Make(), so anything written while the controller is built stays out of
  // the counts.
  testing::internal::CaptureStderr();
  controller.ShowPopupMoney();
  controller.ShowPopupExchangeGem();
  controller.ShowPopupItemDetail(data::BonusItems{});
  controller.ShowPopupRecipe(std::make_shared<data::CraftModel>());
  controller.ShowItemDetail(std::make_shared<data::ItemModel>());
  controller.OpenLootBox(nullptr, 1);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(1, Count(log, "PopupMoney: not available yet")) << log;
  EXPECT_EQ(1, Count(log, "PopupExchangeGem: not available yet")) << log;
  // Four of the six calls lead to the same popup: the bonus items, the recipe, the item and the
  // loot box. Each one must log its own line.
  EXPECT_EQ(4, Count(log, "PopupItemDetail: not available yet")) << log;
  // A failed opening must not be counted. GetInt gives 0 for a key that was never written.
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt("NumbOpenShop"));
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt("ShowPopupExchange"));
  for (engine::Transform* child : controller.transform()->children()) {
    if (child->gameObject() != controller.popupAlert.Get()) EXPECT_FALSE(child->gameObject()->activeSelf());
  }
  EXPECT_TRUE(controller.popupAlert->activeSelf());
  EXPECT_EQ("Not available yet.", host_.TextOf("MainController/PopupAlert/Panel/TextContent"));
}

// The exchange is opened twice and the shop once, so the two counters end at different values and
// a mix-up between their keys would show.
TEST_F(MainControllerPopupsTest, ShopAndExchangeCountTheirOpeningsOnceBuilt) {
  StandIns standIns({"PopupMoney", "PopupExchangeGem"});
  MainController& controller = Make();
  controller.ShowPopupMoney();
  controller.ShowPopupExchangeGem();
  controller.ShowPopupExchangeGem();
  EXPECT_TRUE(controller.popupMoney->activeSelf());
  EXPECT_TRUE(controller.popupExchangeGem->activeSelf());
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("NumbOpenShop"));
  EXPECT_EQ(2, engine::PlayerPrefs::GetInt("ShowPopupExchange"));
  // The shop goes above the others; the exchange keeps its place.
  EXPECT_EQ(LastIndex(controller), IndexOf(controller.popupMoney));
  // Without an item detail the shop is built at 7 and the exchange at 8. Moving the shop to the
  // end closes the gap, so the exchange slides to 7 without being moved itself.
  EXPECT_EQ(7, IndexOf(controller.popupExchangeGem));
}

TEST_F(MainControllerPopupsTest, ItemDetailThatCannotBeFilledStaysShownAndIsLogged) {
  // A stand-in without the detail component: filling it fails.
  StandIns standIns({"PopupItemDetail"});
  MainController& controller = Make();
  testing::internal::CaptureStderr();
  // This way in must keep the failure to itself and write it to the log, naming both the popup and
  // the component it lacks. The popup is not hidden again afterwards.
  EXPECT_NO_THROW(controller.ShowPopupItemDetail(data::BonusItems{}));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(controller.popupItemDetail->activeSelf());
  EXPECT_NE(std::string::npos, log.find("PopupItemDetail")) << log;
  EXPECT_NE(std::string::npos, log.find("DetailGameItemController")) << log;

  // The other ways in pass a fault of the popup on.
  EXPECT_THROW(controller.ShowItemDetail(std::make_shared<data::ItemModel>()), std::logic_error);
}

// An entry of the popup table. Ids count from 1 while kPopupTemplates and popupByIDs count from 0,
// so id 7 is found in slot 6 of both.
struct EntryCase {
  int id;
  std::function<void(MainController&)> show;
  int position;  // -1: last
};

std::vector<EntryCase> EntryCases() {
  return {
      {1, [](MainController& m) { m.ShowPopupSellItems(nullptr, 3, 40); }, 0},
      {2, [](MainController& m) { m.ShowPopupBonusPack(nullptr); }, 1},
      {3, [](MainController& m) { m.ShowPopupBonusStartPack(); }, 0},
      {4, [](MainController& m) { m.ShowPopupBonusSpecialPack(); }, 0},
      {5, [](MainController& m) { m.ShowPopupLuckySpin(); }, 0},
      {6, [](MainController& m) { m.ShowPopupLuckySpinGold(); }, 0},
      {7, [](MainController& m) { m.ShowPopupRate(); }, -1},
      {8, [](MainController& m) { m.ShowPopup7DayGift(); }, 0},
      {9, [](MainController& m) { m.ShowPopupBonusIAPPack(4); }, 0},
      {10, [](MainController& m) { m.ShowPopupNotificationMoneyPush(); }, 0},
      {11, [](MainController& m) { m.ShowPopupSubscribe(); }, 1},
      {12, [](MainController& m) { m.ShowPopupDetailSubscribe(); }, 0},
      {13, [](MainController& m) { m.showPopupAlliesPack(); }, 0},
      {14, [](MainController& m) { m.ShowPopupRaidLevel(nullptr, nullptr, nullptr); }, 3},
      {16, [](MainController& m) { m.ShowPopupAlliesDetail(nullptr); }, 4},
      {17, [](MainController& m) { m.ShowPopupTopUser(); }, 0},
      {18, [](MainController& m) { m.ShowPopupProfile(); }, 0},
      {19, [](MainController& m) { m.ShowPopupEvent(); }, 0},
  };
}

class PopupEntryTest : public MainControllerPopupsTest, public testing::WithParamInterface<EntryCase> {
 protected:
  // Uses at(), so a case with an id outside the table throws. An id of 0 would turn into a huge
  // index and not into the slot before the first.
  const std::string& Name() const {
    return MainController::kPopupTemplates.at(static_cast<size_t>(GetParam().id - 1));
  }
};

TEST_P(PopupEntryTest, NotBuiltYetIsOneLineAndTheNotAvailableAlert) {
  // Whatever an earlier test of the program registered under the name.
  PopupRegistry::Unregister(Name());
  MainController& controller = Make();
  // Taken before the show, so that a popup made in spite of the missing builder would be noticed
  // as an extra child.
  const int children = controller.transform()->childCount();
  testing::internal::CaptureStderr();
  GetParam().show(controller);
  const std::string log = testing::internal::GetCapturedStderr();
  // The whole log is compared, so a second line fails. The stage entry passes a null stage and
  // still has to log this line, which means that the missing popup is reported ahead of the
  // missing stage.
  EXPECT_EQ(Name() + ": not available yet\n", log);
  EXPECT_EQ(children, controller.transform()->childCount());
  EXPECT_FALSE(controller.popupByIDs.at(static_cast<size_t>(GetParam().id - 1)));
  EXPECT_TRUE(controller.popupAlert->activeSelf());
  EXPECT_EQ("Not available yet.", host_.TextOf("MainController/PopupAlert/Panel/TextContent"));
}

TEST_P(PopupEntryTest, NotBuiltYetOfferedByTheGameIsOnlyLogged) {
  PopupRegistry::Unregister(Name());
  MainController& controller = Make();
  testing::internal::CaptureStderr();
  {
    // Lives until the end of the inner block. While it exists, a missing popup is logged but no
    // alert is raised; the previous test makes the same call without it and gets the alert.
    OfferedByTheGame unasked;
    GetParam().show(controller);
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Name() + ": not available yet\n", log);
  EXPECT_FALSE(controller.popupAlert->activeSelf());
}

// The entries a stand-in can take the place of: the sell popup, the stage popup and the ally detail
// popup are filled with their item, stage or ally when they open, so their own tests open the real
// ones over a game.
std::vector<EntryCase> StandInCases() {
  // Filtering the full list leaves 15 of its 18 entries, and an entry added to EntryCases() is
  // picked up here without further work.
  std::vector<EntryCase> cases;
  for (const EntryCase& c : EntryCases())
    if (c.id != 1 && c.id != 14 && c.id != 16) cases.push_back(c);
  return cases;
}

// A suite of its own, so that it can run over the shorter list. It inherits Name(), but GoogleTest
// does not run the cases of PopupEntryTest again for it.
class PopupEntryStandInTest : public PopupEntryTest {};

// The first show has to make the popup, place it and open it with one sound. The second has to
// find the same object in its slot, leaving the number of children and the open count unchanged.
TEST_P(PopupEntryStandInTest, MadeOnFirstUseUnderTheCanvasShownAtItsPositionAndReused) {
  const EntryCase& c = GetParam();
  StandIns standIns({Name()});
  MainController& controller = Make();
  c.show(controller);
  GameObject* popup = controller.popupByIDs.at(static_cast<size_t>(c.id - 1)).Get();
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(controller.transform(), popup->transform()->parent());
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ("ShowPopup", popup->GetComponent<engine::Animator>()->currentStateName());
  EXPECT_EQ((std::vector<std::string>{"Open_Screen_sfx"}), Played());
  // A position of 0 puts the popup beneath all the others, 1 leaves one below it, and -1 asks for
  // the top. The index is read after the show because the popup itself is one of the children by
  // then.
  EXPECT_EQ(c.position < 0 ? LastIndex(controller) : c.position, popup->transform()->GetSiblingIndex());
  const engine::Vector2 at = popup->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
  // The table's first sixteen popups open at the middle; the last ones keep their own place.
  const engine::Vector2 expected = c.id <= 16 ? engine::Vector2{0, 0} : kStandInPosition;
  EXPECT_FLOAT_EQ(expected.x, at.x);
  EXPECT_FLOAT_EQ(expected.y, at.y);

  const int children = controller.transform()->childCount();
  c.show(controller);
  EXPECT_EQ(popup, controller.popupByIDs.at(static_cast<size_t>(c.id - 1)).Get());
  EXPECT_EQ(children, controller.transform()->childCount());
  EXPECT_EQ(1, PopupRegistry::OpenCount(Name()));
}

// Names each run after its popup, so id 7 appears as PopupRate in the test output. This needs
// table names that are unique and made of letters and digits.
std::string EntryName(const testing::TestParamInfo<EntryCase>& info) {
  return MainController::kPopupTemplates.at(static_cast<size_t>(info.param.id - 1));
}

TEST_P(PopupEntryStandInTest, OnceBuiltItOpensInsteadOfTheAlert) {
  StandIns standIns({Name()});
  MainController& controller = Make();
  testing::internal::CaptureStderr();
  GetParam().show(controller);
  const std::string log = testing::internal::GetCapturedStderr();
  // Searched for the one phrase and not compared as a whole, so other lines written during the
  // show do not matter.
  EXPECT_EQ(std::string::npos, log.find("not available yet")) << log;
  EXPECT_FALSE(controller.popupAlert->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Table, PopupEntryTest, testing::ValuesIn(EntryCases()), EntryName);
INSTANTIATE_TEST_SUITE_P(Table, PopupEntryStandInTest, testing::ValuesIn(StandInCases()), EntryName);

// ---- The stage popup, over a game ----

class MainControllerStagePopupTest : public testing::Test {
 protected:
  // Brings its own controller and host, which is why these tests neither call Make() nor derive
  // from the fixture above.
  campaign::testing::RaidBed bed_;
};

TEST_F(MainControllerStagePopupTest, MadeOnFirstUseShownFourthAndFilledWithTheStageEachTime) {
  MainController& controller = *bed_.controller;
  auto level = campaign::testing::Stage();
  auto entry = campaign::testing::RaidBed::Entry(*level);
  // Done after the bed is set up, so the count checked at the end covers just the two shows of
  // this test.
  PopupRegistry::ResetCounts();
  controller.ShowPopupRaidLevel(level, entry, nullptr);
  // Slot 13 belongs to id 14, the stage popup.
  GameObject* popup = controller.popupByIDs[13].Get();
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(controller.transform(), popup->transform()->parent());
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ("ShowPopup", popup->GetComponent<engine::Animator>()->currentStateName());
  EXPECT_EQ(3, popup->transform()->GetSiblingIndex());
  const engine::Vector2 at = popup->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
  EXPECT_FLOAT_EQ(0.0f, at.x);
  EXPECT_FLOAT_EQ(0.0f, at.y);
  auto* stage = popup->GetComponent<campaign::RaidLevelController>();
  // Comparing shared pointers checks that the popup holds the very stage and entry that were
  // passed in, not equal ones.
  EXPECT_EQ(level, stage->currentLevel);
  EXPECT_EQ(entry, stage->curLevelModel);
  EXPECT_EQ("Level 3 - Plays <size=40><color=#FFA800>0/10</color></size>",
            bed_.host().TextOf(std::string(campaign::testing::RaidBed::kPopup) + "/TextLevel"));

  // Another stage, after the first popup was put elsewhere: the same popup, back in its place.
  popup->transform()->SetAsLastSibling();
  auto other = campaign::testing::Stage();
  // A different id sets this stage apart from the first one, whose text above reads "Level 3".
  other->id = 7;
  controller.ShowPopupRaidLevel(other, campaign::testing::RaidBed::Entry(*other), popup);
  EXPECT_EQ(popup, controller.popupByIDs[13].Get());
  EXPECT_EQ(3, popup->transform()->GetSiblingIndex());
  // The component pointer from the first show is still good, because the check above proved that
  // the popup is the same object.
  EXPECT_EQ(other, stage->currentLevel);
  EXPECT_EQ(1, PopupRegistry::OpenCount(MainController::kPopupTemplates[13]));
}

TEST_F(MainControllerStagePopupTest, NoStageGivenIsOneLineAndNothingShown) {
  testing::internal::CaptureStderr();
  bed_.controller->ShowPopupRaidLevel(nullptr, nullptr, nullptr);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ("PopupRaidLevel: no stage given; nothing shown\n", log);
  GameObject* popup = bed_.controller->popupByIDs[13].Get();
  // Both outcomes are accepted: the popup may not have been made at all, or it may exist as long
  // as it is hidden.
  EXPECT_TRUE(popup == nullptr || !popup->activeSelf());
}

TEST_F(MainControllerPopupsTest, ATablePopupIsMadeAtItsNaturalSize) {
  // Without an animator, nothing but the controller sets its scale.
  StandIns standIns({"PopupRate"},
                    [](engine::Transform* parent) { return BuildStandIn("PopupRate", parent, false); });
  MainController& controller = Make();
  controller.ShowPopupRate();
  GameObject* popup = controller.popupByIDs[6].Get();
  ASSERT_NE(nullptr, popup);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FLOAT_EQ(1.0f, popup->transform()->localScale().x);
  EXPECT_FLOAT_EQ(1.0f, popup->transform()->localScale().y);
}

TEST_F(MainControllerPopupsTest, TableNamesTheScreensByTheirPopupNames) {
  EXPECT_EQ("PopupSellItem", MainController::kPopupTemplates[0]);
  EXPECT_EQ("PopupBonusPack", MainController::kPopupTemplates[1]);
  EXPECT_EQ("PopupRate", MainController::kPopupTemplates[6]);
  // Slot 14 is id 15, the entry that the case list passes over.
  EXPECT_EQ("PopupLoading", MainController::kPopupTemplates[14]);
  for (const std::string& name : MainController::kPopupTemplates) EXPECT_FALSE(name.empty());
}

TEST_F(MainControllerPopupsTest, EntryIdsOutsideTheTableAreRefused) {
  MainController& controller = Make();
  // The table runs from 1 to 19, so 0 and 20 are the nearest ids outside it at either end.
  EXPECT_THROW(controller.PopupEntry(0), std::out_of_range);
  EXPECT_THROW(controller.PopupEntry(20), std::out_of_range);
}

TEST_F(MainControllerPopupsTest, ABareControllerWithoutCanvasMakesNoPopup) {
  StandIns standIns({"PopupRate"});
  // Added to a plain object instead of being made from the template, so it has neither the canvas
  // nor the popups that the template builds.
  auto* controller = GameObject::Create("MainController")->AddComponent<MainController>();
  testing::internal::CaptureStderr();
  controller->ShowPopupRate();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("PopupRate: not available yet")) << log;
  EXPECT_FALSE(controller->popupByIDs[6]);
  // A builder is registered, yet it must not have run: without a canvas to hold the popup, the
  // controller gives up before opening it.
  EXPECT_EQ(0, PopupRegistry::OpenCount("PopupRate"));
}

TEST_F(MainControllerPopupsTest, EachLuckyWheelHidesTheOtherAtOnce) {
  StandIns standIns({"PopupLuckySpin", "PopupLuckySpinGold"});
  MainController& controller = Make();
  controller.ShowPopupLuckySpinGold();
  host_.Advance(0.5);
  // Slot 5 is the gold wheel, id 6; the normal one is id 5 in slot 4.
  GameObject* gold = controller.popupByIDs[5].Get();
  ASSERT_TRUE(gold->activeSelf());

  controller.ShowPopupLuckySpin();
  EXPECT_FALSE(gold->activeSelf()) << "no closing animation: gone in the same call";
  // The animator still names the show state, so no closing state was entered and the wheel was
  // simply switched off.
  EXPECT_EQ("ShowPopup", gold->GetComponent<engine::Animator>()->currentStateName());
  GameObject* normal = controller.popupByIDs[4].Get();
  EXPECT_TRUE(normal->activeSelf());

  controller.ShowPopupLuckySpinGold();
  EXPECT_FALSE(normal->activeSelf());
  EXPECT_TRUE(gold->activeSelf());
}

TEST_F(MainControllerPopupsTest, NotificationRewardShownTwiceIsOnlyMovedBeneathTheSecondTime) {
  StandIns standIns({"PopupNotificationMoney", "PopupBonusStartPack"});
  MainController& controller = Make();
  controller.ShowPopupNotificationMoneyPush();
  GameObject* notification = controller.popupByIDs[9].Get();
  controller.ShowPopupBonusStartPack();
  // Both popups open at position 0, so the later one pushes the notification up to 1. That gives
  // the second call below something to correct.
  ASSERT_EQ(1, notification->transform()->GetSiblingIndex());
  host_.Advance(0.5);
  // Counted after both popups have opened, so any sound beyond this number belongs to the second
  // call.
  const size_t sounds = Played().size();

  controller.ShowPopupNotificationMoneyPush();
  EXPECT_EQ(0, notification->transform()->GetSiblingIndex());
  EXPECT_EQ(sounds, Played().size()) << "shown a second time";
  // A value of 1 or more means that the state has played to its end, as the half second above
  // allowed. Playing it again would put the value back near 0.
  EXPECT_GE(notification->GetComponent<engine::Animator>()->normalizedTime(), 1.0f) << "show state restarted";
}

// ---- The loading overlay ----

TEST_F(MainControllerPopupsTest, LoadingOverlayLivesOnItsOwnAcrossScenesAndTakesEveryTouch) {
  engine::SceneManager::RegisterScene("PopupsTestScene", [](engine::Scene&) {});
  MainController& controller = Make();
  // Keeps the controller itself through the scene change further down; otherwise it would be
  // destroyed along with the old scene.
  engine::DontDestroyOnLoad(controller.gameObject());
  controller.ShowPopupLoading(false);  // nothing made yet: nothing to hide
  EXPECT_FALSE(controller.loadingPopup);

  controller.ShowAlert("Title", "Content");
  host_.Advance(0.5);
  controller.ShowPopupLoading(true);
  GameObject* overlay = controller.loadingPopup.Get();
  ASSERT_NE(nullptr, overlay);
  // The overlay has no parent, so it does not belong to the controller's canvas and is not one of
  // its children.
  EXPECT_EQ(nullptr, overlay->transform()->parent());
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_EQ("Loading", host_.TextOf("PopupLoading/TextLoading"));
  EXPECT_FALSE(host_.Click("MainController/PopupAlert/Panel/ButtonClose")) << "the overlay takes the touch";
  // Long enough for the alert to finish closing, so a touch that got through to its button would
  // show in the next two checks.
  host_.Advance(0.6);
  EXPECT_TRUE(controller.popupAlert->activeSelf());
  EXPECT_EQ((std::vector<std::string>{"Open_Screen_sfx"}), Played()) << "the covered button clicked";

  host_.LoadScene("PopupsTestScene");
  host_.Step();
  // The test did nothing to keep the overlay through the scene change, so surviving it is the
  // controller's work. The assertion also ends the test before the raw overlay pointer is used on
  // a destroyed object.
  ASSERT_TRUE(controller.loadingPopup);
  controller.ShowPopupLoading(false);
  EXPECT_FALSE(overlay->activeSelf());
  controller.ShowPopupLoading(true);
  EXPECT_EQ(overlay, controller.loadingPopup.Get());
  // Two shows with a hide and a scene change between them, but a single build.
  EXPECT_EQ(1, PopupRegistry::OpenCount("PopupLoading"));
}

}  // namespace
}  // namespace game::shell

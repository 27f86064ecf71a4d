// The item popup on the home scene, as a player meets it: picked from a list through the scene's popup
// host, shown in one of its three views, its buttons pressed by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ItemScreensTestBed.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemPopupTemplates.h"
#include "game/management/items/ItemUpgradeController.h"
#include "game/management/items/PopupItemsController.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/PopupViews.h"
#include "support/ControlSweep.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace game::management {
namespace {

using data::ItemModel;
using shell::GamePopupController;

// Opens the item popup on a fresh home scene and checks what the player sees of it by object path.
// The fixture's test bed makes items with fixed stats and prices, so the expected texts can be
// worked out by hand. A test calls `FreshHome` before its first `Pick`, since the popup host
// belongs to that scene. `Pick` goes through the host's `SelectItem`, and the hero slots passed
// along decide whether the item stands alone or beside a worn one. Before a second `Pick`, `Close`
// must run, because it waits out both the opening lock and the hiding delay.
constexpr const char* kPopup = "GamePopupController/PopupItems";
constexpr const char* kTabButton = "Canvas/Tabbar/Buttons/Tab";

/// A hero screen's slots, as the hero screens hand them to the popup host.
struct FakeSlots : shell::HeroSlotsView {
  std::shared_ptr<ItemModel> GetCurWeapon() const override { return weapon; }
  std::shared_ptr<ItemModel> GetCurArmor() const override { return armor; }
  // Fixed at empty, so a comparison in these tests can come from the weapon or the armour slot
  // alone.
  std::shared_ptr<ItemModel> GetCurArtifact() const override { return nullptr; }
  std::shared_ptr<ItemModel> weapon, armor;
};

class PopupItemsControllerTest : public ::testing::Test {
 protected:
  PopupItemsControllerTest() : bed_(false) {}

  // GoogleTest runs this after the constructor, so `bed_` and its host already exist.
  void SetUp() override { stonewatch::test::PrepareHome(host()); }

  engine::TestHost& host() { return bed_.host(); }

  /// The home screen of a returning player with 1234 coins, on its fight tab.
  void FreshHome() {
    stonewatch::test::OpenFreshHome(host());
    // The upgrade test counts down from this sum: 1234 - 100 = 1134 after one level, then 1134 -
    // 900 = 234 after the max button.
    bed_.player().money = 1234;
    bed_.player().diamond = 56;
  }
  GamePopupController& PopupHost() { return *GamePopupController::GetInstance(); }
  // Looks the component up anew on every call and checks nothing for null, so the home scene must
  // be open.
  PopupItemsController& Popup() { return *PopupHost().popupItemDetail->GetComponent<PopupItemsController>(); }

  /// Picks `item` as an inventory cell does, and lets the popup open.
  engine::GameObject* Pick(const std::shared_ptr<ItemModel>& item,
                           shell::HeroSlotsView* heroScreen = nullptr) {
    // With no hero screen there are no slots to compare with, and the item's own state decides the
    // view.
    PopupHost().SelectItem(item, heroScreen);
    // Enough for the popup to be drawn, but the opening lock is waited out separately by whoever
    // wants to close it.
    host().Advance(0.6);
    // The popup object is handed back so that the control sweep can use it as the thing to press
    // in.
    return PopupHost().popupItemDetail.Get();
  }
  /// Closes the popup and waits until another can open.
  void Close() {
    // A popup just opened refuses to close, so without this wait the next call would leave it
    // standing.
    host().Advance(GamePopupController::kOpenLock);
    PopupHost().ClosePopup();
    // The extra tenth of a second carries the clock past the delay, so the popup's active flag has
    // changed when a test reads it.
    host().Advance(shell::PopupController::kHideDelay + 0.1);
  }

  /// A robe with stats and coin prices per level.
  std::shared_ptr<ItemModel> Robe(int level = 1) {
    return bed_.Own(testing::kRobe, level, [](ItemModel& i) {
      // Well above the level 5 that the coins can pay for, so the upgrade test is stopped by the
      // wallet and not by this limit.
      i.maxLevelUpgrade = 10;
      // The price grows with the level: going from level n costs n x 100, so 100 from level 1 and
      // 400 from level 4.
      i.lvUpGold = 100;
      i.bloodBulf = 120;
      i.lvUpBloodBulf = 15;
      // Armour shown is the base plus one step for each level above the first: 6 + 2 x 1 = 8 at
      // level 3, and 7 at level 2.
      i.armorBulf = 6;
      i.lvUpArmorBulf = 1;
    });
  }
  std::shared_ptr<ItemModel> Bow(int level, float damage, int worn = 0) {
    return bed_.Own(testing::kBow, level, [=](ItemModel& i) {
      i.maxLevelUpgrade = 20;
      i.lvUpGold = 250;
      i.damage = damage;
      i.lvUpDamage = damage / 10;
      i.atkRate = 1.2f;
      i.lvUpAtkRate = 0.05f;
      i.crit = 5;
      i.lvUpCrit = 0.5f;
      i.dpsDamage = 12;
      // Marks the copy as put on (1) or not (0). The popup picks its worn view from this even when
      // no hero screen is given.
      i.equip = worn;
    });
  }

  // Takes the parents into account: a panel inside a closed popup counts as hidden even when its
  // own flag is still on.
  bool Shown(const std::string& path) { return host().Get(path)->activeInHierarchy(); }
  std::string Text(const std::string& path) { return host().TextOf(path); }

  testing::ItemScreensTestBed bed_;
};

TEST_F(PopupItemsControllerTest, TheHomeScenesPopupHostHoldsTheItemPopupUntilAnItemIsPicked) {
  FreshHome();
  ASSERT_TRUE(PopupHost().popupItemDetail);
  EXPECT_NE(PopupHost().popupItemDetail->GetComponent<shell::ItemPopupView>(), nullptr);
  // The popup object is there from the start and merely inactive, so opening it switches it on and
  // does not build it.
  EXPECT_FALSE(PopupHost().popupItemDetail->activeSelf());

  Pick(Robe(3));
  EXPECT_TRUE(Shown(kPopup));
  EXPECT_EQ(PopupHost().curPopup.Get(), PopupHost().popupItemDetail.Get());
  EXPECT_TRUE(PopupHost().blackFilter->activeSelf());
  EXPECT_TRUE(Shown(std::string(kPopup) + "/ItemDetail"));
  EXPECT_FALSE(Shown(std::string(kPopup) + "/ItemDetailSelect"));
  EXPECT_FALSE(Shown(std::string(kPopup) + "/ItemDetailEquip"));
  EXPECT_EQ(Text(std::string(kPopup) + "/ItemDetail/TextName"), "Robe");
  EXPECT_EQ(Text(std::string(kPopup) + "/ItemDetail/TextLevel"), "Lv 3");
  EXPECT_EQ(Text(std::string(kPopup) + "/ItemDetail/Stats/Lines/Line0/TextValue"), "8") << "armour first";
  EXPECT_EQ(Text(std::string(kPopup) + "/ItemDetail/Stats/Sell/TextSellPrice"), "1,000");
  EXPECT_FALSE(Shown(std::string(kPopup) + "/PopupItemUpgrade"));

  // Its close button closes it through the host, which lifts the filter.
  host().Advance(GamePopupController::kOpenLock);
  ASSERT_TRUE(host().Click(std::string(kPopup) + "/ButtonClose"));
  host().Advance(shell::PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(PopupHost().popupItemDetail->activeSelf());
  EXPECT_FALSE(PopupHost().blackFilter->activeSelf());
}

TEST_F(PopupItemsControllerTest, AWornItemShowsAloneAndACandidateBesideTheItemWornInItsSlot) {
  FreshHome();
  const std::string popup = kPopup;
  // The two bows differ in level, 6 against 2, so the level text tells which of them a panel is
  // showing.
  auto worn = Bow(6, 40, 1);
  auto candidate = Bow(2, 55);
  FakeSlots slots;
  slots.weapon = worn;

  // Picked without slots, so the worn mark on the item is what selects the single worn view.
  Pick(worn);
  EXPECT_FALSE(Shown(popup + "/ItemDetail"));
  EXPECT_FALSE(Shown(popup + "/ItemDetailSelect"));
  EXPECT_TRUE(Shown(popup + "/ItemDetailEquip"));
  EXPECT_EQ(Text(popup + "/ItemDetailEquip/TextLevel"), "Lv 6");
  // Read from the controller because the same panel serves both layouts and moves between them:
  // centred here, shifted right beside a candidate.
  EXPECT_EQ(Popup().itemDetailEquip->transform()->localPosition().x, 0.0f)
      << "alone, it stands in the middle";
  Close();

  Pick(candidate, &slots);
  EXPECT_FALSE(Shown(popup + "/ItemDetail"));
  EXPECT_TRUE(Shown(popup + "/ItemDetailSelect"));
  EXPECT_TRUE(Shown(popup + "/ItemDetailEquip"));
  EXPECT_EQ(Text(popup + "/ItemDetailSelect/TextLevel"), "Lv 2");
  EXPECT_EQ(Text(popup + "/ItemDetailEquip/TextLevel"), "Lv 6");
  EXPECT_GT(Popup().itemDetailEquip->transform()->localPosition().x, 0.0f)
      << "beside, it stands on the right";
  Close();

  // A slot of the item's kind that holds nothing: the item on its own.
  slots.weapon = nullptr;
  // A bow in the armour slot is deliberate. It shows that the popup asks for the slot matching the
  // picked item's kind and does not take whatever is worn.
  slots.armor = worn;
  Pick(candidate, &slots);
  EXPECT_TRUE(Shown(popup + "/ItemDetail"));
  EXPECT_FALSE(Shown(popup + "/ItemDetailEquip"));
}

TEST_F(PopupItemsControllerTest, TheUpgradeButtonOpensTheUpgradePanelWhichUpgradesTheItemShown) {
  FreshHome();
  const std::string popup = kPopup;
  auto robe = Robe();
  Pick(robe);
  ASSERT_TRUE(host().Click(popup + "/ItemDetail/Buttons/ButtonUpgrade"));
  host().Advance(0.6);
  ASSERT_TRUE(Shown(popup + "/PopupItemUpgrade"));
  EXPECT_EQ(Text(popup + "/PopupItemUpgrade/GoldPrice/TextPrice"), "100");
  EXPECT_FALSE(Shown(popup + "/PopupItemUpgrade/GemPrice"));
  // From level 1 the steps cost 100, 200, 300 and 400, together 1,000. A fifth step of 500 would
  // make 1,500, more than the 1234 coins held.
  EXPECT_EQ(Text(popup + "/PopupItemUpgrade/ButtonUpgradeMax/TextPrice"), "1,000")
      << "four levels of 1234 coins";

  ASSERT_TRUE(host().Click(popup + "/PopupItemUpgrade/ButtonUpgrade"));
  // `robe` is the very object the popup upgrades, so its level can be read here without fetching
  // it again.
  EXPECT_EQ(robe->level, 2);
  EXPECT_EQ(Text(popup + "/ItemDetail/TextLevel"), "Lv 2");
  EXPECT_EQ(Text(popup + "/ItemDetail/Stats/Lines/Line0/TextValue"), "7") << "armour at level 2";
  // The expected text goes through the game's own money format, so this checks the balance and not
  // the way it is written.
  EXPECT_EQ(Text("Canvas/TopBar/Coins/Amount"), services::MPHelper::FormatGameMoney(1134));

  // The 234 coins left afterwards do not reach the next price of 500, which is why the robe stops
  // at level 5.
  ASSERT_TRUE(host().Click(popup + "/PopupItemUpgrade/ButtonUpgradeMax"));
  EXPECT_EQ(robe->level, 5) << "200 + 300 + 400 of the 1134 coins";
  EXPECT_EQ(Text(popup + "/ItemDetail/TextLevel"), "Lv 5");
  EXPECT_EQ(Text("Canvas/TopBar/Coins/Amount"), services::MPHelper::FormatGameMoney(234));

  ASSERT_TRUE(host().Click(popup + "/PopupItemUpgrade/ButtonClose"));
  host().Advance(shell::PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(Shown(popup + "/PopupItemUpgrade"));
  EXPECT_TRUE(Shown(popup + "/ItemDetail")) << "closing the upgrade panel leaves the item shown";

  // The next item opens on its detail, not on the upgrade panel of the last one.
  ASSERT_TRUE(host().Click(popup + "/ItemDetail/Buttons/ButtonUpgrade"));
  // Closes the whole popup while its upgrade panel is still open. That leftover state is what the
  // next opening has to clear.
  Close();
  Pick(Robe());
  EXPECT_FALSE(Shown(popup + "/PopupItemUpgrade"));
}

TEST_F(PopupItemsControllerTest, TheEquipButtonShowsOnlyOnTheHeroesTabOfTheHomeScreen) {
  // Hero 1 has to be owned, because the end of the test clicks its icon and reads its row.
  data::GameItemManager::GetInstance()->UnlockMainHero(1);
  FreshHome();
  const std::string equip = std::string(kPopup) + "/ItemDetail/Buttons/ButtonEquip";
  Pick(Robe());
  EXPECT_FALSE(Shown(equip)) << "the fight tab";
  Close();

  // Tab 3 is the heroes tab and must show the button; tab 1 is the counterexample.
  for (const int tab : {1, 3}) {
    ASSERT_TRUE(host().Click(kTabButton + std::to_string(tab)));
    host().Advance(1.5);
    Pick(Robe());
    EXPECT_EQ(Shown(equip), tab == 3) << "tab " << tab;
    Close();
  }
  // A material is never put on.
  Pick(bed_.Own(testing::kIron));
  // The heroes tab is still open from the loop, so the button is missing because of the item's
  // kind and not because of the tab.
  EXPECT_FALSE(Shown(equip));
  Close();

  // The heroes tab puts the item on the hero its panel shows, and the popup closes.
  ASSERT_TRUE(host().Click("/Canvas/Panels/HeroesTab/HeroIcon1"));
  auto robe = Robe();
  Pick(robe);
  host().Advance(GamePopupController::kOpenLock);  // a popup just opened does not close yet
  ASSERT_TRUE(host().Click(equip));
  EXPECT_EQ(1, robe->equip);
  const auto row = data::PlayerManager::GetInstance()->GetMainHeroWithID(1);
  ASSERT_NE(nullptr, row);
  // Compares the copy's own `counterID`. Several robes are owned by now, and the item ID alone
  // could not tell which one the hero wears.
  EXPECT_EQ(robe->counterID, row->itemArmor);
  host().Advance(shell::PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(Shown(kPopup));
}

/// True when one of `pressed` ends with `control`.
bool WasPressed(const std::vector<std::string>& pressed, const std::string& control) {
  // Matches the end of the path, so "/ButtonUpgrade" does not also accept "/ButtonUpgradeMax".
  // Where two panels have a button of the same name, the parent must be part of `control`.
  return std::any_of(pressed.begin(), pressed.end(),
                     [&control](const std::string& path) { return path.ends_with(control); });
}

TEST_F(PopupItemsControllerTest, EveryControlOfTheItemPopupAndItsUpgradePanelAnswersAPress) {
  const std::string popup = kPopup;
  // Each press starts from a fresh home screen and a new copy of the item, with the same coins.
  auto open = [this](int itemID) {
    // Restores the coins and the scene, so a press that spent money or left the popup cannot
    // affect the next one.
    FreshHome();
    return Pick(itemID == testing::kRobe ? Robe() : bed_.Own(itemID));
  };
  auto openUpgrade = [&]() -> engine::GameObject* {
    // Passes a failed opening on as null and does not go on to click in a popup that is not there.
    if (!open(testing::kRobe)) return nullptr;
    host().Click(popup + "/ItemDetail/Buttons/ButtonUpgrade");
    host().Advance(0.6);
    return host().Find(popup + "/PopupItemUpgrade");
  };
  constexpr double kAnswer = 1.5;

  const auto pressed = stonewatch::test::SweepControls(
      host(), {"item popup", [&] { return open(testing::kRobe); }, kAnswer, {}});
  // The sweep returns what it pressed and is never told what to expect, so a button that vanished
  // would go unnoticed without these names.
  for (const char* control : {"/ButtonClose", "/Buttons/ButtonUpgrade", "/Buttons/ButtonSell"})
    EXPECT_TRUE(WasPressed(pressed, control)) << control << " was not pressed";

  const auto upgradePressed =
      stonewatch::test::SweepControls(host(), {"upgrade panel", openUpgrade, kAnswer, {}});
  // Written with the panel's name, because the popup itself has a `ButtonClose` and a
  // `ButtonUpgrade` too.
  for (const char* control : {"/PopupItemUpgrade/ButtonUpgrade", "/PopupItemUpgrade/ButtonUpgradeMax",
                              "/PopupItemUpgrade/ButtonClose"})
    EXPECT_TRUE(WasPressed(upgradePressed, control)) << control << " was not pressed";

  // A material's drop list: its stages' play buttons lead to the stage popup.
  const auto materialPressed = stonewatch::test::SweepControls(
      host(), {"material", [&] { return open(testing::kIron); }, kAnswer, {}});
  EXPECT_TRUE(WasPressed(materialPressed, "/Stage0/ButtonPlay"));
}

TEST_F(PopupItemsControllerTest, ScreenshotsOfTheComparisonViewAndItsUpgradePanel) {
  FreshHome();
  FakeSlots slots;
  slots.weapon = Bow(6, 40, 1);
  Pick(Bow(2, 55), &slots);
  host().Advance(0.5);
  // The macro is joined to the literal beside it at compile time, so it must expand to a string
  // literal.
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  const std::filesystem::path file = shots / "item_popup_comparison.png";
  // Stops the test on failure, because `file_size` below throws when the file does not exist.
  ASSERT_TRUE(host().Screenshot(file.string()));
  stonewatch::test::ExpectDrawnArt(host());
  EXPECT_GT(std::filesystem::file_size(file), 0u);

  // And its upgrade panel, over the candidate.
  ASSERT_TRUE(host().Click(std::string(kPopup) + "/ItemDetailSelect/Buttons/ButtonUpgrade"));
  host().Advance(0.6);
  EXPECT_TRUE(host().Screenshot((shots / "item_popup_upgrade.png").string()));
  stonewatch::test::ExpectDrawnArt(host());
}

}  // namespace
}  // namespace game::management

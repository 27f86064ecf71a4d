// The hero panel and the evolution popup as their templates build them, in a scene with the popup
// host: every control answers a press, a slot opens the item popup compared with what the hero
// wears, and the panel at phone size.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeroTestSupport.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "support/ControlSweep.h"
#include "support/DrawnArt.h"

namespace game::management {
namespace {

using data::CharacterModel;
using data::ItemModel;
using hero_testing::HeroTestBed;
using hero_testing::kRanger;

constexpr const char* kPanel = "Canvas/PanelHero";

/// The heroes tab as the hero panel meets it: a slot's item opens the scene's item popup beside the
/// panel's slots.
class HeroesTabStandIn : public engine::ComponentOf<HeroesTabStandIn>, public HeroEquipView {
 public:
  std::shared_ptr<CharacterModel> GetCurrentHero() const override {
    return panel ? panel->GetCurentHero() : nullptr;
  }
  void EquipItem(const std::shared_ptr<ItemModel>&) override {}
  void UnEquipItem(const std::shared_ptr<ItemModel>&) override {}
  void SelectItem(const std::shared_ptr<ItemModel>& item) override {
    shell::GamePopupController::GetInstance()->SelectItem(item, panel.Get());
  }
  engine::ObjectRef<HeroUIController> panel;
};

class HeroScreensTest : public ::testing::Test {
 protected:
  HeroScreensTest() : bed_({.screenWidth = 1080, .screenHeight = 1920}) {}

  /// A fresh screen: the panel, the popup host and the heroes tab made anew, and the ranger owned at
  /// `level` of `tier` wearing a bow, with plenty of coins and gems and another hero in use.
  HeroUIController* Fresh(int level, int tier) {
    for (engine::ObjectRef<engine::GameObject>* made : {&canvas_, &popups_})
      if (*made) engine::Destroy(made->Get());
    bed_.host().Flush();
    bed_.CloseAlerts();
    canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
    popups_ = engine::Instantiate(shell::ScenePopupTemplates::kPopupCanvasTemplate);
    HeroUIController* panel = HeroScreens::BuildHeroPanel(canvas_->transform());
    engine::GameObject::Create("HeroesTab", canvas_->transform())->AddComponent<HeroesTabStandIn>()->panel =
        panel;

    auto ranger = bed_.OwnHero(kRanger, level, tier);
    if (!bed_.model().listMainHeroesDB.at(kRanger)->itemWeapon) bed_.Wear(kRanger, hero_testing::kBow, 3);
    bed_.Wallet(1000000, 10000);
    bed_.player().mainHero = hero_testing::kPaladin;
    panel->SetHeroData(ranger);
    bed_.host().Advance(1.1);  // past the panel's refresh and the host's start
    return panel;
  }

  static bool WasPressed(const std::vector<std::string>& pressed, const std::string& control) {
    return std::any_of(pressed.begin(), pressed.end(),
                       [&control](const std::string& path) { return path.ends_with(control); });
  }

  HeroTestBed bed_;
  engine::ObjectRef<engine::GameObject> canvas_;
  engine::ObjectRef<engine::GameObject> popups_;
};

TEST_F(HeroScreensTest, EveryControlOfTheHeroPanelAnswersAPress) {
  const auto belowCap = stonewatch::test::SweepControls(
      bed_.host(), {"hero panel below the cap", [this] { return Fresh(10, 1)->gameObject(); }, 1.5, {}});
  for (const char* control :
       {"/UpgradeHero/ButtonUpgrade", "/UpgradeHero/ButtonUpgradeMax", "/ButtonUse", "/SlotWeapon"})
    EXPECT_TRUE(WasPressed(belowCap, control)) << control << " was not pressed";

  const auto atCap = stonewatch::test::SweepControls(
      bed_.host(), {"hero panel at the cap", [this] { return Fresh(30, 1)->gameObject(); }, 1.5, {}});
  EXPECT_TRUE(WasPressed(atCap, "/ButtonEvolution"));
}

TEST_F(HeroScreensTest, EveryControlOfTheEvolutionPopupAnswersAPress) {
  auto open = [this]() -> engine::GameObject* {
    Fresh(30, 1);
    if (!bed_.host().Click(std::string(kPanel) + "/Frame/listBtnUpgrade/ButtonEvolution")) return nullptr;
    bed_.host().Advance(1.1);
    return bed_.host().Find("GamePopupController/PopupEvolutionHero");
  };
  const auto pressed = stonewatch::test::SweepControls(bed_.host(), {"evolution popup", open, 1.5, {}});
  for (const char* control : {"/PopupEvolutionHero/ButtonEvolution", "/PopupEvolutionHero/ButtonClose"})
    EXPECT_TRUE(WasPressed(pressed, control)) << control << " was not pressed";
}

TEST_F(HeroScreensTest, ASlotOpensTheScenesItemPopupWithTheWornItem) {
  HeroUIController* panel = Fresh(10, 1);
  ASSERT_TRUE(bed_.host().Click(std::string(kPanel) + "/Frame/SlotWeapon"));
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  ASSERT_NE(host->popupItemDetail, nullptr);
  EXPECT_EQ(host->curPopup.Get(), host->popupItemDetail.Get());
  EXPECT_TRUE(host->popupItemDetail->activeSelf());
  EXPECT_EQ(panel->GetCurWeapon()->name, "Bow");
  EXPECT_EQ(panel->GetCurArmor(), nullptr);
  EXPECT_EQ(panel->GetCurArtifact(), nullptr);
}

TEST_F(HeroScreensTest, ScreenshotsOfAnOwnedHeroAndOfOneShownWithItsPack) {
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  HeroUIController* panel = Fresh(10, 1);
  bed_.host().Step();
  EXPECT_TRUE(bed_.host().Screenshot((shots / "hero_panel.png").string()));
  stonewatch::test::ExpectDrawnArt(bed_.host());
  panel->SetHeroData(bed_.ContentHero(hero_testing::kCrimson));
  bed_.host().Step();
  EXPECT_TRUE(bed_.host().Screenshot((shots / "hero_panel_pack.png").string()));
  stonewatch::test::ExpectDrawnArt(bed_.host());
}

}  // namespace
}  // namespace game::management

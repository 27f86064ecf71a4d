// The shop's featured box as the shop tab builds it, over the shipped catalogue and the packaged
// database's rows with the wall clock frozen: the starter packs until the starter pack is bought, then
// the bonus rotation; a period's end and a purchase on either panel moving the rotation on.
#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/records/InAppModel.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/BonusPackManager.h"
#include "game/shop/FeatureBoxScreens.h"
#include "game/shop/PackBadgeTestSupport.h"
#include "game/shop/PopupBonusPackUI.h"
#include "game/shop/ShopFeatureBoxUI.h"
#include "game/shop/StartPackUI.h"

namespace game::shop {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;
using testing::PackBadgeBed;

class ShopFeatureBoxUITest : public ::testing::Test {
 protected:
  ShopFeatureBoxUI& MakeBox() {
    engine::Transform* column =
        engine::ui::UIFactory::CreateRect("Column", bed_.canvas(), {}, {1000, 1200})->transform();
    ShopFeatureBoxUI* box = FeatureBoxScreens::BuildFeatureBox(column, 980);
    bed_.host().Step(2);
    return *box;
  }
  static std::pair<int, int> Shown(const ShopFeatureBoxUI& box) {
    auto id = [](const PopupBonusPackUI* panel) {
      return panel->bonusModel ? panel->bonusModel->packID : -1;
    };
    return {id(box.iapPack1.Get()), id(box.iapPack2.Get())};
  }
  // Whether each panel shows its paging buttons (both of them, or neither).
  static std::pair<bool, bool> Paging(const ShopFeatureBoxUI& box) {
    auto paging = [](const PopupBonusPackUI* panel) {
      const bool prev = panel->btnPrev->gameObject()->activeSelf();
      EXPECT_EQ(prev, panel->btnNext->gameObject()->activeSelf());
      return prev;
    };
    return {paging(box.iapPack1.Get()), paging(box.iapPack2.Get())};
  }
  static std::pair<int, int> BadgeTypes(const ShopFeatureBoxUI& box) {
    return {box.startPackUI1->packType, box.startPackUI2->packType};
  }
  static void Reshow(ShopFeatureBoxUI& box, engine::TestHost& host) {
    box.gameObject()->SetActive(false);
    host.Step();
    box.gameObject()->SetActive(true);
    host.Step();
  }

  PackBadgeBed bed_;
};

TEST_F(ShopFeatureBoxUITest, UntilTheStarterPackIsBoughtTheBoxOffersBothStarterPacks) {
  PackBadgeBed::Started(bed_.bonusRow(), 0, 4);
  ShopFeatureBoxUI& box = MakeBox();
  EXPECT_EQ(Shown(box), std::make_pair(20, 21));
  // A starter pack stands alone: nothing to page to.
  EXPECT_EQ(Paging(box), std::make_pair(false, false));
  EXPECT_EQ(BadgeTypes(box), std::make_pair(0, 0));
  EXPECT_EQ(box.startPackUI1->curBonusPack, BonusPackManager::GetInstance()->startPack);
  bed_.Seconds(1);
  EXPECT_EQ(box.startPackUI1->lblTime->text, box.startPackUI2->lblTime->text);
  EXPECT_EQ(box.startPackUI1->lblTime->text.rfind("End ", 0), 0u);
}

TEST_F(ShopFeatureBoxUITest, OnceItIsBoughtTheBoxOffersTwoNeighboursOfTheRotationAndKeepsThem) {
  PlayerPrefs::SetInt(PlayerPreferDefined::BuyStarterPack, 1);
  PackBadgeBed::Started(bed_.bonusRow(), 0, 4);
  ShopFeatureBoxUI& box = MakeBox();
  EXPECT_EQ(Shown(box), std::make_pair(34, 35));
  EXPECT_EQ(Paging(box), std::make_pair(true, true));
  EXPECT_EQ(BadgeTypes(box), std::make_pair(1, 1));
  EXPECT_EQ(box.startPackUI2->curBonusPack, BonusPackManager::GetInstance()->bonusPack);
  // Shown again with the row moved on elsewhere: the panels keep the packs they chose.
  bed_.bonusRow().numbOpen = 6;
  Reshow(box, bed_.host());
  EXPECT_EQ(Shown(box), std::make_pair(34, 35));
  EXPECT_EQ(box.iapPack1->curBonusPack, 4);
}

TEST_F(ShopFeatureBoxUITest, APeriodEndingMovesThePanelsToTheRowsNewIndex) {
  PlayerPrefs::SetInt(PlayerPreferDefined::BuyStarterPack, 1);
  PackBadgeBed::Started(bed_.bonusRow(), 0, 8);
  ShopFeatureBoxUI& box = MakeBox();
  EXPECT_EQ(Shown(box), std::make_pair(38, 39));
  // Away past the end of the bonus period: shown again, a badge finds it over and the box follows.
  box.gameObject()->SetActive(false);
  bed_.host().Step();
  PackBadgeBed::Away(std::chrono::hours(2));
  box.gameObject()->SetActive(true);
  bed_.host().Step();
  EXPECT_EQ(bed_.bonusRow().numbOpen, 9);
  EXPECT_EQ(Shown(box), std::make_pair(39, 30));
  EXPECT_FLOAT_EQ(box.startPackUI1->RemainingTime(), StartPackUI::kBonusPeriods.later);
}

TEST_F(ShopFeatureBoxUITest, APurchaseOnEitherPanelMovesTheRotationOnByOne) {
  PlayerPrefs::SetInt(PlayerPreferDefined::BuyStarterPack, 1);
  PackBadgeBed::Started(bed_.bonusRow(), 0, 2);
  BonusPackManager::GetInstance()->SaveBonusPackDBModel(bed_.bonusRow());
  ShopFeatureBoxUI& box = MakeBox();
  ASSERT_EQ(Shown(box), std::make_pair(32, 33));
  struct Case {
    const char* name;
    bool second;
    std::pair<int, int> shown;
    int numbOpen;
  };
  const Case cases[] = {{"the first panel", false, {33, 34}, 3}, {"the second panel", true, {34, 35}, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (c.second ? box.iapPack2 : box.iapPack1)->OnBuyBonusPakSuccess.Raise();
    EXPECT_EQ(bed_.bonusRow().numbOpen, c.numbOpen);
    EXPECT_EQ(PackBadgeBed::Stored(bed_.bonusRow().id).numbOpen, c.numbOpen);
    EXPECT_EQ(Shown(box), c.shown);
    EXPECT_EQ(BadgeTypes(box), std::make_pair(1, 1));
  }
}

}  // namespace
}  // namespace game::shop

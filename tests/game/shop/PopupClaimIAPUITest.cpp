// The purchase claim popup as the registry builds it: one reward cell per entry of the pack shown,
// cells kept and grown between uses, and a press on any cell (a copy too) opening its reward's detail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/InAppModel.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/popups/DetailPanels.h"
#include "game/shop/ItemBonusPackUI.h"
#include "game/shop/PopupClaimIAPUI.h"
#include "game/shop/ShopScreens.h"

namespace game::shop {
namespace {

using data::BonusItems;
using data::testing::GrantBed;
using Kind = BonusItems::BonusItemType;

// Each entry carries its index in the name and a count one higher, so the text of a cell tells
// which entry filled it. Entry 0 alone has a level bonus above 1 and is expected to read as a
// level instead of a count: PackOf(3) shows "Iron 0 Lv 3", "Iron 1 X2", "Iron 2 X3". PackOf(0)
// gives a pack with an empty list, not a null one.
std::shared_ptr<data::InAppModel> PackOf(int entries) {
  auto pack = std::make_shared<data::InAppModel>();
  pack->packID = 34;
  for (int i = 0; i < entries; ++i) {
    BonusItems entry;
    entry.bonusItemTypes = Kind::Material;
    entry.itemID = 601;
    entry.numbItems = i + 1;
    entry.itemName = "Iron " + std::to_string(i);
    entry.levelBonus = i == 0 ? 3 : 1;
    pack->listBonusItems.push_back(entry);
  }
  return pack;
}

class PopupClaimIAPUITest : public ::testing::Test {
 protected:
  // Registration has to come before Open, which finds the popup by its template name. A failed
  // ASSERT here keeps the test body from running, so the tests can use claim_ unchecked.
  void SetUp() override {
    services::Lang::getInstance()->setLanguage("English");
    ShopScreens::Register();
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    popup_ = engine::ui::PopupRegistry::Open(PopupClaimIAPUI::kTemplateName, canvas->transform());
    popup_->SetActive(true);
    claim_ = popup_->GetComponent<PopupClaimIAPUI>();
    ASSERT_NE(nullptr, claim_);
    bed_.Step();
  }

  // The names and counts of the cells shown, in list order.
  std::vector<std::string> Shown() const {
    // Null entries and switched-off cells are skipped, which is what lets a test tell a kept cell
    // from a shown one.
    std::vector<std::string> shown;
    for (const auto& cell : claim_->listItemBonusClaim)
      if (cell && cell->gameObject()->activeSelf())
        shown.push_back(cell->lblName->text + " " + cell->lblNumb->text);
    return shown;
  }

  // The bed exists before SetUp touches the engine. The two pointers below it own nothing; the
  // engine holds the objects.
  GrantBed bed_;
  engine::GameObject* popup_ = nullptr;
  PopupClaimIAPUI* claim_ = nullptr;
};

TEST_F(PopupClaimIAPUITest, APackWithThreeEntriesAfterOneWithFiveShowsThreeCells) {
  // The larger pack goes first so that the next one leaves two filled cells over, which must be
  // hidden.
  claim_->ShowBonusPack(PackOf(5));
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"Iron 0 Lv 3", "Iron 1 X2", "Iron 2 X3", "Iron 3 X4", "Iron 4 X5"}));
  EXPECT_EQ(claim_->langClaim->text, services::Lang::getInstance()->getString("claim"));
  // The copies sit beside the first cell at full size.
  for (const auto& cell : claim_->listItemBonusClaim) {
    EXPECT_EQ(cell->transform()->parent(), claim_->listItemBonusClaim.front()->transform()->parent());
    EXPECT_EQ(cell->transform()->localScale().x, 1.0f);
  }

  // Held in a variable because bonusModel is compared by pointer: a second PackOf(3) with equal
  // entries would not match.
  const auto three = PackOf(3);
  claim_->ShowBonusPack(three);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Iron 0 Lv 3", "Iron 1 X2", "Iron 2 X3"}));
  EXPECT_EQ(claim_->listItemBonusClaim.size(), 5u) << "the list keeps its cells";
  EXPECT_EQ(claim_->bonusModel, three);

  claim_->ShowBonusPack(PackOf(0));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(PopupClaimIAPUITest, APressOnACopiedCellOpensItsRewardsDetail) {
  shell::RegisterPopupItemDetail();
  shell::MainControllerTemplate::Register();
  // The detail popup is reached through this controller, so it must exist before the press.
  engine::Instantiate(shell::MainController::kTemplateName);
  bed_.Step();
  claim_->ShowBonusPack(PackOf(3));
  bed_.Step();
  engine::GameObject* detail = shell::MainController::GetInstance()->popupItemDetail.Get();
  ASSERT_NE(nullptr, detail);
  // Without this check a detail that was open from the start would pass the last expectation.
  ASSERT_FALSE(detail->activeSelf());
  // Index 2 is a copy of the first cell, so this fails if copies lose the press handling.
  ASSERT_TRUE(claim_->listItemBonusClaim[2]->GetComponent<engine::ui::Button>()->Press());
  bed_.Step();
  EXPECT_TRUE(detail->activeSelf());
}

TEST_F(PopupClaimIAPUITest, APopupWithoutAFirstCellOrAPackSaysSo) {
  EXPECT_THROW(claim_->ShowBonusPack(nullptr), std::invalid_argument);
  // The first cell is what further cells are copied from. With it gone, two entries cannot be
  // shown and the call must throw. std::invalid_argument derives from std::logic_error, so the
  // null-pack check above is the stricter of the two.
  engine::Destroy(claim_->listItemBonusClaim.front()->gameObject());
  bed_.Step();
  EXPECT_THROW(claim_->ShowBonusPack(PackOf(2)), std::logic_error);
  // A pack with no entries needs no cell.
  EXPECT_NO_THROW(claim_->ShowBonusPack(PackOf(0)));
}

}  // namespace
}  // namespace game::shop

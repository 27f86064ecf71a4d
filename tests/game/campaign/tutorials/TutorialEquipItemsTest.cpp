// The equipment lessons on the Heroes tab of the home scene: at step 5 the copy of the first weapon,
// the equip hand in the item popup and the equip that moves the step to 6; at step 6 the worn weapon
// and the upgrade that moves it to 7; a player without a weapon passes step 5 unseen.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/campaign/tutorials/ItemLessonTestSupport.h"
#include "game/campaign/tutorials/TutorialEquipItems.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemUI.h"
#include "game/management/items/ListItemUIController.h"

namespace game::campaign {
namespace {

using testing::ItemLessonHome;
using testing::kEquipGuide;
using testing::kHeroesTab;

// A bow: the fresh player's hero is an archer.
constexpr int kHuntingBow = 10;

class TutorialEquipItemsTest : public ItemLessonHome {
 public:
  TutorialEquipItems* Guide() {
    engine::GameObject* guide = host().Find(kEquipGuide);
    return guide ? guide->GetComponent<TutorialEquipItems>() : nullptr;
  }
  /// Gives the player an unworn bow.
  static void GiveBow() {
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    hub->playerData->AddNewItems(*hub->GetItemWithId(kHuntingBow), 1, 1);
  }
  static int OwnedWeapons() {
    int count = 0;
    for (const auto& [counter, row] : data::GameDataManager::GetInstance()->playerData->listAllItemsDB)
      if (row->_itemModel && row->_itemModel->itemType == data::ItemType::Weapon) ++count;
    return count;
  }
  /// Takes every weapon away from the player.
  static void DropWeapons() {
    auto& items = data::GameDataManager::GetInstance()->playerData->listAllItemsDB;
    std::erase_if(items, [](const auto& entry) {
      return entry.second->_itemModel && entry.second->_itemModel->itemType == data::ItemType::Weapon &&
             entry.second->_itemModel->equip == 0;
    });
  }
};

TEST_F(TutorialEquipItemsTest, AtStepFiveTheCopyOfTheFirstWeaponLeadsToTheEquipThatMovesTheStepToSix) {
  GiveBow();
  ASSERT_NE(nullptr, OpenAt(TutorialStep::EquipItems, 1, kHeroesTab, 2.0));
  ASSERT_TRUE(Shows(kEquipGuide));
  EXPECT_EQ(host().TextOf(kEquipGuide + "/ChatBox/Text"), "Equip an item to make your hero stronger.");
  // The inventory opened on its weapons, the copy over the first one, under the hand.
  EXPECT_TRUE(Shows("/Canvas/Panels/HeroesTab/Inventory/ContentWeapon"));
  ASSERT_TRUE(Shows(kEquipGuide + "/ItemUI"));
  TutorialEquipItems* guide = Guide();
  const auto& first = guide->listItemWeapon->GetListItem().front();
  EXPECT_EQ(guide->itemUI->curItems, first);
  const std::string firstCell = PathOf(guide->listItemWeapon->GetListItemCell().at(first->counterID).Get());
  EXPECT_LT(Distance(kEquipGuide + "/ItemUI", firstCell), 1.0f);
  EXPECT_TRUE(Shows(kEquipGuide + "/Hand"));
  EXPECT_FALSE(Shows(kEquipGuide + "/Hand2"));
  EXPECT_TRUE(Shows(kEquipGuide + "/ButtonSkip"));

  // The copy opens the item popup; the equip hand stands on its equip button, which is held.
  ASSERT_TRUE(host().Click(kEquipGuide + "/ItemUI"));
  host().Advance(0.5);
  EXPECT_FALSE(Shows(kEquipGuide + "/Hand"));
  ASSERT_TRUE(guide->equipHand->activeInHierarchy());
  ASSERT_TRUE(guide->btnEquip);
  EXPECT_FALSE(guide->btnEquip->interactable);
  EXPECT_LT(Distance(PathOf(guide->equipHand.Get()), PathOf(guide->btnEquip->gameObject())), 1.0f);

  // The hand is the equip: the weapon goes on the hero, the step to 6.
  const std::shared_ptr<data::ItemModel> picked = guide->itemUI->curItems;
  HideHost();
  host().Advance(1.0);  // past the popup host's opening lock
  ASSERT_TRUE(host().Click(PathOf(guide->equipHand.Get())));
  EXPECT_EQ(picked->equip, 1);
  EXPECT_EQ(Step(), TutorialStep::UpgradeItems);
  EXPECT_EQ(Ready(), 0);
  EXPECT_FALSE(Shows(kEquipGuide));
  EXPECT_FALSE(guide->equipHand->activeSelf());
  EXPECT_TRUE(guide->btnEquip->interactable);
  EXPECT_TRUE(HostShows());
}

TEST_F(TutorialEquipItemsTest, AtStepFiveWithoutAWeaponTheStepMovesToSixUnseen) {
  DropWeapons();
  ASSERT_NE(nullptr, OpenAt(TutorialStep::EquipItems, 1, kHeroesTab, 0.7));
  ASSERT_EQ(0, static_cast<int>(Guide()->listItemWeapon->GetListItem().size()));
  host().Advance(1.5);
  EXPECT_FALSE(Shows(kEquipGuide));
  EXPECT_EQ(Step(), TutorialStep::UpgradeItems);
  EXPECT_EQ(Ready(), 0);
  EXPECT_FALSE(Shows(kEquipGuide + "/ItemUI"));
  EXPECT_FALSE(HostShows());
}

TEST_F(TutorialEquipItemsTest, SelectItemShowsTheEquipHandAtStepFiveOnlyAndOnlyWhileTheGuideShows) {
  struct Case {
    int step;
    bool equipHand;
    bool equipPressable;
  };
  for (const Case& c :
       {Case{TutorialStep::EquipItems, true, false}, Case{TutorialStep::UpgradeItems, false, true}}) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step);
    GiveBow();
    ASSERT_NE(nullptr, OpenAt(c.step, 1, kHeroesTab, 2.0));
    TutorialEquipItems* guide = Guide();
    ASSERT_TRUE(Shows(kEquipGuide));
    engine::ui::Button equipStandIn;
    guide->btnEquip = &equipStandIn;
    guide->SelectITem();
    EXPECT_EQ(guide->equipHand->activeSelf(), c.equipHand);
    EXPECT_EQ(equipStandIn.interactable, c.equipPressable);
    EXPECT_FALSE(Shows(kEquipGuide + "/Hand"));
    EXPECT_FALSE(Shows(kEquipGuide + "/Hand2"));
    guide->btnEquip = {};
  }
  // Hidden, the guide takes no pick.
  TutorialEquipItems* guide = Guide();
  guide->gameObject()->SetActive(false);
  guide->equipHand->SetActive(false);
  guide->SelectITem();
  EXPECT_FALSE(guide->equipHand->activeSelf());
}

TEST_F(TutorialEquipItemsTest, AtStepSixTheWornWeaponAndTheUpgradeMoveTheStepToSeven) {
  GiveBow();
  ASSERT_NE(nullptr, OpenAt(TutorialStep::EquipItems, 1, kHeroesTab, 2.0));
  TutorialEquipItems* guide = Guide();
  ASSERT_TRUE(host().Click(kEquipGuide + "/ItemUI"));
  host().Advance(1.2);
  ASSERT_TRUE(host().Click(PathOf(guide->equipHand.Get())));
  host().Advance(1.5);
  HideHost();

  // The next visit of the tab, with the lesson ready again.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ReadyTutorial, 1);
  ASSERT_TRUE(host().Click("/Canvas/Tabbar/Buttons/Tab2"));
  host().Advance(1.0);
  ASSERT_TRUE(host().Click("/Canvas/Tabbar/Buttons/Tab3"));
  host().Advance(2.0);
  ASSERT_TRUE(Shows(kEquipGuide));
  EXPECT_FALSE(Shows(kEquipGuide + "/ItemUI"));
  EXPECT_TRUE(Shows(kEquipGuide + "/Hand2"));
  EXPECT_LT(Distance(kEquipGuide + "/Hand2", PathOf(guide->itemWeapon.Get())), 1.0f);

  // The inventory the equip lesson opened is closed, then the worn weapon opens the popup on it, with the
  // upgrade hand on its upgrade button.
  if (Shows("/Canvas/Panels/HeroesTab/Inventory")) {
    ASSERT_TRUE(host().Click("/Canvas/Panels/HeroesTab/Inventory/ButtonClose"));
  }
  ASSERT_TRUE(host().Click(PathOf(guide->itemWeapon.Get())));
  host().Advance(1.2);
  EXPECT_FALSE(Shows(kEquipGuide + "/Hand2"));
  ASSERT_TRUE(guide->upgradeHand);
  EXPECT_TRUE(guide->upgradeHand->activeInHierarchy());
  const std::string upgradeButton = PathOf(guide->upgradeHand->transform()->parent()->gameObject());
  ASSERT_TRUE(host().Click(upgradeButton));
  host().Advance(1.2);
  // The upgrade panel's own upgrade ends the lesson and closes the popup.
  ASSERT_TRUE(host().Click("/GamePopupController/PopupItems/PopupItemUpgrade/ButtonUpgrade"));
  EXPECT_EQ(Step(), TutorialStep::Treasure);
  EXPECT_EQ(Ready(), 0);
  EXPECT_FALSE(Shows(kEquipGuide));
  EXPECT_FALSE(guide->upgradeHand->activeSelf());
  EXPECT_TRUE(HostShows());
}

TEST_F(TutorialEquipItemsTest, SkipEndsTheWholeTutorial) {
  GiveBow();
  ASSERT_NE(nullptr, OpenAt(TutorialStep::EquipItems, 1, kHeroesTab, 2.0));
  ASSERT_TRUE(host().Click(kEquipGuide + "/ButtonSkip"));
  EXPECT_FALSE(Shows(kEquipGuide));
  EXPECT_EQ(Step(), TutorialStep::Finished);
  EXPECT_EQ(Ready(), 0);
  EXPECT_EQ(ShowMap(), 0);
}

}  // namespace
}  // namespace game::campaign

// The equipment slot as its template builds it: what it shows for an item and for an empty slot, the
// worn flags an equip writes in memory and in the rows, and where a tap on it goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroTestSupport.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemViewFakes.h"

namespace game::management {
namespace {

using data::ItemModel;
using data::ItemType;
using hero_testing::HeroTestBed;

// Each test starts with an empty weapon slot on the bed's canvas and an owned ranger. The slot
// pointer is not owned here. `bed_` is declared first, so it is destroyed last and outlives the
// hero reference.
class ItemEquipControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    slot_ = HeroScreens::BuildSlot("SlotWeapon", bed_.Canvas(), ItemType::Weapon, {0, 0}, 200);
    hero_ = bed_.OwnHero(hero_testing::kRanger);
    bed_.host().Step();
  }

  // Gives "" when the image has no sprite, so an empty label alone does not say whether the image
  // is drawn; tests check `enabled` for that.
  std::string PictureLabel() const { return slot_->imgItem->sprite ? slot_->imgItem->sprite->label : ""; }
  bool Pressable() const { return slot_->btnSelect->interactable; }
  /// The worn flag of the item in its record, in its row in memory and in the database file.
  std::vector<int> Worn(const std::shared_ptr<ItemModel>& item) {
    // The order is fixed: record, row in memory, stored row. {1, 0, 0} thus means worn in the
    // record only. `at` throws for an item without a row, so a preview item cannot be passed here.
    return {item->equip, bed_.model().listAllItemsDB.at(item->counterID)->equip,
            bed_.StoredItem(item->counterID).equip};
  }

  HeroTestBed bed_;
  ItemEquipController* slot_ = nullptr;
  std::shared_ptr<data::CharacterModel> hero_;
};

TEST_F(ItemEquipControllerTest, AnItemShowsItsPictureLevelAndRarityCardAndIsMarkedWornInMemoryOnly) {
  auto bow = bed_.OwnItem(hero_testing::kBow, 7);
  // `EquipItem2` only shows an item and marks its record, while `EquipItem` also writes the rows.
  slot_->EquipItem2(bow, hero_);

  EXPECT_EQ(slot_->GetItemEquip(), bow);
  EXPECT_TRUE(slot_->imgItem->enabled);
  EXPECT_EQ(slot_->imgItem->sprite, ItemArt::ItemPicture(*bow));
  EXPECT_EQ(slot_->imgItem->color, engine::Color::White());
  EXPECT_EQ(slot_->lblLevel->text, "lv 7");
  EXPECT_EQ(slot_->_imgBg->sprite, ItemArt::RarityBackdrop(data::GameItemsType::Epic));
  EXPECT_EQ(slot_->imgBoder->sprite, ItemArt::RarityFrame(data::GameItemsType::Epic));
  EXPECT_TRUE(Pressable());
  EXPECT_EQ(Worn(bow), (std::vector<int>{1, 0, 0})) << "showing writes no row";

  // The slot shares this record, so the new level reaches the label on `ReloadItemData` without
  // equipping the item again.
  bow->level = 8;
  slot_->ReloadItemData();
  EXPECT_EQ(slot_->lblLevel->text, "lv 8");
  slot_->ResetItem(hero_);
  EXPECT_EQ(slot_->GetItemEquip(), bow) << "a reset leaves a shown item";
}

TEST_F(ItemEquipControllerTest, AnEmptySlotShowsTheClassPictureInGreyOrNothingWithoutAHero) {
  struct Case {
    const char* what;
    ItemType kind;
    data::CharacterType heroClass;
    bool withHero;
    bool pictured;
    const char* label;
  };
  // The label follows the slot's kind: with a hero of the matching class, Weapon, Armor and
  // Artifact slots each show their own placeholder. Without a hero there is no class to pick a
  // picture for, so the image is switched off.
  const std::vector<Case> cases = {
      {"an archer's weapon", ItemType::Weapon, data::CharacterType::Archer, true, true, "Weapon"},
      {"a knight's armour", ItemType::Armor, data::CharacterType::Knight, true, true, "Armor"},
      {"a mage's artifact", ItemType::Artifact, data::CharacterType::Magic, true, true, "Artifact"},
      {"no hero", ItemType::Weapon, data::CharacterType::Archer, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    slot_->gameItemsType = c.kind;
    // Fills the slot first, so each case proves that the old picture, level and rarity card are
    // cleared, not merely that they were never set.
    slot_->EquipItem2(bed_.OwnItem(hero_testing::kSword, 3), hero_);
    auto hero = bed_.ContentHero(hero_testing::kRanger);
    // One hero record serves every case; overwriting its class is enough to change which
    // placeholder is looked up.
    hero->characterTypes = c.heroClass;
    slot_->EquipItem2(nullptr, c.withHero ? hero : nullptr);

    EXPECT_EQ(slot_->GetItemEquip(), nullptr);
    EXPECT_EQ(slot_->imgItem->enabled, c.pictured);
    if (c.pictured) {
      EXPECT_EQ(PictureLabel(), c.label);
      EXPECT_EQ(slot_->imgItem->color, engine::Color::Gray());
    }
    EXPECT_EQ(slot_->lblLevel->text, "");
    // An empty slot falls back to the Common backdrop and frame, so the card of the item shown
    // before does not linger.
    EXPECT_EQ(slot_->_imgBg->sprite, ItemArt::RarityBackdrop(data::GameItemsType::Common));
    EXPECT_EQ(slot_->imgBoder->sprite, ItemArt::RarityFrame(data::GameItemsType::Common));
    EXPECT_FALSE(Pressable());
  }
  slot_->heroSpriteData = nullptr;
  // The last case left the slot empty with its image off. A hero alone must not bring a picture
  // back when the table is missing.
  slot_->ResetItem(hero_);
  EXPECT_FALSE(slot_->imgItem->enabled) << "without the picture table";
}

TEST_F(ItemEquipControllerTest, EquipSwapAndUnequipWriteTheWornFlagsInMemoryAndInTheDatabase) {
  auto bow = bed_.OwnItem(hero_testing::kBow, 2);
  // Both bows have the same item id but separate rows under their own `counterID`, so the flags
  // must follow the row and not the id.
  auto longbow = bed_.OwnItem(hero_testing::kBow, 5);

  slot_->EquipItem(bow, hero_);
  EXPECT_EQ(Worn(bow), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(slot_->lblLevel->text, "lv 2");

  // The caller does not unequip first: the slot still remembers the bow and clears its three flags
  // while setting those of the longbow.
  slot_->EquipItem(longbow, hero_);
  EXPECT_EQ(Worn(bow), (std::vector<int>{0, 0, 0})) << "the item taken off";
  EXPECT_EQ(Worn(longbow), (std::vector<int>{1, 1, 1})) << "the item put on";
  EXPECT_EQ(slot_->GetItemEquip(), longbow);

  // A null item means take off. The hero is still passed, because the placeholder picture depends
  // on its class.
  slot_->EquipItem(nullptr, hero_);
  EXPECT_EQ(Worn(longbow), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(slot_->GetItemEquip(), nullptr);
  EXPECT_EQ(PictureLabel(), "Weapon") << "the class placeholder";
}

TEST_F(ItemEquipControllerTest, APreviewItemWithoutARowIsShownAndTakenOffWithoutWrites) {
  auto preview = std::make_shared<ItemModel>();
  preview->CopyFromOther(*bed_.hub().GetItemWithId(hero_testing::kBow));
  // The preview is a copy of the content item with no row of its own, so only its record can carry
  // the worn flag. The empty row list at the end shows that neither call inserted one.
  preview->isTest = true;
  slot_->EquipItem(preview, hero_);
  EXPECT_EQ(preview->equip, 1);
  slot_->EquipItem(nullptr, hero_);
  EXPECT_EQ(preview->equip, 0);
  EXPECT_TRUE(bed_.model().listAllItemsDB.empty());
}

TEST_F(ItemEquipControllerTest, ATapOpensTheWornItemThroughTheHeroesTabElseTheAllyTab) {
  auto* allies = bed_.Add<testing::FakeAllyTab>("AllyTab");
  auto bow = bed_.OwnItem(hero_testing::kBow);
  slot_->EquipItem2(bow, hero_);
  bed_.host().Step();

  EXPECT_TRUE(bed_.host().Click("Canvas/SlotWeapon"));
  EXPECT_EQ(allies->shown, (std::vector<std::shared_ptr<ItemModel>>{bow})) << "no heroes tab in the scene";

  // The target is looked up at the tap, not when the slot is built, so a heroes tab added between
  // two taps already takes the second one.
  auto* heroes = bed_.Add<testing::FakeHeroesTab>("HeroesTab");
  bed_.host().Step();
  EXPECT_TRUE(bed_.host().Click("Canvas/SlotWeapon"));
  EXPECT_EQ(heroes->shown, (std::vector<std::shared_ptr<ItemModel>>{bow}));
  EXPECT_EQ(allies->shown.size(), 1u) << "the heroes tab comes first";

  slot_->EquipItem2(nullptr, hero_);
  // Called directly, since the button of an empty slot is not interactable and a click would not
  // show how the method treats a missing item.
  slot_->SelectItem();
  EXPECT_EQ(heroes->shown.size(), 1u) << "an empty slot opens nothing";
}

}  // namespace
}  // namespace game::management

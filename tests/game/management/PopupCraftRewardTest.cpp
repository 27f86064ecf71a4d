/*
 * Checks the craft reward popup: how it writes a stat value, which stat it picks for each kind of
 * item, its rarity look, its place among siblings, its visibility, the claim button and the ally
 * preview. The fixture opens the popup through the registry on a canvas, between two other
 * objects, and fills the language table so that captions can be compared. UpdateData fills in an
 * item and ShowAlliesHero an ally, sharing the name and rarity parts, while Show changes just the
 * visibility and the caption. Several tests fill the same popup more than once to catch values
 * left over from the previous filling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/PopupCraftReward.h"
#include "game/management/heroes/HeroOutGameUI.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "support/GameTest.h"

namespace game::management {
namespace {

using data::ItemModel;
using data::ItemType;

TEST(PopupCraftRewardFormatTest, StatValueIsItsShortestPlainDecimal) {
  // The number culture set further down is shared beyond this test, and a plain TEST has no
  // fixture to look after it, so a GameReset is held for the whole body.
  stonewatch::test::GameReset reset;
  // The text is the shortest that still names the float: 0.1f gives 0.1 and not the longer digits
  // of its widened value. Negative zero loses its sign, and 1e7 is written out without an
  // exponent.
  const std::vector<std::pair<float, std::string>> cases = {
      {12.5f, "12.5"},   {3.0f, "3"},       {0.1f, "0.1"},      {0.0f, "0"},        {-0.0f, "0"},
      {-2.25f, "-2.25"}, {0.001f, "0.001"}, {1e7f, "10000000"}, {100.75f, "100.75"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(PopupCraftReward::FormatStatValue(value), text) << value;

  // Here the comma is the decimal mark and the point would separate groups; -1234,5 shows that the
  // point is not used.
  services::MPHelper::SetCulture(services::NumberCulture{".", ",", "-"});
  EXPECT_EQ(PopupCraftReward::FormatStatValue(12.5f), "12,5");
  EXPECT_EQ(PopupCraftReward::FormatStatValue(-1234.5f), "-1234,5");  // no digit grouping
}

class PopupCraftRewardTest : public stonewatch::test::GameTest {
 protected:
  // The art and the popup template must be registered before the registry opens the popup, and the
  // language entries are in place before a test fills it.
  void SetUp() override {
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    PopupCraftReward::RegisterTemplate();
    canvas_ = engine::ui::UIFactory::CreateCanvas();
    engine::GameObject::Create("Earlier", canvas_->transform());
    popup_ = engine::ui::PopupRegistry::Open(PopupCraftReward::kTemplateName, canvas_->transform())
                 ->GetComponent<PopupCraftReward>();
    // Created after the popup, so the popup is not the last child and has to move to get in front.
    engine::GameObject::Create("Later", canvas_->transform());
    auto& texts = services::Lang::getInstance()->languageData;
    texts["claim"] = "Claim!";
    texts["rate"] = "Attack rate";
    texts["crit"] = "Critical";
    texts["armor"] = "Armour";
    texts["blood"] = "Hit points";
    texts["damage"] = "Damage";
    texts["Epic"] = "Epic";
    host_.Step();
    // The ally previews build the skeleton kinds the registry names.
    auto mage = std::make_shared<engine::SkeletonData>(Art().listHeroSupportDataAssets[2]);
    // The ally test expects the preview to play Idle, so the registered skeleton needs an
    // animation of that name.
    mage->AddAnimation({"Idle", 1.0f});
    engine::SkeletonDataRegistry::Register(mage);
  }

  const data::GamePrefabsManager& Art() const { return *data::GamePrefabsManager::GetInstance(); }

  // Icon, name and value must be on or off together. The helper itself records a failure when they
  // differ, whatever its caller does with the result.
  bool StatLineOn() const {
    const bool on = popup_->_imgStatIcon->gameObject()->activeSelf();
    EXPECT_EQ(popup_->_txtStatName->gameObject()->activeSelf(), on);
    EXPECT_EQ(popup_->_txtStatValue->gameObject()->activeSelf(), on);
    return on;
  }

  engine::TestHost host_;
  engine::GameObject* canvas_ = nullptr;
  PopupCraftReward* popup_ = nullptr;
};

// Builds a rare item at level 1 with a cap of 10. The callback runs last, so it can override these
// defaults; an empty one is skipped.
std::shared_ptr<ItemModel> Item(ItemType kind, int itemID, const std::function<void(ItemModel&)>& set = {}) {
  auto item = std::make_shared<ItemModel>();
  item->name = "Item " + std::to_string(itemID);
  item->itemID = itemID;
  item->itemType = kind;
  item->level = 1;
  item->maxLevelUpgrade = 10;
  item->gameItemType = data::GameItemsType::Rare;
  if (set) set(*item);
  return item;
}

TEST_F(PopupCraftRewardTest, StatLineFollowsTheItemsKindAtItsOwnLevel) {
  struct Case {
    const char* what;
    std::shared_ptr<ItemModel> item;
    const char* icon;
    const char* name;
    const char* value;
  };
  // A stat is its base plus the gain per level times (level - 1). An artifact shows its attack
  // rate only when that is above zero, and otherwise its critical value. Armour shows its armour
  // bonus unless that is exactly zero, so a bonus of -2 is still shown and does not give way to
  // hit points.
  const std::vector<Case> cases = {
      {"artifact with an attack rate",
       Item(ItemType::Artifact, 401,
            [](ItemModel& i) {
              // 1.5 + 2 x 0.25 = 2, written without decimals. The critical value of 9 is ignored
              // because the attack rate comes first.
              i.atkRate = 1.5f;
              i.lvUpAtkRate = 0.25f;
              i.crit = 9;
              i.level = 3;
            }),
       "Rate", "Attack rate", "2"},
      {"artifact whose attack rate at its level is 0",
       Item(ItemType::Artifact, 402,
            [](ItemModel& i) {
              // No attack rate is set, so the critical value is used: 5 + 1 x 0.5 = 5.5.
              i.crit = 5;
              i.lvUpCrit = 0.5f;
              i.level = 2;
            }),
       "Crit", "Critical", "5.5"},
      {"artifact with a negative attack rate",
       Item(ItemType::Artifact, 403,
            [](ItemModel& i) {
              i.atkRate = -1;
              i.crit = 7;
            }),
       "Crit", "Critical", "7"},
      {"armour whose armour bonus is 0",
       Item(ItemType::Armor, 201,
            [](ItemModel& i) {
              // 100 + 2 x 12.5 = 125.
              i.bloodBulf = 100;
              i.lvUpBloodBulf = 12.5f;
              i.level = 3;
            }),
       "Blood", "Hit points", "125"},
      {"armour with an armour bonus",
       Item(ItemType::Armor, 202,
            [](ItemModel& i) {
              // 4 + 1 x 0.5 = 4.5; the 50 hit points are not shown beside it.
              i.armorBulf = 4;
              i.lvUpArmorBulf = 0.5f;
              i.bloodBulf = 50;
              i.level = 2;
            }),
       "Armor", "Armour", "4.5"},
      {"armour with a negative armour bonus",
       Item(ItemType::Armor, 203, [](ItemModel& i) { i.armorBulf = -2; }), "Armor", "Armour", "-2"},
      {"weapon",
       Item(ItemType::Weapon, 1,
            [](ItemModel& i) {
              // 10 + 3 x 2.5 = 17.5.
              i.damage = 10;
              i.lvUpDamage = 2.5f;
              i.level = 4;
            }),
       "Damage", "Damage", "17.5"},
      {"weapon past its level cap",
       Item(ItemType::Weapon, 2,
            [](ItemModel& i) {
              // Level 30 counts as the cap of 10, so the value is 10 + 9 x 1 = 19 and not 39.
              i.damage = 10;
              i.lvUpDamage = 1;
              i.level = 30;
            }),
       "Damage", "Damage", "19"},
  };
  // One popup goes through all the cases, so each filling must also replace the icon, name and
  // value of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    popup_->UpdateData(c.item, true);
    EXPECT_TRUE(StatLineOn());
    // Stops the test here if there is no sprite, since the next line reads through the optional.
    ASSERT_TRUE(popup_->_imgStatIcon->sprite.has_value());
    EXPECT_EQ(popup_->_imgStatIcon->sprite->name, c.icon);
    EXPECT_EQ(popup_->_txtStatName->text, c.name);
    EXPECT_EQ(popup_->_txtStatValue->text, c.value);
    EXPECT_EQ(popup_->_txtItemName->text, c.item->name);
    EXPECT_EQ(*popup_->_imgItemIcon->sprite, *Art().GetItemSprite(c.item.get()));
  }
}

TEST_F(PopupCraftRewardTest, MaterialHasNoStatLineAndAWeaponAfterItSwitchesItBackOn) {
  popup_->UpdateData(Item(ItemType::Weapon, 1, [](ItemModel& i) { i.damage = 8; }), true);
  EXPECT_TRUE(StatLineOn());
  // A material has no stat to show, so the line is switched off; the weapon after it must switch
  // it on again and not rely on the popup's starting state.
  popup_->UpdateData(Item(ItemType::Material, 601), true);
  EXPECT_FALSE(StatLineOn());
  EXPECT_EQ(popup_->_txtItemName->text, "Item 601");
  popup_->UpdateData(Item(ItemType::Weapon, 2, [](ItemModel& i) { i.damage = 3; }), true);
  EXPECT_TRUE(StatLineOn());
  EXPECT_EQ(popup_->_txtStatValue->text, "3");
}

TEST_F(PopupCraftRewardTest, RarityGivesCardFrameGlowAndTitle) {
  popup_->UpdateData(
      Item(ItemType::Weapon, 1, [](ItemModel& i) { i.gameItemType = data::GameItemsType::Epic; }), true);
  const engine::Color epic = *engine::Color::Parse("#C558FFFF");
  EXPECT_EQ(*popup_->_imgItemBG->sprite, Art().GetListImgRareBg()[2]);
  EXPECT_EQ(*popup_->_imgItemBorder->sprite, Art().GetListImgRareBoder()[2]);
  EXPECT_EQ(popup_->_imgGlow->color, epic);
  // The title is the language entry Epic in capitals.
  EXPECT_EQ(popup_->_txtRarity->text, "EPIC");
  EXPECT_EQ(popup_->_txtRarity->color, epic);
  EXPECT_EQ(popup_->langClaim->text, "Claim!");

  // No rarity has the value 7, and the popup throws instead of falling back to another card.
  EXPECT_THROW(
      popup_->UpdateData(Item(ItemType::Weapon, 1,
                              [](ItemModel& i) { i.gameItemType = static_cast<data::GameItemsType>(7); }),
                         true),
      std::out_of_range);
}

TEST_F(PopupCraftRewardTest, FillingMovesThePopupInFrontAndShowsItOnlyWhenAsked) {
  popup_->gameObject()->SetActive(false);
  // The flag decides just whether the popup is shown: the name is filled in and the popup moved to
  // the front even while it stays hidden.
  popup_->UpdateData(Item(ItemType::Weapon, 1), false);
  EXPECT_FALSE(popup_->gameObject()->activeSelf());
  EXPECT_EQ(popup_->_txtItemName->text, "Item 1");
  EXPECT_EQ(popup_->transform()->GetSiblingIndex(), canvas_->transform()->childCount() - 1);
  popup_->UpdateData(Item(ItemType::Weapon, 2), true);
  EXPECT_TRUE(popup_->gameObject()->activeSelf());
}

TEST_F(PopupCraftRewardTest, ShowOnAVisiblePopupOnlyCaptionsAndHideOnAHiddenOneDoesNothing) {
  popup_->UpdateData(Item(ItemType::Weapon, 1), true);
  // A marker text that shows whether a call writes the caption again.
  popup_->langClaim->text = "stale";
  services::Lang::getInstance()->languageData["claim"] = "Collect";
  const int index = popup_->transform()->GetSiblingIndex();
  popup_->Show(true);
  EXPECT_TRUE(popup_->gameObject()->activeSelf());
  EXPECT_EQ(popup_->langClaim->text, "Collect");
  EXPECT_EQ(popup_->_txtItemName->text, "Item 1");
  EXPECT_EQ(popup_->transform()->GetSiblingIndex(), index);

  popup_->Show(false);
  EXPECT_FALSE(popup_->gameObject()->activeSelf());
  popup_->langClaim->text = "stale";
  // Hiding a hidden popup returns before the caption is written, so the marker survives.
  popup_->Show(false);
  EXPECT_FALSE(popup_->gameObject()->activeSelf());
  EXPECT_EQ(popup_->langClaim->text, "stale");
}

TEST_F(PopupCraftRewardTest, ClaimButtonClosesThePopup) {
  popup_->UpdateData(Item(ItemType::Weapon, 1), true);
  host_.Step();
  // The click goes by object names, so renaming the popup or its button breaks this test even if
  // closing still works.
  EXPECT_TRUE(host_.Click("Canvas/PopupCraftReward/ButtonClaim"));
  EXPECT_FALSE(popup_->gameObject()->activeSelf());
  // Shown again, the claim button still works (wired once, when the popup was made).
  popup_->Show(true);
  host_.Step();
  EXPECT_TRUE(host_.Click("Canvas/PopupCraftReward/ButtonClaim"));
  EXPECT_FALSE(popup_->gameObject()->activeSelf());
}

TEST_F(PopupCraftRewardTest, AllyShowsPreviewNameAndRarityAndLeavesTheItemPartsAlone) {
  popup_->UpdateData(Item(ItemType::Weapon, 1, [](ItemModel& i) { i.damage = 12.5f; }), true);
  // Copied by value, so the check at the end compares with the weapon's icon and not with whatever
  // the popup holds by then.
  const engine::Sprite itemIcon = *popup_->_imgItemIcon->sprite;
  auto ally = std::make_shared<data::CharacterModel>();
  ally->name = "Elf Archer";
  // Ally ids start at 1 and the skeleton list at 0, so id 3 uses entry 2, the one registered in
  // SetUp.
  ally->charID = 3;
  ally->isSupport = true;
  ally->gameItemType = data::GameItemsType::Legendary;
  // Hidden first, so that ShowAlliesHero has to show the popup itself.
  popup_->gameObject()->SetActive(false);
  popup_->ShowAlliesHero(ally, true);

  EXPECT_TRUE(popup_->gameObject()->activeSelf());
  EXPECT_EQ(popup_->_txtItemName->text, "Elf Archer");
  auto* preview = dynamic_cast<HeroOutGameUI*>(popup_->_alliesUI.Get());
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->curHero, ally);
  auto* skeleton = preview->GetComponent<engine::SkeletonGraphic>();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_EQ(skeleton->skeletonDataName, Art().listHeroSupportDataAssets[2]);
  EXPECT_TRUE(skeleton->valid());
  EXPECT_EQ(skeleton->AnimationName(), "Idle");
  // Legendary is index 3, one past Epic.
  EXPECT_EQ(*popup_->_imgItemBG->sprite, Art().GetListImgRareBg()[3]);
  EXPECT_EQ(popup_->_imgGlow->color, *engine::Color::Parse("#FFD858FF"));
  EXPECT_EQ(*popup_->_imgItemIcon->sprite, itemIcon);
  // The weapon's stat line stays on with its 12.5, because showing an ally does not touch the item
  // parts.
  EXPECT_TRUE(StatLineOn());
  EXPECT_EQ(popup_->_txtStatValue->text, "12.5");
}

TEST_F(PopupCraftRewardTest, NothingToShowIsLoggedAndChangesNothing) {
  popup_->gameObject()->SetActive(false);
  testing::internal::CaptureStderr();
  popup_->UpdateData(nullptr, true);
  popup_->ShowAlliesHero(nullptr, true);
  // The whole captured text is compared, so each call must log exactly one line, in call order,
  // and the popup stays hidden although both calls asked to show it.
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "PopupCraftReward: no item given; nothing shown\nPopupCraftReward: no ally given; nothing shown\n");
  EXPECT_FALSE(popup_->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::management

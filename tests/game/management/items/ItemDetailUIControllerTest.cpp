// The item detail panel as the template builds it: what it shows of an item, its sell price, its
// buttons beside the hero screens, and what its buttons do.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ItemScreensTestBed.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "game/campaign/map/MapCollectCell.h"
#include "game/campaign/map/MapCollectController.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/GameItemDetail.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemLineUI.h"
#include "game/management/items/ItemPopupTemplates.h"
#include "game/management/items/PopupSellItem.h"
#include "game/services/Lang.h"
#include "game/services/SoundManager.h"

namespace game::management {
namespace {

using data::CharacterType;
using data::GameItemsType;
using data::ItemModel;
using testing::FakeAllyTab;
using testing::FakeHeroesTab;
using testing::Hero;
using testing::ItemScreensTestBed;

// Each test gets a fresh panel from the template, with no hero screen in the scene. Tests that
// need one add a fake heroes or ally tab, since the panel's equip and upgrade buttons depend on
// which tab is there. After that they call SetItemDetail and read the panel's public parts.
class ItemDetailUIControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel_ = ItemPopupTemplates::BuildItemDetailPanel("Panel", bed_.Canvas(), {0, 0}, 760, {});
    bed_.host().Step();
    // Drops whatever was played while the panel was built, so Played() starts from nothing in each
    // test.
    engine::audio::AudioManager::Null()->ClearRecords();
  }

  const data::GamePrefabsManager& Art() const { return *data::GamePrefabsManager::GetInstance(); }
  // Reads the object's own flag and not its parents', so a part inside a hidden block can still
  // count as shown.
  static bool Shown(const engine::Component* part) { return part->gameObject()->activeSelf(); }
  static bool Shown(const engine::ObjectRef<engine::GameObject>& object) { return object->activeSelf(); }
  std::string EquipCaption() const {
    // The caption is a text somewhere below the button object and is found by type, so the first
    // Text under the button has to be the caption.
    return panel_->btnEquip->gameObject()->GetComponentInChildren<engine::ui::Text>()->text;
  }
  /// The clips played since the last clear, the buttons' clicks left out.
  std::vector<std::string> Played() const {
    std::vector<std::string> played = engine::audio::AudioManager::Null()->PlayedClips();
    // A press also plays the button's click. Removing it leaves the sound of the action itself,
    // which the equip tests compare as a whole list.
    std::erase(played, services::SoundManager::ButtonClick);
    return played;
  }

  ItemScreensTestBed bed_;
  ItemDetailUIController* panel_ = nullptr;
};

TEST_F(ItemDetailUIControllerTest, AWeaponShowsItsPictureRarityClassLevelAndStats) {
  // At level 3 the damage is 10 + 2 * 2 = 14. Critical has no growth set here and stays at 4.
  auto sword = bed_.Own(testing::kSword, 3, [](ItemModel& i) {
    i.maxLevelUpgrade = 10;
    i.damage = 10;
    i.lvUpDamage = 2;
    i.crit = 4;
  });
  panel_->SetItemDetail(sword, nullptr);

  EXPECT_EQ(panel_->curItem, sword);
  EXPECT_EQ(*panel_->imgItems->sprite, *Art().GetItemSprite(sword.get()));
  // Index 3 is Legendary; backgrounds and borders are both looked up by rarity, counted from 0 for
  // Common.
  EXPECT_EQ(*panel_->imgCenter->sprite, Art().GetListImgRareBg()[3]);
  EXPECT_EQ(*panel_->imgBoder->sprite, Art().GetListImgRareBoder()[3]);
  EXPECT_EQ(panel_->lblItemName->text, "Sword");
  EXPECT_EQ(panel_->lblItemDes->text, "Sword") << "a name without a text of its own reads as itself";
  EXPECT_EQ(panel_->lblRare->text, "Legendary");
  EXPECT_EQ(panel_->lblRare->color, *engine::Color::Parse("#FFD858FF"));
  EXPECT_EQ(panel_->lblItemDes->color, panel_->lblRare->color);
  EXPECT_EQ(panel_->lblHeroType->text, "Knight");
  EXPECT_TRUE(Shown(panel_->imgClassInfo.Get()));
  EXPECT_EQ(panel_->imgClassInfo->sprite->name, "Class_Knight");
  EXPECT_EQ(panel_->imgClassInfo->color, engine::Color::White()) << "drawn, not clear";
  EXPECT_EQ(panel_->lvlLevel->text, "Lv 3");
  EXPECT_EQ(panel_->lblDamage->text, "14");
  EXPECT_EQ(panel_->lblCrit->text, "4");
  // The label is written even when the stat is 0; it is the row around it that is hidden, as the
  // loop below checks.
  EXPECT_EQ(panel_->lblBlood->text, "0");
  EXPECT_TRUE(Shown(panel_->damageObj));
  EXPECT_TRUE(Shown(panel_->critObj));
  for (const auto* row : {&panel_->bloodObj, &panel_->armorObj, &panel_->atkSpeedObj})
    EXPECT_FALSE(Shown(*row));
  EXPECT_TRUE(Shown(panel_->detailObj));
  EXPECT_FALSE(Shown(panel_->mapCollectOBj));
  EXPECT_TRUE(Shown(panel_->btnObj));
  EXPECT_EQ(EquipCaption(), "Equip");
  EXPECT_EQ(panel_->gameItemDetail->curItem, sword);
  // The same 14 must appear in the panel's own damage label and in the first line of the stat
  // list, which are filled separately.
  EXPECT_EQ(panel_->gameItemDetail->listItemLineUI[0]->lblIndex->text, "14");
  // The captions, in the player's language.
  EXPECT_EQ(panel_->langUpgrade->text, "Upgrade");
  EXPECT_EQ(panel_->langSell->text, "Sell");
  EXPECT_EQ(panel_->langMapCollect->text, "Where to find");
}

TEST_F(ItemDetailUIControllerTest, AMaterialListsWhereItDropsInsteadOfItsStats) {
  // The player's progress is set before the item is shown, because the list of maps is filled
  // during SetItemDetail.
  bed_.player().zoneID = 1;
  bed_.player().stageID = 5;
  auto iron = bed_.Own(testing::kIron);
  // Cleared first, so that finding it still null afterwards proves the material was not passed to
  // the stat lines.
  panel_->gameItemDetail->curItem = nullptr;
  panel_->SetItemDetail(iron, nullptr);
  EXPECT_FALSE(Shown(panel_->detailObj));
  EXPECT_TRUE(Shown(panel_->mapCollectOBj));
  EXPECT_TRUE(Shown(panel_->btnObj));
  EXPECT_EQ(panel_->gameItemDetail->curItem, nullptr) << "a material has no stat lines";
  const auto* drops = panel_->mapCollectOBj->GetComponent<campaign::MapCollectController>();
  EXPECT_EQ(drops->curItemModel, iron);
  EXPECT_EQ(drops->listCollectCell[0]->lblMapName->text,
            "Zone: <color=yellow>1</color>  Map: <color=yellow>4</color>");
  EXPECT_TRUE(Shown(drops->listCollectCell[1].Get()));
  // Two cells are in use for this progress; the spare third one is switched off instead of showing
  // an empty map.
  EXPECT_FALSE(Shown(drops->listCollectCell[2].Get()));
  EXPECT_EQ(panel_->lblHeroType->text, "Material");
  EXPECT_FALSE(Shown(panel_->imgClassInfo.Get())) << "no class picture for materials";

  // Back to equipment, the list goes and the stats come back.
  panel_->SetItemDetail(bed_.Own(testing::kBow), nullptr);
  EXPECT_FALSE(Shown(panel_->mapCollectOBj));
  EXPECT_TRUE(Shown(panel_->detailObj));
}

TEST_F(ItemDetailUIControllerTest, RecordsOutsideTheRulesStillShowSafely) {
  // A shown record below level 1 is raised to 1 in the record.
  auto bow = bed_.Own(testing::kBow, 1, [](ItemModel& i) { i.level = 0; });
  // The panel holds the caller's record and not a copy, so raising the level changes the owned
  // item too.
  panel_->SetItemDetail(bow, nullptr);
  EXPECT_EQ(bow->level, 1);
  EXPECT_EQ(panel_->lvlLevel->text, "Lv 1");

  // A preview copy shows no buttons.
  auto preview = std::make_shared<ItemModel>(*bow);
  preview->isTest = true;
  panel_->SetItemDetail(preview, nullptr);
  EXPECT_FALSE(Shown(panel_->btnObj));

  // A rarity outside the four shows the Common look; a class outside the five shows none.
  auto odd = bed_.Own(testing::kOrb, 1, [](ItemModel& i) {
    i.gameItemType = static_cast<GameItemsType>(7);
    i.characterType = static_cast<CharacterType>(9);
  });
  panel_->SetItemDetail(odd, nullptr);
  EXPECT_EQ(*panel_->imgCenter->sprite, Art().GetListImgRareBg()[0]);
  EXPECT_EQ(panel_->lblRare->text, "Common");
  EXPECT_EQ(panel_->lblHeroType->text, "");
  EXPECT_FALSE(Shown(panel_->imgClassInfo.Get()));
  // The price follows the same fallback as the look: rarity 7 is priced as Common, at 500 coins.
  EXPECT_EQ(panel_->sellCoins, 500) << "priced as Common";

  // An id past the picture list shows no picture; the rest is shown.
  auto unknown = std::make_shared<ItemModel>(*bow);
  // Only the id changes. The name still comes from the record, so the panel can show "Bow" without
  // having a picture for it.
  unknown->itemID = 250;
  panel_->SetItemDetail(unknown, nullptr);
  EXPECT_FALSE(panel_->imgItems->sprite.has_value());
  // With no sprite, the image is made fully transparent, because an image without a picture would
  // otherwise draw as a plain block.
  EXPECT_EQ(panel_->imgItems->color, engine::Color::Clear());
  EXPECT_EQ(panel_->lblItemName->text, "Bow");

  // The all-class robe has no class picture; the panel says so by hiding it.
  panel_->SetItemDetail(bed_.Own(testing::kRobe), nullptr);
  EXPECT_EQ(panel_->lblHeroType->text, "All");
  EXPECT_FALSE(Shown(panel_->imgClassInfo.Get()));

  // No item: the panel stays as it was.
  panel_->SetItemDetail(nullptr, nullptr);
  // The robe from the step before is still on display, so a null item leaves the panel alone and
  // does not blank it.
  EXPECT_EQ(panel_->lblItemName->text, "Robe");
}

TEST_F(ItemDetailUIControllerTest, TheSellPriceComesFromTheBlackMarketOrTheRarityWithItsFloors) {
  struct Case {
    const char* what;
    int itemID;
    std::optional<std::array<int, 4>> offer;  // coins, coinSale, gem, gemSale
    int coins;
    int gems;
    const char* shown;
    bool inCoins;
  };
  // With an offer, each currency sells for a tenth of price less reduction: (1000 - 200) / 10 = 80
  // coins and 50 / 10 = 5 gems. A negative difference counts as 0, so 100 - 300 coins beside 30
  // gems leaves 3 gems. If both come to 0, as with (15 - 10) / 10, the price is 100 coins. Without
  // an offer the rarity decides. The label shows coins when there are any, otherwise gems.
  const std::vector<Case> cases = {
      {"rare robe, not sold by the black market", testing::kRobe, std::nullopt, 1000, 0, "1,000", true},
      {"common orb", testing::kOrb, std::nullopt, 500, 0, "500", true},
      {"legendary sword", testing::kSword, std::nullopt, 5000, 0, "5,000", true},
      {"an offer in gems", testing::kBow, std::array{0, 0, 105, 5}, 0, 10, "10", false},
      {"an offer of nothing", testing::kBow, std::array{0, 0, 0, 0}, 100, 0, "100", true},
      {"an offer in both", testing::kBow, std::array{1000, 200, 50, 0}, 80, 5, "80", true},
      {"a tenth that rounds to nothing", testing::kBow, std::array{15, 10, 0, 0}, 100, 0, "100", true},
      {"reductions above the coin price", testing::kBow, std::array{100, 300, 30, 0}, 0, 3, "3", false},
      {"reductions above both", testing::kBow, std::array{100, 300, 30, 90}, 100, 0, "100", true},
      {"a material's offer", testing::kIron, std::array{5000, 0, 0, 0}, 500, 0, "500", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The bow appears in several rows, so an offer left from an earlier row would price the next
    // one.
    shop::BlackMarketManager::GetInstance()->blackMarketModel->listItems.clear();
    // No offer and an offer of four zeros are different cases: the first is priced by rarity, the
    // second ends at the floor of 100 coins.
    if (c.offer)
      ItemScreensTestBed::Offer(c.itemID, (*c.offer)[0], (*c.offer)[1], (*c.offer)[2], (*c.offer)[3]);
    // An offer of another item never prices this one.
    ItemScreensTestBed::Offer(c.itemID + 1, 1, 0, 1, 0);
    panel_->SetItemDetail(bed_.Own(c.itemID), nullptr);
    EXPECT_EQ(panel_->sellCoins, c.coins);
    EXPECT_EQ(panel_->sellGems, c.gems);
    EXPECT_EQ(panel_->lblSellMoney->text, c.shown);
    EXPECT_EQ(*panel_->imgCoinsGem->sprite, c.inCoins ? Art().imgCoins : Art().imgGem);
    // The material block has its own price label and icon, and they are filled for equipment as
    // well.
    EXPECT_EQ(panel_->lblSellMaterialMoney->text, c.shown);
    EXPECT_EQ(*panel_->imgMaterialCoinsGem->sprite, c.inCoins ? Art().imgCoins : Art().imgGem);
  }
}

TEST_F(ItemDetailUIControllerTest, APriceDifferenceBeyond32BitsIsHeldAtTheLargestPriceNotWrapped) {
  // The difference is 2 * INT_MAX = 4294967294, which would wrap to -2 in 32 bits and drop the
  // price to the 100 coin floor.
  ItemScreensTestBed::Offer(testing::kBow, INT_MAX, -INT_MAX, 0, 0);
  panel_->SetItemDetail(bed_.Own(testing::kBow), nullptr);
  // A tenth of INT_MAX is 214748364, just above this bound.
  EXPECT_GT(panel_->sellCoins, 214000000);
  EXPECT_EQ(panel_->sellGems, 0);
}

TEST_F(ItemDetailUIControllerTest, TheHeroesTabDecidesWhetherTheHeroCanWearTheItem) {
  struct Case {
    const char* what;
    int itemID;
    std::shared_ptr<data::CharacterModel> hero;
    bool worn;
    bool wearable;
    const char* note;
  };
  // With no hero on the panel, any class may be worn here. A worn item the hero can wear has no
  // note, while the bow worn by a knight keeps its warning and a dead button, though the caption
  // still says "Unequip".
  const std::vector<Case> cases = {
      {"an archer's bow on a knight", testing::kBow, Hero(CharacterType::Knight), false, false,
       ItemDetailUIController::kCannotEquipText},
      {"a knight's sword on a knight", testing::kSword, Hero(CharacterType::Knight), false, true,
       ItemDetailUIController::kCanEquipText},
      {"an all-class robe on a mage", testing::kRobe, Hero(CharacterType::Magic), false, true,
       ItemDetailUIController::kCanEquipText},
      {"the robe worn", testing::kRobe, Hero(CharacterType::Magic), true, true, ""},
      {"a bow with no hero on the panel", testing::kBow, nullptr, false, true,
       ItemDetailUIController::kCanEquipText},
      {"a bow worn by a knight", testing::kBow, Hero(CharacterType::Knight), true, false,
       ItemDetailUIController::kCannotEquipText},
  };
  auto* tab = bed_.Add<FakeHeroesTab>("HeroesTab");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same tab serves all cases, so the panel must ask it for the hero each time an item is
    // shown.
    tab->hero = c.hero;
    // Hidden beforehand, so the check below proves that showing equipment brings the upgrade
    // button back.
    panel_->btnUpgrade->gameObject()->SetActive(false);
    auto item = bed_.Own(c.itemID, 1, [&c](ItemModel& i) { i.equip = c.worn ? 1 : 0; });
    panel_->SetItemDetail(item, nullptr);
    EXPECT_TRUE(Shown(panel_->btnEquip.Get()));
    EXPECT_TRUE(Shown(panel_->btnUpgrade.Get()));
    EXPECT_EQ(panel_->btnEquip->interactable, c.wearable);
    EXPECT_EQ(panel_->lblEquip->text, c.note);
    // Tests the first character, so the empty note of a worn item skips the colour check.
    if (*c.note) {
      // Compares green with red instead of exact shades: a wearable item needs more green, an
      // unwearable one must not have it.
      EXPECT_EQ(panel_->lblEquip->color.g > panel_->lblEquip->color.r, c.wearable) << "green or red";
    }
    EXPECT_EQ(EquipCaption(), c.worn ? "Unequip" : "Equip");
  }
  // A material is not worn: both buttons go.
  panel_->SetItemDetail(bed_.Own(testing::kIron), nullptr);
  EXPECT_FALSE(Shown(panel_->btnEquip.Get()));
  EXPECT_FALSE(Shown(panel_->btnUpgrade.Get()));
}

TEST_F(ItemDetailUIControllerTest, TheAllyTabLetsOnlyTheAllysClassOrAllClassItemsBeWorn) {
  struct Case {
    const char* what;
    int itemID;
    std::shared_ptr<data::CharacterModel> ally;
    bool wearable;
  };
  // Unlike the heroes tab, an ally tab with nobody shown refuses items bound to a class; the
  // all-class robe is still wearable.
  const std::vector<Case> cases = {
      {"an archer ally's bow", testing::kBow, Hero(CharacterType::Archer), true},
      {"a bow on a knight ally", testing::kBow, Hero(CharacterType::Knight), false},
      {"a bow with no ally shown", testing::kBow, nullptr, false},
      {"the robe with no ally shown", testing::kRobe, nullptr, true},
  };
  auto* tab = bed_.Add<FakeAllyTab>("AllyTab");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tab->ally = c.ally;
    panel_->SetItemDetail(bed_.Own(c.itemID), nullptr);
    EXPECT_TRUE(Shown(panel_->btnEquip.Get()));
    EXPECT_EQ(panel_->btnEquip->interactable, c.wearable);
    EXPECT_EQ(panel_->lblEquip->text,
              c.wearable ? ItemDetailUIController::kCanEquipText : ItemDetailUIController::kCannotEquipText);
  }
}

TEST_F(ItemDetailUIControllerTest, WithoutAHeroScreenTheButtonsKeepTheirLook) {
  // The look is set against what a hero screen would do: there a bow would show the equip button
  // and a material would hide the upgrade button.
  panel_->btnEquip->gameObject()->SetActive(false);
  panel_->btnUpgrade->gameObject()->SetActive(true);
  panel_->btnEquip->interactable = false;
  panel_->lblEquip->text = "as the scene left it";
  // Material first, then equipment, so both ways of changing the buttons get their chance to spoil
  // the look.
  panel_->SetItemDetail(bed_.Own(testing::kIron), nullptr);
  panel_->SetItemDetail(bed_.Own(testing::kBow), nullptr);
  EXPECT_FALSE(Shown(panel_->btnEquip.Get()));
  EXPECT_TRUE(Shown(panel_->btnUpgrade.Get()));
  EXPECT_FALSE(panel_->btnEquip->interactable);
  EXPECT_EQ(panel_->lblEquip->text, "as the scene left it");
}

TEST_F(ItemDetailUIControllerTest, TheEquipButtonPutsOnOrTakesOffThroughTheHeroesTab) {
  auto bow = bed_.Own(testing::kBow);
  // Without the heroes tab the button does nothing.
  panel_->SetItemDetail(bow, nullptr);
  // Called directly instead of by a press, so the action itself is tested whatever state the
  // button is in.
  panel_->EquipAction();
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(bed_.main().popupAlert->activeSelf());

  auto* tab = bed_.Add<FakeHeroesTab>("HeroesTab");
  tab->hero = Hero(CharacterType::Archer);
  // Shown again now that the tab exists, since the button's state is worked out when an item is
  // shown. The archer can wear the bow, so the press below goes through.
  panel_->SetItemDetail(bow, nullptr);
  ASSERT_TRUE(panel_->btnEquip->Press());
  EXPECT_EQ(tab->equipped, std::vector<std::shared_ptr<ItemModel>>{bow});
  EXPECT_TRUE(tab->takenOff.empty());
  EXPECT_EQ(Played(), std::vector<std::string>{"Equip_sfx"});

  // A worn item comes off, and the panel shows it again as it now stands.
  engine::audio::AudioManager::Null()->ClearRecords();
  tab->equipped.clear();
  // The worn mark is set by hand on the shared record, and the action reads it at the press: the
  // same button now takes the item off.
  bow->equip = 1;
  // Blanked so that "Bow" coming back proves the panel was filled again after the item came off.
  panel_->lblItemName->text = "";
  ASSERT_TRUE(panel_->btnEquip->Press());
  EXPECT_EQ(tab->takenOff, std::vector<std::shared_ptr<ItemModel>>{bow});
  EXPECT_TRUE(tab->equipped.empty());
  EXPECT_EQ(Played(), std::vector<std::string>{"Failed_Equip_sfx"});
  EXPECT_EQ(panel_->lblItemName->text, "Bow");

  // No item held: nothing.
  panel_->curItem = nullptr;
  panel_->EquipAction();
  // Still the one entry from the press above, so nothing was passed on for the missing item.
  EXPECT_EQ(tab->takenOff.size(), 1u);
}

TEST_F(ItemDetailUIControllerTest, TheSellButtonOpensTheSellPopupWithTheItemAndThePanelsUnitPrices) {
  // The offer gives (105 - 5) / 10 = 10 gems. The robe has no offer and sells for the 1000 coins
  // of a Rare item.
  ItemScreensTestBed::Offer(testing::kBow, 0, 0, 105, 5);
  auto bow = bed_.Own(testing::kBow);
  auto robe = bed_.Own(testing::kRobe);
  struct Case {
    const char* what;
    std::shared_ptr<ItemModel> item;
    int gems;
    int coins;
  };
  const Case cases[] = {
      {"an offered bow: a tenth of the offer's gems", bow, 10, 0},
      {"a rare robe: its rarity's coins", robe, 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel_->SetItemDetail(c.item, nullptr);
    ASSERT_TRUE(bed_.host().Click("Canvas/Panel/Buttons/ButtonSell"));
    // The sell popup is the first entry of the main screen's popups. It is looked up after the
    // click, and the test stops if it is missing.
    engine::GameObject* popup = bed_.main().popupByIDs[0].Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeSelf());
    const auto* sell = popup->GetComponent<PopupSellItem>();
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(sell->curItem, c.item);
    EXPECT_EQ(sell->sellGems, c.gems);
    EXPECT_EQ(sell->sellCoins, c.coins);
    // Closed again, so the next case sees it open only if its own click opened it, and the worn
    // robe below starts from a closed popup.
    popup->SetActive(false);
  }
  // A worn item is not sold from here.
  robe->equip = 1;
  panel_->SetItemDetail(robe, nullptr);
  // The button itself still takes the click on a worn item; what must not follow is the popup.
  ASSERT_TRUE(bed_.host().Click("Canvas/Panel/Buttons/ButtonSell"));
  EXPECT_FALSE(bed_.main().popupByIDs[0]->activeSelf());
}

TEST_F(ItemDetailUIControllerTest, ReloadShowsTheHeldItemAsItNowStands) {
  panel_->ReloadItem();  // nothing held: nothing to show
  EXPECT_EQ(panel_->lvlLevel->text, "");
  // At level 2 the damage is 10 + 5 * 1 = 15; after the change to level 4 it is 10 + 5 * 3 = 25.
  auto sword = bed_.Own(testing::kSword, 2, [](ItemModel& i) {
    i.maxLevelUpgrade = 10;
    i.damage = 10;
    i.lvUpDamage = 5;
  });
  panel_->SetItemDetail(sword, nullptr);
  EXPECT_EQ(panel_->lblDamage->text, "15");
  // The record is changed behind the panel's back through the shared pointer, and the labels
  // follow once ReloadItem runs.
  sword->level = 4;
  sword->armorBulf = 2;
  panel_->ReloadItem();
  EXPECT_EQ(panel_->lvlLevel->text, "Lv 4");
  EXPECT_EQ(panel_->lblDamage->text, "25");
  // Armour was 0 when the sword was first shown, so reloading has to switch parts on as well as
  // rewrite the numbers.
  EXPECT_TRUE(Shown(panel_->armorObj));
  EXPECT_EQ(panel_->gameItemDetail->listItemLineUI[0]->lblIndex->text, "25");
  EXPECT_TRUE(Shown(panel_->gameItemDetail->listItemLineUI[1].Get())) << "the armour line";
}

}  // namespace
}  // namespace game::management

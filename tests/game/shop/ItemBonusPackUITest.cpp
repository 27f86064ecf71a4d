// The reward cell: what it shows for each kind of reward, and the rarity it draws the reward on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/BonusItems.h"
#include "game/management/CraftManager.h"
#include "game/shop/ItemBonusPackUI.h"

namespace game::shop {
namespace {

using data::BonusItems;
using data::GameItemsType;
using data::testing::GrantBed;
using Kind = BonusItems::BonusItemType;

constexpr int kBow = 1;
constexpr int kIron = 601;
constexpr int kSwordRecipe = 3;

// Fills in the four fields these tests use and leaves the rest at their defaults. The name is not
// checked against the id, so a case can pair them freely.
BonusItems Entry(Kind kind, int itemID, int numb, const std::string& name) {
  BonusItems entry;
  entry.bonusItemTypes = kind;
  entry.itemID = itemID;
  entry.numbItems = numb;
  entry.itemName = name;
  return entry;
}

// The fixture's records with rarities of their own, so a rarity read from the wrong record shows.
class ItemBonusPackUITest : public ::testing::Test {
 protected:
  // Changes the records before each test body, and so before a cell reads them. The bed belongs to
  // the fixture, so the changes last for one test.
  void SetUp() override {
    bed_.hub->GetItemWithId(kBow)->gameItemType = GameItemsType::Rare;
    bed_.hub->GetItemWithId(kIron)->gameItemType = GameItemsType::Legendary;
    bed_.hub->GetAlliesHeroWithID(1)->gameItemType = GameItemsType::Rare;
    bed_.hub->GetMainHeroWithId(2)->gameItemType = GameItemsType::Legendary;
    management::CraftManager::GetInstance()->GetCraftModelByID(kSwordRecipe)->gameItemType =
        GameItemsType::Epic;
  }

  // A cell with every label and picture, on the placeholder art.
  ItemBonusPackUI& MakeCell() {
    // The template has to be registered before Instantiate can build the prefab manager from it.
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    // Sends the manager's item lookups to the bed's hub, so that pictures and rarities come from
    // the same records.
    data::GamePrefabsManager::findItemWithId = [this](int id) { return bed_.hub->GetItemWithId(id); };
    bed_.Step();
    using engine::ui::UIFactory;
    engine::GameObject* object = engine::GameObject::Create("Cell");
    auto* cell = object->AddComponent<ItemBonusPackUI>();
    // The pictures start out clear, so the later check for white proves that SetItemBonus made
    // them visible.
    cell->imgItem =
        UIFactory::CreateImage("Item", object->transform(), {}, {100, 100}, engine::Color::Clear());
    cell->imgCenter =
        UIFactory::CreateImage("Center", object->transform(), {}, {100, 100}, engine::Color::Clear());
    cell->imgBoder =
        UIFactory::CreateImage("Border", object->transform(), {}, {100, 100}, engine::Color::Clear());
    cell->lblName = UIFactory::CreateText("Name", object->transform(), "", 20, {}, {100, 30});
    cell->lblNumb = UIFactory::CreateText("Numb", object->transform(), "", 20, {}, {100, 30});
    return *cell;
  }

  GrantBed bed_;
};

// RarityOf picks the record to read by the reward's kind, except for raid tickets, which their id
// decides.
TEST_F(ItemBonusPackUITest, ARewardsRarityComesFromWhatItGives) {
  struct Case {
    const char* name;
    BonusItems entry;
    GameItemsType rarity;
  };
  // An id of -1 means raid tickets even under the weapon kind, and they are Epic. Ids without a
  // record, such as recipe 999 and armor 299, fall back to Common. The loot box has id 2 like the
  // Legendary hero but stays Common, because the kind is looked at before the id.
  const Case cases[] = {
      {"raid tickets, whatever their kind says", Entry(Kind::ItemWeapon, -1, 2, "Raid Ticket"),
       GameItemsType::Epic},
      {"raid tickets of their own kind", Entry(Kind::RaidTicket, -1, 2, "Raid Ticket"), GameItemsType::Epic},
      {"a weapon: the item's", Entry(Kind::ItemWeapon, kBow, 1, "Bow"), GameItemsType::Rare},
      {"a material: the item's", Entry(Kind::Material, kIron, 1, "Iron"), GameItemsType::Legendary},
      {"an ally: the ally's", Entry(Kind::AllyHero, 1, 1, "Elf Archer"), GameItemsType::Rare},
      {"a main hero: the hero's", Entry(Kind::MainHero, 2, 1, "Paladin"), GameItemsType::Legendary},
      {"a recipe: the recipe's", Entry(Kind::Recipe, kSwordRecipe, 1, "Sword Recipe"), GameItemsType::Epic},
      {"a recipe no content has", Entry(Kind::Recipe, 999, 1, "?"), GameItemsType::Common},
      {"an item no content has", Entry(Kind::ItemArmor, 299, 1, "?"), GameItemsType::Common},
      {"gems", Entry(Kind::Gem, 0, 100, "Gems"), GameItemsType::Common},
      {"a loot box", Entry(Kind::LootBox, 2, 1, "Chest"), GameItemsType::Common},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ItemBonusPackUI::RarityOf(c.entry), c.rarity);
  }
}

TEST_F(ItemBonusPackUITest, ACellShowsThePictureOnItsRarityWithTheNameAndTheCountOrLevel) {
  // One cell serves all the cases, so each SetItemBonus must overwrite what the last reward left.
  ItemBonusPackUI& cell = MakeCell();
  const data::GamePrefabsManager& art = *data::GamePrefabsManager::GetInstance();
  struct Case {
    BonusItems entry;
    int level;
    const char* count;
  };
  // A level above 1 replaces the count: the ally comes four at a time but reads "Lv 2". At level 0
  // or 1 the count is shown, as in "X5" for the iron.
  const Case cases[] = {
      {Entry(Kind::ItemWeapon, kBow, 1, "Bow"), 3, "Lv 3"},
      {Entry(Kind::Material, kIron, 5, "Iron"), 1, "X5"},
      {Entry(Kind::ItemWeapon, -1, 2, "Raid Ticket"), 0, "X2"},
      {Entry(Kind::AllyHero, 1, 4, "Elf Archer"), 2, "Lv 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.itemName);
    cell.SetItemBonus(c.entry, c.level);
    // The rarity's number is used directly as the index, so the two art lists must keep the order
    // of GameItemsType.
    const auto rarity = static_cast<size_t>(ItemBonusPackUI::RarityOf(c.entry));
    EXPECT_EQ(cell.lblNumb->text, c.count);
    EXPECT_EQ(cell.lblName->text, c.entry.itemName);
    EXPECT_EQ(*cell.imgItem->sprite, *art.GetBonusItemSprite(c.entry));
    EXPECT_EQ(*cell.imgCenter->sprite, art.GetListImgRareBg()[rarity]);
    EXPECT_EQ(*cell.imgBoder->sprite, art.GetListImgRareBoder()[rarity]);
    EXPECT_EQ(cell.imgCenter->color, engine::Color::White());
    EXPECT_EQ(cell.imgBoder->color, engine::Color::White());
    // The cell keeps the reward it shows. The ASSERT guards the optional before it is read.
    ASSERT_TRUE(cell.bonusItems.has_value());
    EXPECT_EQ(cell.bonusItems->itemID, c.entry.itemID);
  }
  // The raid tickets above are drawn Epic.
  EXPECT_EQ(ItemBonusPackUI::RarityOf(cases[2].entry), GameItemsType::Epic);
}

TEST_F(ItemBonusPackUITest, CoinsAndGemsReadAsAPlusAndTheAmountInGameMoney) {
  ItemBonusPackUI& cell = MakeCell();
  struct Case {
    int64_t amount;
    const char* text;
  };
  // The amounts cover the three forms of game money: plain digits, a thousands separator, and the
  // short form, in use by 250,000 but not yet at 12,000.
  for (const Case& c : {Case{500, "+500"}, Case{12000, "+12,000"}, Case{250000, "+250K"}}) {
    SCOPED_TRACE(c.amount);
    cell.SetBonusCoins(c.amount);
    EXPECT_EQ(cell.lblNumb->text, c.text);
    // Coins and gems give the same text, so without this the text left by the coins would let a
    // SetBonusGem that writes nothing pass.
    cell.lblNumb->text.clear();
    cell.SetBonusGem(c.amount);
    EXPECT_EQ(cell.lblNumb->text, c.text);
  }
}

TEST_F(ItemBonusPackUITest, ACellWithoutANameLabelShowsTheRest) {
  ItemBonusPackUI& cell = MakeCell();
  // The step lets the destruction take effect. The cell's label field is not reset by hand, so
  // SetItemBonus has to cope with a label that is gone and still write the count.
  engine::Destroy(cell.lblName->gameObject());
  bed_.Step();
  cell.SetItemBonus(Entry(Kind::ItemWeapon, kBow, 1, "Bow"), 1);
  EXPECT_EQ(cell.lblNumb->text, "X1");
}

}  // namespace
}  // namespace game::shop

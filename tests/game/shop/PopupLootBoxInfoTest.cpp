// The loot-box popup on its own and as the item-detail popup's loot-box panel, over a new player's
// game: what an opening grants and writes, and what it shows as it plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/LootBoxDBModel.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/management/CraftManager.h"
#include "game/services/SoundManager.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shell/popups/DetailPanels.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "game/shop/ItemBonusUI.h"
#include "game/shop/LootBoxItemUI.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/TreaSureModel.h"

namespace game::shop {
namespace {

using data::BonusItems;
using data::GameItemsType;
using data::TreasureItemModel;
using data::testing::GrantBed;
using data::testing::Inventory;
using data::testing::Stored;
using data::testing::Sure;
using Kind = BonusItems::BonusItemType;

// These ids must exist in the bed's content, since GiveRarities dereferences the looked-up records
// without a null check.
constexpr int kIron = 601;
constexpr int kBow = 1;
constexpr int kSwordRecipe = 3;
constexpr int kBox = 2;  // the content's second box: a silver chest

// A new player's game with the placeholder art, and the item-detail popup as registered on a canvas,
// its loot-box panel being the popup under test. The content's box 2 draws only from its normal tier.
class PopupLootBoxInfoTest : public ::testing::Test {
 protected:
  // Templates are registered before anything is built from them. The popup under test is reached
  // through the item-detail popup's panel, so both share one canvas and one active state.
  // findItemWithId is static and reaches into this fixture's bed, so each set-up assigns it anew.
  void SetUp() override {
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    data::GamePrefabsManager::findItemWithId = [this](int id) { return bed_.hub->GetItemWithId(id); };
    shell::RegisterPopupItemDetail();
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    itemDetail_ = engine::ui::PopupRegistry::Open(shell::kPopupItemDetailTemplate, canvas->transform());
    detail_ = itemDetail_->GetComponent<shell::DetailGameItemController>();
    popup_ = detail_->lootBoxDetail->GetComponent<PopupLootBoxInfo>();
    box_ = LootBoxManager::GetInstance()->GetTreaSureModelWithID(kBox);
    // With the whole rate on the normal tier and a single entry in its list, the roll has one
    // possible outcome: every box gives 3 Iron. Tests that need another reward replace
    // listItemsNormal.
    box_->normalRare = 100;
    box_->mediumRare = box_->hardRare = box_->superHardRate = 0;
    box_->listItemsNormal = {Sure(Kind::Material, kIron, 3, "Iron")};
    bed_.Settle();
    // Sounds recorded during set-up are dropped so that OpeningSounds starts from zero.
    engine::audio::AudioManager::Null()->ClearRecords();
  }

  /// The item-detail popup opens the box `count` times, as the app-wide controller has it do.
  void Open(int count) {
    // The popup is activated first because Shown looks at the whole chain of parents; under an
    // inactive popup no cell would count as shown.
    itemDetail_->SetActive(true);
    detail_->OpenLootBox(box_, count);
  }
  /// Plays the opening until the close button shows.
  void PlayToTheEnd() {
    // The frame cap turns an opening that hangs into a failure instead of an endless loop. The
    // ASSERT leaves this helper but not the calling test, whose later expectations still run.
    for (int frame = 0; frame < 1200 && !Shown(popup_->btnClose->gameObject()); ++frame) bed_.Step();
    ASSERT_TRUE(Shown(popup_->btnClose->gameObject())) << "the opening did not end";
  }
  /// Name and count of every result cell shown, in order.
  std::vector<std::string> Listed() const {
    // The fixed result cells are read before the extra ones, so results beyond the fixed cells
    // come last in the list, in the order they were rolled.
    std::vector<std::string> listed;
    for (const auto* cells : {&popup_->listItemRevice, &popup_->listItemBonus}) {
      for (const auto& cell : *cells) {
        if (Shown(cell->gameObject())) listed.push_back(cell->lblName->text + " " + cell->lblNumb->text);
      }
    }
    return listed;
  }
  // Reads the counter from the database, not from the manager's memory. A box without a row counts
  // as opened zero times.
  int StoredOpenings() const {
    for (const auto& row : bed_.bed.OpenDatabase()->Table<data::LootBoxDBModel>().ToList())
      if (row.id == kBox) return row.numbOpen;
    return 0;
  }
  // Uses activeInHierarchy, so an object that is itself on but sits under a hidden parent counts
  // as not shown.
  static bool Shown(const engine::GameObject* object) { return object->activeInHierarchy(); }
  // The pointer leads into the image's own sprite, so callers compare the sprite it points to and
  // fetch it again after each advance.
  const engine::Sprite* BoxPicture() const { return &*popup_->imgLootBoxOpen->sprite; }
  int OpeningSounds() const {
    return engine::audio::AudioManager::Null()->CountOf(services::SoundManager::OpenBox);
  }

  GrantBed bed_;
  engine::GameObject* itemDetail_ = nullptr;
  shell::DetailGameItemController* detail_ = nullptr;
  PopupLootBoxInfo* popup_ = nullptr;
  std::shared_ptr<TreaSureModel> box_;
};

TEST_F(PopupLootBoxInfoTest, TheFreeOpeningGrantsEveryBoxAtOnceThenShowsThemOneAfterAnother) {
  // The box was opened five times before; three more openings roll three more times.
  data::LootBoxDBModel counters;
  // Starting at 5 separates adding from overwriting: after three openings the row must hold 8, not
  // 3.
  counters.id = kBox;
  counters.numbOpen = 5;
  LootBoxManager::GetInstance()->SaveLootBoxDbModel(counters);
  LootBoxManager::GetInstance()->GetlistLootBoxDbModel();
  // The expected state is built from a snapshot taken before the opening. Three rolls of 3 Iron
  // merge into one new stack of 9, with a single entry in newItems.
  Inventory expected = bed_.Take();
  expected.newItems.push_back(expected.AddItem(kIron, 9, 1));
  expected.changeItem = true;

  Open(3);
  // Everything is granted and in the file before the popup has shown anything.
  EXPECT_EQ(bed_.Take(), expected);
  EXPECT_EQ(bed_.FromFile(), Stored::Of(expected));
  EXPECT_EQ(StoredOpenings(), 8);
  EXPECT_EQ(popup_->numbLootBoxOpen, 3);
  EXPECT_EQ(popup_->lootBoxItemUI->lblName->text, "Silver Chest");
  const data::GamePrefabsManager& art = *data::GamePrefabsManager::GetInstance();
  // The same treasureType indexes the closed and the opened pictures, so both lists must keep the
  // order of that enum.
  const engine::Sprite* closed = &art.GetlistImgLootBoxes()[static_cast<size_t>(box_->treasureType)];
  const engine::Sprite* opened = &art.GetlistImgLootBoxesOpen()[static_cast<size_t>(box_->treasureType)];
  EXPECT_EQ(*popup_->lootBoxItemUI->imgLootBox->sprite, *closed);

  // Each step at a moment well inside its interval: the box appears at 0.7 s, opens for 1.6 s, a
  // result follows every 0.3 s from 2.3 s, and the close button 1 s after the last result's 0.3 s.
  struct Step {
    double at;
    bool opening;
    int results;
    bool open;  // the box picture shows the opened box
    bool close;
  };
  // Times count from the opening. The box shows at 0.7 s and its 1.6 s end at 2.3 s; results
  // follow at 2.3, 2.6 and 2.9 s. The last interval ends at 3.2 s, so the close button is due at
  // 4.2 s, between the samples at 4.05 and 4.35 s. A change to the popup's timing means moving
  // these samples.
  const Step steps[] = {
      {0.0, false, 0, false, false}, {0.55, false, 0, false, false}, {0.85, true, 0, false, false},
      {2.15, true, 0, false, false}, {2.45, true, 1, true, false},   {2.75, true, 2, true, false},
      {3.05, true, 3, true, false},  {4.05, true, 3, true, false},   {4.35, true, 3, true, true},
  };
  double now = 0.0;
  for (const Step& step : steps) {
    SCOPED_TRACE("at " + std::to_string(step.at) + " s");
    // Advance takes a duration, not a point in time, so the step passes the difference: from 0.55
    // to 0.85 it advances 0.30 s.
    bed_.bed.host().Advance(step.at - now);
    now = step.at;
    EXPECT_EQ(Shown(popup_->openLootBoxObj.Get()), step.opening);
    EXPECT_EQ(Listed().size(), static_cast<size_t>(step.results));
    EXPECT_EQ(OpeningSounds(), step.results) << "one box-opening sound per result";
    EXPECT_EQ(*BoxPicture(), step.open ? *opened : *closed);
    EXPECT_EQ(Shown(popup_->btnClose->gameObject()), step.close);
    // The animation state is checked just while the opening object is shown, as it has no expected
    // state before that.
    if (step.opening)
      EXPECT_EQ(popup_->_lootBoxOpenAnim->currentStateName(), PopupLootBoxInfo::kOpenAnimState);
  }
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Iron X3", "Iron X3", "Iron X3"}));
  bed_.Step();
  EXPECT_EQ(bed_.Take(), expected) << "showing the results grants nothing more";
  EXPECT_EQ(bed_.FromFile(), Stored::Of(expected));
}

TEST_F(PopupLootBoxInfoTest, AWriteThatFailsTakesBackTheRollsWithTheGrants) {
  const Stored before = bed_.FromFile();
  // Iron is new to this player, so granting it needs an insert into the item table, and that
  // insert is the write made to fail.
  bed_.FailWrites("ItemsDBModel", "insert");
  EXPECT_ANY_THROW(Open(2));
  // A frame passes before the file is read, so a write put off to the next frame would be caught
  // too.
  bed_.Step();
  EXPECT_EQ(bed_.FromFile(), before);
  EXPECT_EQ(StoredOpenings(), 0) << "the counter rows of the rolls went with the grants";
}

TEST_F(PopupLootBoxInfoTest, MoreBoxesThanResultCellsListEveryResultAndALaterOpeningHidesTheExtraCells) {
  box_->listItemsNormal = {Sure(Kind::Coins, 0, 10, "Coins")};
  const int coins = bed_.player().money;
  // Two results more than the fixed cells hold, so two extra cells have to be made in
  // listItemBonus.
  Open(PopupLootBoxInfo::kResultCells + 2);
  PlayToTheEnd();
  EXPECT_EQ(Listed(), std::vector<std::string>(PopupLootBoxInfo::kResultCells + 2, "Coins X10"));
  EXPECT_EQ(popup_->listItemBonus.size(), 2u);
  EXPECT_EQ(bed_.player().money, coins + 10 * (PopupLootBoxInfo::kResultCells + 2));

  // A single result must leave one cell showing: the other fixed cells and both extra ones still
  // hold text from the opening before and have to be hidden.
  Open(1);
  PlayToTheEnd();
  EXPECT_EQ(Listed(), std::vector<std::string>{"Coins X10"});
}

TEST_F(PopupLootBoxInfoTest, AnotherOpeningWhileOneIsShownShowsOnlyTheNewOne) {
  Open(2);
  // At 2.45 s the first of two results is out and the second, due at 2.6 s, is still pending. That
  // pending step is what the next opening must cancel.
  bed_.bed.host().Advance(2.45);
  ASSERT_EQ(Listed().size(), 1u);
  // Switching the reward to coins makes a leftover of the first opening visible: it would be
  // listed as Iron.
  box_->listItemsNormal = {Sure(Kind::Coins, 0, 10, "Coins")};
  Open(1);
  EXPECT_TRUE(Listed().empty());
  PlayToTheEnd();
  EXPECT_EQ(Listed(), std::vector<std::string>{"Coins X10"});
  EXPECT_EQ(StoredOpenings(), 3) << "both openings were rolled and granted whole";
}

TEST_F(PopupLootBoxInfoTest, BoxesToBuyThatThePlayerCannotPayForGrantNothing) {
  // One diamond short of the price for two boxes, the closest amount that must still be refused.
  bed_.player().diamond = LootBoxItemUI::PriceOf(*box_, 2).amount - 1;
  bed_.Settle();
  const Inventory before = bed_.Take();
  itemDetail_->SetActive(true);
  detail_->lootBoxDetail->SetActive(true);
  // The false marks boxes that have to be paid for. This bypasses OpenLootBox, so the popup and
  // its panel are activated by hand above.
  popup_->SetLootBoxData(box_, 2, false);
  // A paid opening of two boxes would be over by 3.9 s (2.3 + 2 x 0.3 + 1), so six seconds leave
  // room for anything wrongly started to show.
  bed_.bed.host().Advance(6.0);
  EXPECT_EQ(popup_->lootBoxItemUI->lblName->text, "Silver Chest");
  EXPECT_FALSE(Shown(popup_->openLootBoxObj.Get()));
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(bed_.Take(), before);
  EXPECT_EQ(StoredOpenings(), 0);
}

TEST_F(PopupLootBoxInfoTest, TheCloseButtonClosesThePopupThePanelIsIn) {
  // The popup is brought up through its own controller here, not just set active as Open does,
  // because closing goes through that controller as well.
  itemDetail_->GetComponent<shell::PopupController>()->ShowPopup();
  Open(1);
  PlayToTheEnd();
  // The click goes by object path, so renaming the popup, the panel or the button breaks this
  // line.
  ASSERT_TRUE(bed_.bed.host().Click("Canvas/PopupItemDetail/LootBoxDetail/ButtonClose"));
  bed_.bed.host().Advance(0.6);
  EXPECT_FALSE(itemDetail_->activeSelf());
}

TEST_F(PopupLootBoxInfoTest, TheCloseButtonGoesThroughTheScenesPopupHostWhenThePopupIsItsCurrentOne) {
  shell::ScenePopupTemplates::Register();
  engine::GameObject* canvas = engine::Instantiate(shell::ScenePopupTemplates::kPopupCanvasTemplate);
  bed_.Step();
  auto* host = canvas->GetComponent<shell::GamePopupController>();
  // A second item-detail popup under the scene's canvas; the fixture's own popup_ and detail_ stay
  // out of this test and just box_ is reused.
  engine::GameObject* popup =
      engine::ui::PopupRegistry::Open(shell::kPopupItemDetailTemplate, canvas->transform());
  host->SetCurPopup(popup);
  // The filter is switched on by hand so that its going dark again can be put down to the close
  // button.
  host->blackFilter->SetActive(true);
  popup->GetComponent<shell::PopupController>()->ShowPopup();
  auto* detail = popup->GetComponent<shell::DetailGameItemController>();
  detail->OpenLootBox(box_, 1);
  auto* lootBox = detail->lootBoxDetail->GetComponent<PopupLootBoxInfo>();
  // One box is done at 3.6 s (2.3 + 0.3 + 1), so the close button is up by now.
  bed_.bed.host().Advance(5.0);
  ASSERT_TRUE(lootBox->btnClose->Press());
  bed_.bed.host().Advance(0.6);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FALSE(host->blackFilter->activeSelf()) << "the host took its dark filter away";
}

// Gives the fixture's records rarities of their own, so a rarity taken from the wrong record shows.
void GiveRarities(GrantBed& bed) {
  // The records are changed in place in the bed's hub and in the craft manager, so this must run
  // before any rarity is read. The expected values in the rarity test repeat these assignments and
  // have to change with them.
  bed.hub->GetItemWithId(kBow)->gameItemType = GameItemsType::Rare;
  bed.hub->GetItemWithId(kIron)->gameItemType = GameItemsType::Legendary;
  bed.hub->GetAlliesHeroWithID(1)->gameItemType = GameItemsType::Rare;
  bed.hub->GetMainHeroWithId(2)->gameItemType = GameItemsType::Legendary;
  management::CraftManager::GetInstance()->GetCraftModelByID(kSwordRecipe)->gameItemType =
      GameItemsType::Rare;
}

TEST(ItemBonusUITest, AResultsRarityComesFromWhatItGives) {
  GrantBed bed;
  GiveRarities(bed);
  struct Case {
    const char* name;
    TreasureItemModel result;
    GameItemsType rarity;
  };
  // The first case pairs a weapon kind with id -1 and still expects Epic, so the ticket check must
  // come before the choice by kind. An id that no record has falls back to Common instead of
  // failing, as do coins, which have no record to ask.
  const Case cases[] = {
      {"raid tickets, whatever their kind says", Sure(Kind::ItemWeapon, -1, 2, "Raid Ticket"),
       GameItemsType::Epic},
      {"a weapon: the item's", Sure(Kind::ItemWeapon, kBow, 1, "Bow"), GameItemsType::Rare},
      {"a material: the item's", Sure(Kind::Material, kIron, 1, "Iron"), GameItemsType::Legendary},
      {"an ally: the hero's", Sure(Kind::AllyHero, 1, 1, "Elf Archer"), GameItemsType::Rare},
      {"a main hero: the hero's", Sure(Kind::MainHero, 2, 1, "Paladin"), GameItemsType::Legendary},
      {"a recipe: the recipe's", Sure(Kind::Recipe, kSwordRecipe, 1, "Sword Recipe"), GameItemsType::Rare},
      {"a recipe no content has", Sure(Kind::Recipe, 999, 1, "?"), GameItemsType::Common},
      {"an item no content has", Sure(Kind::ItemArmor, 299, 1, "?"), GameItemsType::Common},
      {"coins", Sure(Kind::Coins, 0, 100, "Coins"), GameItemsType::Common},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ItemBonusUI::RarityOf(c.result), c.rarity);
  }
}

TEST(ItemBonusUITest, ACellShowsTheRewardsPictureOnItsRarityWithItsNameAndCount) {
  GrantBed bed;
  GiveRarities(bed);
  data::PlaceholderArt::RegisterTemplates();
  engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
  data::GamePrefabsManager::findItemWithId = [&bed](int id) { return bed.hub->GetItemWithId(id); };
  bed.Step();
  const data::GamePrefabsManager& art = *data::GamePrefabsManager::GetInstance();
  engine::GameObject* object = engine::GameObject::Create("Result");
  // The component is added to a bare object, so the test supplies every image and text the cell
  // writes to before the first SetLootBoxData.
  auto* cell = object->AddComponent<ItemBonusUI>();
  using engine::ui::UIFactory;
  cell->imgItem = UIFactory::CreateImage("Item", object->transform(), {}, {100, 100}, engine::Color::Clear());
  cell->imgCenter =
      UIFactory::CreateImage("Center", object->transform(), {}, {100, 100}, engine::Color::Clear());
  cell->imgBoder =
      UIFactory::CreateImage("Border", object->transform(), {}, {100, 100}, engine::Color::Clear());
  cell->lblName = UIFactory::CreateText("Name", object->transform(), "", 20, {}, {100, 30});
  cell->lblNumb = UIFactory::CreateText("Numb", object->transform(), "", 20, {}, {100, 30});

  // One cell serves all three results in turn, so anything not overwritten from the previous
  // result shows up as a mismatch.
  for (const TreasureItemModel& result :
       {Sure(Kind::ItemWeapon, -1, 2, "Raid Ticket"), Sure(Kind::ItemWeapon, kBow, 1, "Bow"),
        Sure(Kind::Material, kIron, 3, "Iron")}) {
    SCOPED_TRACE(result.items.itemName);
    // Legendary is passed each time, yet the expected art follows RarityOf: Epic for the ticket
    // and Rare for the bow. The argument must not decide the background or border.
    cell->SetLootBoxData(result, GameItemsType::Legendary);
    const auto rarity = static_cast<size_t>(ItemBonusUI::RarityOf(result));
    EXPECT_EQ(*cell->imgItem->sprite, *art.GetBonusItemSprite(result.items));
    // The rarity's numeric value indexes the background and border lists alike, so both need their
    // sprites in enum order.
    EXPECT_EQ(*cell->imgCenter->sprite, art.GetListImgRareBg()[rarity]);
    EXPECT_EQ(*cell->imgBoder->sprite, art.GetListImgRareBoder()[rarity]);
    EXPECT_EQ(cell->lblName->text, result.items.itemName);
    EXPECT_EQ(cell->lblNumb->text, "X" + std::to_string(result.numb));
  }
}

}  // namespace
}  // namespace game::shop

/*
 * Drives DetailGameItemController over fixture data, with a RecordingPanel standing in for each of
 * its five panels. A test hands the popup a reward entry or a record; the controller looks up what
 * the entry names, makes one panel active and calls it, and the panel keeps that call as text.
 * Shown() then tells which panels are active and AllCalls() what they were given. Failed requests
 * are reported on stderr, so those tests capture it around the call and compare the message.
 * Recorded calls pile up until ClearCalls(), so an unchanged list also proves that nothing further
 * was called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CraftManager.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shell/popups/PopupViews.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/TreaSureModel.h"

namespace game::shell {
namespace {

using data::BonusItems;
using Kind = data::BonusItems::BonusItemType;

/// Every panel of the popup as the controller sees it: records what it was asked to show.
class RecordingPanel : public engine::ComponentOf<RecordingPanel>,
                       public ItemDetailPanel,
                       public HeroDetailPanel,
                       public AllyDetailPanel,
                       public LootBoxPanel,
                       public RecipeDetailPanel {
 public:
  // The pointer is kept as well as the text, so a test can tell the hub's own record from a copy
  // with equal fields. Bow at level 3 is recorded as "item Bow Lv.3", with " compared" added when
  // a second item comes along.
  void SetItemDetail(const std::shared_ptr<data::ItemModel>& item,
                     const std::shared_ptr<data::ItemModel>& compared) override {
    shownItem = item;
    calls.push_back("item " + item->name + " Lv." + std::to_string(item->level) +
                    (compared ? " compared" : ""));
  }
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero) override {
    calls.push_back("hero " + hero->name);
  }
  // This overload differs from the hero one by its evolution argument. The "ally" and "hero"
  // prefixes show which of the two the controller called.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& ally, int evolution) override {
    calls.push_back("ally " + ally->name + " evolution " + std::to_string(evolution));
  }
  void SetLootBoxData(const std::shared_ptr<shop::TreaSureModel>& box, int count, bool tutorial) override {
    calls.push_back("box " + box->name + " x" + std::to_string(count) + (tutorial ? " tutorial" : ""));
  }
  // Recorded as "open" rather than "box", which separates opening a box from merely showing its
  // details.
  void OpenLootBox(const std::shared_ptr<shop::TreaSureModel>& box, int count) override {
    calls.push_back("open " + box->name + " x" + std::to_string(count));
  }
  void SetRecipeDetail(const std::shared_ptr<data::CraftModel>& recipe) override {
    calls.push_back("recipe " + recipe->name);
  }
  std::vector<std::string> calls;
  // The last item shown; ClearCalls() leaves it in place.
  std::shared_ptr<data::ItemModel> shownItem;
};

// The tests ask for recipe ids 3 and 201 as known, and for 4 and 5000 as unknown. Adding a recipe
// with one of the latter ids would break the unknown-id test.
const char* const kWeaponRecipes =
    R"({"listCraftModel": [{"craftId": 3, "name": "Sword Recipe", "itemID": 2, "characterType": 0}]})";
const char* const kArmorRecipes =
    R"({"listCraftModel": [{"craftId": 201, "name": "Robe Recipe", "itemID": 201, "characterType": 3}]})";
const char* const kArtifactRecipes = R"({"listCraftModel": []})";
const char* const kMaterialRecipes = R"({"listCraftModel": []})";

// Starts from the shared fixture content and sets the four recipe tables, replacing any the
// fixture already has under those keys.
std::map<std::string, std::string> Content() {
  auto content = data::testing::FixtureContent();
  content["game_craft_weapon_recipe"] = kWeaponRecipes;
  content["game_craft_armor_recipe"] = kArmorRecipes;
  content["game_craft_artifact_recipe"] = kArtifactRecipes;
  content["game_craft_material_recipe"] = kMaterialRecipes;
  return content;
}

// The default levelBonus of 1 leaves an item's own level alone; a higher value asks for the item
// at that level.
BonusItems Entry(Kind kind, int itemID, int levelBonus = 1) {
  BonusItems entry;
  entry.bonusItemTypes = kind;
  entry.itemID = itemID;
  entry.levelBonus = levelBonus;
  return entry;
}

// Wraps a reward entry as the content of a black-market offer, which is what the lookup hook
// returns.
data::BlackMarketItemModel Offer(const BonusItems& content) {
  data::BlackMarketItemModel offer;
  offer.items = content;
  return offer;
}

class DetailGameItemControllerTest : public ::testing::Test {
 protected:
  // The test bed is built with the content before SetUp() runs, so the hub instance fetched there
  // already has it to work with.
  DetailGameItemControllerTest() : bed_(Content()) {}

  void SetUp() override {
    hub_ = data::GameDataManager::GetInstance();
    engine::GameObject* root = engine::GameObject::Create("PopupItemDetail");
    popup_ = root->AddComponent<DetailGameItemController>();
    popup_->itemDetailObj = Panel("ItemDetail", root);
    popup_->heroDetailObj = Panel("HeroDetail", root);
    popup_->alliesDetailObj = Panel("AlliesDetail", root);
    popup_->lootBoxDetail = Panel("LootBoxDetail", root);
    popup_->recipeDetail = Panel("RecipeDetail", root);
    // The panels are assigned before this first step, so the popup has all five when the frame
    // runs.
    bed_.host().Step();
  }

  static engine::GameObject* Panel(const std::string& name, engine::GameObject* root) {
    engine::GameObject* panel = engine::GameObject::Create(name, root->transform());
    panel->AddComponent<RecordingPanel>();
    return panel;
  }

  // Dereferences the reference unchecked, so the panel must still exist. AllCalls() and
  // ClearCalls() go through here and need all five panels alive.
  RecordingPanel* PanelOf(const engine::ObjectRef<engine::GameObject>& object) const {
    return object->GetComponent<RecordingPanel>();
  }

  /// The names of the panels shown.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto* panel : {&popup_->itemDetailObj, &popup_->heroDetailObj, &popup_->alliesDetailObj,
                              &popup_->lootBoxDetail, &popup_->recipeDetail}) {
      // The reference is tested first, so this also works after a panel has been destroyed.
      if (*panel && (*panel)->activeSelf()) shown.push_back((*panel)->name);
    }
    return shown;
  }

  /// Every call recorded by any panel, in panel order.
  std::vector<std::string> AllCalls() const {
    std::vector<std::string> all;
    for (const auto* panel : {&popup_->itemDetailObj, &popup_->heroDetailObj, &popup_->alliesDetailObj,
                              &popup_->lootBoxDetail, &popup_->recipeDetail}) {
      for (const std::string& call : PanelOf(*panel)->calls) all.push_back(call);
    }
    return all;
  }

  void ClearCalls() const {
    for (const auto* panel : {&popup_->itemDetailObj, &popup_->heroDetailObj, &popup_->alliesDetailObj,
                              &popup_->lootBoxDetail, &popup_->recipeDetail}) {
      PanelOf(*panel)->calls.clear();
    }
  }

  data::testing::HubTestBed bed_;
  data::GameDataManager* hub_ = nullptr;
  DetailGameItemController* popup_ = nullptr;
};

TEST_F(DetailGameItemControllerTest, EachRewardKindShowsItsOnePanel) {
  // The name is read from the manager, so the expected text follows whatever the loot-box data
  // calls box 1.
  const std::string boxName = shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(1)->name;
  struct Case {
    BonusItems entry;
    std::string panel;
    std::string call;
  };
  // The items read Lv.0 because Entry's default levelBonus of 1 does not override the record's
  // level. The loot box is shown with a count of 0, since the entry sets none.
  const std::vector<Case> cases = {
      {Entry(Kind::ItemWeapon, 2), "ItemDetail", "item Sword Lv.0"},
      {Entry(Kind::ItemArmor, 201), "ItemDetail", "item Robe Lv.0"},
      {Entry(Kind::ItemArtifact, 401), "ItemDetail", "item Orb Lv.0"},
      {Entry(Kind::Material, 602), "ItemDetail", "item Wood Lv.0"},
      {Entry(Kind::AllyHero, 2), "AlliesDetail", "ally Monk evolution 0"},
      {Entry(Kind::MainHero, 2), "HeroDetail", "hero Paladin"},
      {Entry(Kind::LootBox, 1), "LootBoxDetail", "box " + boxName + " x0"},
      {Entry(Kind::Recipe, 201), "RecipeDetail", "recipe Robe Recipe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    popup_->ShowGameItemDetail(c.entry);
    // Comparing the whole list proves two things at once: the right panel is on, and the one from
    // the previous row has been switched off.
    EXPECT_EQ(Shown(), std::vector<std::string>{c.panel});
    EXPECT_EQ(AllCalls(), std::vector<std::string>{c.call});
    // Without this, the next row would also see this row's call.
    ClearCalls();
  }
}

TEST_F(DetailGameItemControllerTest, KindsWithoutAPanelLeaveThePopupAsItWas) {
  // Shows a panel first, so that "left as it was" can be told apart from "nothing shown". The
  // single ally call must remain the only one through the whole loop.
  popup_->ShowGameItemDetail(Entry(Kind::AllyHero, 1));
  for (const Kind kind : {Kind::RaidTicket, Kind::IAPPack, Kind::Coins, Kind::Gem, static_cast<Kind>(42)}) {
    SCOPED_TRACE(static_cast<int>(kind));
    popup_->ShowGameItemDetail(Entry(kind, 1));
    EXPECT_EQ(Shown(), std::vector<std::string>{"AlliesDetail"});
    EXPECT_EQ(AllCalls(), std::vector<std::string>{"ally Elf Archer evolution 0"});
  }
}

TEST_F(DetailGameItemControllerTest, ItemRewardAboveLevelOneShowsACopyAtThatLevel) {
  const std::shared_ptr<data::ItemModel> record = hub_->GetItemWithId(1);
  // The record starts at a level other than the 5 asked for below, so a write to the shared record
  // would show.
  record->level = 1;
  for (const int levelBonus : {0, 1}) {
    popup_->ShowGameItemDetail(Entry(Kind::ItemWeapon, 1, levelBonus));
    // Levels 0 and 1 hand over the hub's record itself, compared here by pointer.
    EXPECT_EQ(PanelOf(popup_->itemDetailObj)->shownItem, record) << "levelBonus " << levelBonus;
  }
  popup_->ShowGameItemDetail(Entry(Kind::ItemWeapon, 1, 5));
  const std::shared_ptr<data::ItemModel> shown = PanelOf(popup_->itemDetailObj)->shownItem;
  // A level of 5 must come as a separate object. Changing the record instead would alter the item
  // for everyone who gets it from the hub, which the last two checks rule out.
  ASSERT_NE(shown, record);
  EXPECT_EQ(shown->level, 5);
  EXPECT_EQ(shown->name, "Bow");
  EXPECT_EQ(shown->gameItemType, record->gameItemType);
  EXPECT_EQ(record->level, 1);
  EXPECT_EQ(hub_->GetItemWithId(1)->level, 1);
}

TEST_F(DetailGameItemControllerTest, BlackMarketEntryShowsWhatItsOfferHolds) {
  std::vector<int> asked;
  // The hook belongs to the class and not to one popup. The lambda refers to the local list, so it
  // may be called only while this test is running.
  DetailGameItemController::findBlackMarketItem =
      [&asked](int offerID) -> std::optional<data::BlackMarketItemModel> {
    asked.push_back(offerID);
    if (offerID == 7) return Offer(Entry(Kind::AllyHero, 2));
    if (offerID == 8) return Offer(Entry(Kind::ItemWeapon, 1, 3));
    return std::nullopt;
  };
  // Offer 7 holds ally 2, so the controller looks up the offer, then treats its content like a
  // direct reward and shows Monk.
  popup_->ShowGameItemDetail(Entry(Kind::BlackMarketItem, 7));
  EXPECT_EQ(Shown(), std::vector<std::string>{"AlliesDetail"});
  EXPECT_EQ(AllCalls(), std::vector<std::string>{"ally Monk evolution 0"});
  popup_->ShowGameItemDetail(Entry(Kind::BlackMarketItem, 8));
  EXPECT_EQ(Shown(), std::vector<std::string>{"ItemDetail"});
  // Looks at the item panel alone, because the ally panel still holds its call from offer 7. Bow
  // at Lv.3 shows that the offer's levelBonus is carried through.
  EXPECT_EQ(PanelOf(popup_->itemDetailObj)->calls, std::vector<std::string>{"item Bow Lv.3"});
  EXPECT_EQ(asked, (std::vector<int>{7, 8}));
}

TEST_F(DetailGameItemControllerTest, OfferHoldingAnotherOfferIsNotFollowed) {
  std::vector<int> asked;
  DetailGameItemController::findBlackMarketItem =
      [&asked](int offerID) -> std::optional<data::BlackMarketItemModel> {
    asked.push_back(offerID);
    // Following offer 5 would never end, while offer 6 would lead through 7 to an ally. Both are
    // refused alike, so the rule is about nesting and not just about loops.
    if (offerID == 5) return Offer(Entry(Kind::BlackMarketItem, 5));  // names itself
    if (offerID == 6) return Offer(Entry(Kind::BlackMarketItem, 7));
    return Offer(Entry(Kind::AllyHero, 2));
  };
  popup_->ShowGameItemDetail(Entry(Kind::MainHero, 1));
  for (const int offerID : {5, 6}) {
    SCOPED_TRACE(offerID);
    asked.clear();
    testing::internal::CaptureStderr();
    popup_->ShowGameItemDetail(Entry(Kind::BlackMarketItem, offerID));
    const std::string log = testing::internal::GetCapturedStderr();
    // One lookup per request: the nested offer's id is never passed to the hook.
    EXPECT_EQ(asked, std::vector<int>{offerID});
    // Counting line ends makes sure the refusal is logged exactly once.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("content of another offer"), std::string::npos) << log;
    EXPECT_EQ(Shown(), std::vector<std::string>{"HeroDetail"});
    EXPECT_EQ(AllCalls(), std::vector<std::string>{"hero Ranger"});
  }
}

TEST_F(DetailGameItemControllerTest, BlackMarketAbsentOrOfferUnknownShowsNothingNew) {
  popup_->ShowGameItemDetail(Entry(Kind::MainHero, 1));
  testing::internal::CaptureStderr();
  // This needs the hook to be empty when the test starts. An unset hook and an unknown offer have
  // separate messages, and the second half covers the latter.
  popup_->ShowGameItemDetail(Entry(Kind::BlackMarketItem, 3));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "DetailGameItemController: black-market offer 3: no black-market lookup is set; nothing new shown\n");

  DetailGameItemController::findBlackMarketItem = [](int) {
    return std::optional<data::BlackMarketItemModel>();
  };
  testing::internal::CaptureStderr();
  popup_->ShowGameItemDetail(Entry(Kind::BlackMarketItem, 3));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "DetailGameItemController: no black-market offer with id 3; nothing new shown\n");
  EXPECT_EQ(Shown(), std::vector<std::string>{"HeroDetail"});
  EXPECT_EQ(AllCalls(), std::vector<std::string>{"hero Ranger"});
}

TEST_F(DetailGameItemControllerTest, UnknownIdShowsNothingNewAndLogsOneLine) {
  popup_->ShowGameItemDetail(Entry(Kind::MainHero, 1));
  struct Case {
    BonusItems entry;
    std::string log;
  };
  // The Material row asks for level 4, so the path that makes a levelled copy must also cope with
  // a missing record.
  const std::vector<Case> cases = {
      {Entry(Kind::ItemWeapon, 999), "no item with id 999"},
      {Entry(Kind::Material, 999, 4), "no item with id 999"},
      {Entry(Kind::AllyHero, 99), "no ally with id 99"},
      {Entry(Kind::MainHero, 99), "no main hero with id 99"},
      {Entry(Kind::LootBox, 999), "no loot box with id 999"},
      {Entry(Kind::Recipe, 5000), "no recipe with id 5000"},
      {Entry(Kind::Recipe, 4), "no recipe with id 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    testing::internal::CaptureStderr();
    popup_->ShowGameItemDetail(c.entry);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "DetailGameItemController: " + c.log + "; nothing new shown\n");
    // The hero panel from the start stays up: a failed lookup must be noticed before any panel is
    // switched.
    EXPECT_EQ(Shown(), std::vector<std::string>{"HeroDetail"});
    EXPECT_EQ(AllCalls(), std::vector<std::string>{"hero Ranger"});
  }
}

TEST_F(DetailGameItemControllerTest, DirectShowsFillTheirPanel) {
  // This item is made by hand and is not in the hub, so the popup must show the object it is given
  // without looking it up.
  auto item = std::make_shared<data::ItemModel>();
  item->name = "Owned Bow";
  item->level = 7;
  popup_->ShowItemDetail(item);
  EXPECT_EQ(Shown(), std::vector<std::string>{"ItemDetail"});
  EXPECT_EQ(PanelOf(popup_->itemDetailObj)->calls, std::vector<std::string>{"item Owned Bow Lv.7"});

  // Recipe 3 comes from kWeaponRecipes.
  popup_->ShowCraftDetail(management::CraftManager::GetInstance()->GetCraftModelByID(3));
  EXPECT_EQ(Shown(), std::vector<std::string>{"RecipeDetail"});
  EXPECT_EQ(PanelOf(popup_->recipeDetail)->calls, std::vector<std::string>{"recipe Sword Recipe"});

  auto box = std::make_shared<shop::TreaSureModel>();
  box->name = "Chest";
  popup_->OpenLootBox(box, 10);
  EXPECT_EQ(Shown(), std::vector<std::string>{"LootBoxDetail"});
  EXPECT_EQ(PanelOf(popup_->lootBoxDetail)->calls, std::vector<std::string>{"open Chest x10"});

  testing::internal::CaptureStderr();
  // The three null calls share one capture, and the exact text fixes both their order and one line
  // for each. The loot-box panel opened above stays active.
  popup_->ShowItemDetail(nullptr);
  popup_->ShowCraftDetail(nullptr);
  popup_->OpenLootBox(nullptr, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "DetailGameItemController: no item given; nothing new shown\n"
            "DetailGameItemController: no recipe given; nothing new shown\n"
            "DetailGameItemController: no loot box given; nothing new shown\n");
  EXPECT_EQ(Shown(), std::vector<std::string>{"LootBoxDetail"});
}

TEST_F(DetailGameItemControllerTest, MissingPanelHidesTheOthersAndLogs) {
  popup_->ShowGameItemDetail(Entry(Kind::MainHero, 1));
  engine::Destroy(popup_->recipeDetail.Get());
  // The step lets the destruction take effect, after which the popup's reference tests false.
  bed_.host().Step();
  testing::internal::CaptureStderr();
  // Recipe 3 exists, so the request gets past the lookup and fails at the panel. By then the
  // others have been hidden, which is why nothing is left showing, unlike with an unknown id.
  popup_->ShowGameItemDetail(Entry(Kind::Recipe, 3));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "DetailGameItemController: the recipe panel is not available yet\n");
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace game::shell

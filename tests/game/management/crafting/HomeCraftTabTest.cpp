// The craft tab's own controller: the gifts of the craft lesson, its panel, the sub-tab it opens on
// and the captions; then the tab on the home scene with the shipped content, where every control
// answers a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/LevelModel.h"
#include "game/management/CraftManager.h"
#include "game/management/GameNotifiManager.h"
#include "game/management/PopupCraftReward.h"
#include "game/management/crafting/CraftTabController.h"
#include "game/management/crafting/DetailCraftUI.h"
#include "game/management/crafting/ItemRecipeUI.h"
#include "game/management/crafting/ListItemRecipeUI.h"
#include "game/management/items/ListItemUIController.h"
#include "game/services/Lang.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"

namespace game::management {
namespace {

using data::testing::HubTestBed;

// Taken from the controller, so the tests follow if the lesson moves to another recipe; the two
// material ids below are written out and must match what that recipe needs.
constexpr int kRecipe = CraftTabController::kTutorialRecipe;
constexpr int kLeather = 604;
constexpr int kEar = 605;

const std::map<std::string, std::string> kShippedContent{};

/// Gives the player `copies` of recipe `id`, as a stage's drop does.
bool GiveRecipe(int id, int copies) {
  game::data::BonusRecipe drop;
  drop.recipeID = id;
  drop.numbRecipe = copies;
  return game::data::GameItemManager::GetInstance()->ClaimRecipe(drop);
}

// What the player holds of the lesson's gifts: the recipe's copies (-1 without a row) and each
// material's count (-1 without a row), with the new marks.
struct Gifts {
  // The defaults describe a player holding nothing, so an empty `{}` in a case table reads as "no
  // gift was given". -1 keeps a missing row apart from a row at 0.
  int recipeCopies = -1;
  int leather = -1;
  int ear = -1;
  bool recipeNew = false;
  int newItems = 0;
  bool operator==(const Gifts&) const = default;
};

// Googletest prints failed comparisons through this operator, which it finds because it stands in
// the same namespace as Gifts; without it a failure would show only raw bytes.
std::ostream& operator<<(std::ostream& out, const Gifts& g) {
  return out << "{recipe " << g.recipeCopies << (g.recipeNew ? " new" : "") << ", 604: " << g.leather
             << ", 605: " << g.ear << ", new items " << g.newItems << "}";
}

// Adds up all rows of the item, since one id may be spread over several. The max turns the -1
// start into 0 at the first match: rows of 2 and 3 give 2, then 5, and a lone row at 0 gives 0
// rather than -1.
int CountOf(const data::PlayerModel& player, int itemID) {
  int count = -1;
  for (const auto& [counter, row] : player.listAllItemsDB)
    if (row->id == itemID) count = std::max(count, 0) + row->numb;
  return count;
}

// Reads the recipe's copies from the player's row, not from the CraftModel count, which the tests
// check separately. The new-item figure is the size of the whole list, so a caller must clear that
// list first for the number to mean the gifts alone.
Gifts Held() {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  const data::PlayerModel& player = *hub->playerData;
  Gifts held;
  if (auto row = player.GetCraftDBModel(kRecipe)) held.recipeCopies = row->craftNumb;
  held.leather = CountOf(player, kLeather);
  held.ear = CountOf(player, kEar);
  const auto& fresh = hub->listNewRecipeID;
  held.recipeNew = std::find(fresh.begin(), fresh.end(), kRecipe) != fresh.end();
  held.newItems = static_cast<int>(hub->listNewItemID.size());
  return held;
}

// Builds the tab by hand under a bare canvas, with no home scene. The members are public because
// the seed lambdas reach them through a CraftTabControllerTest reference, which a test class
// derived from it could not do if they were protected.
class CraftTabControllerTest : public ::testing::Test {
 public:
  explicit CraftTabControllerTest(const std::map<std::string, std::string>& content = kShippedContent)
      : bed_(content) {}

  void SetUp() override {
    services::Lang::getInstance()->setLanguage("English");
    data::GameDataManager::GetInstance();
    CraftManager::GetInstance();
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
    lesson_ = engine::GameObject::Create("TutorialCraft");
    lesson_->transform()->SetParent(canvas->transform(), false);
    // Hidden from the start, so that a later active state can only come from the tab.
    lesson_->SetActive(false);
    engine::GameObject* object = engine::GameObject::Create("CraftTab");
    object->transform()->SetParent(canvas->transform(), false);
    // Deactivated before the component is added, so the enabling hook waits until a test turns the
    // tab on. By then the lesson panel is assigned and the test has set its step, holdings and
    // buttons.
    object->SetActive(false);
    tab_ = object->AddComponent<CraftTabController>();
    tab_->tutorialCraft = lesson_;
    // The lesson's panel stands behind the tab until it shows.
    lesson_->transform()->SetSiblingIndex(0);
  }

  // Looks the player up through the hub on each call rather than keeping a pointer, so it follows
  // whatever the hub holds at that moment.
  data::PlayerModel& player() { return *data::GameDataManager::GetInstance()->playerData; }

  /// The lesson's state: the tutorial step and the "ReadyTutorial" preference.
  void AtLesson(int step, int ready) {
    // Both values gate the gifts: step 4 with ready 1 gives them, while step 3 with ready 1, or
    // step 4 with ready 0, gives nothing.
    player()._playerdata->Tutorial = step;
    engine::PlayerPrefs::SetInt("ReadyTutorial", ready);
  }

  /// Shows the tab (its enabling runs the lesson's hook), then hides it again.
  void Enter(double seconds = 0.0) {
    // With the default of 0 no game time is asked for, which is enough for the gifts but not for
    // the lesson's panel, which needs more than half a second.
    tab_->gameObject()->SetActive(true);
    bed_.host().Advance(seconds);
    // Hiding again matters: activating an object that is already active would not enable it anew,
    // so the next Enter would not run the hook.
    tab_->gameObject()->SetActive(false);
  }

  void OwnMaterial(int itemID, int count) {
    auto item = data::GameDataManager::GetInstance()->GetItemWithId(itemID);
    // A failed ASSERT returns from this helper only; the calling test goes on with the failure
    // recorded.
    ASSERT_NE(nullptr, item);
    player().AddNewItems(*item, count, 1);
    // Drops the marks of the seeded items, so that the new-item count afterwards shows only what
    // the hook added.
    data::GameDataManager::GetInstance()->listNewItemID.clear();
  }

  void OwnRecipe(int copies) {
    // Zero is a valid count here: it leaves the player with a recipe row at 0 copies, a different
    // start from having no row.
    GiveRecipe(kRecipe, copies);
    data::GameDataManager::GetInstance()->listNewRecipeID.clear();
  }

  HubTestBed bed_;
  engine::GameObject* lesson_ = nullptr;
  CraftTabController* tab_ = nullptr;
};

TEST_F(CraftTabControllerTest, TheCraftLessonGivesWhatItCraftsWithOnceAndOnlyAtItsStep) {
  struct Case {
    const char* name;
    int step;
    int ready;
    std::function<void(CraftTabControllerTest&)> seed;
    Gifts after;
  };
  auto nothing = [](CraftTabControllerTest&) {};
  // The last braces of each case follow the field order of Gifts: {1, 5, 2, true, 0} is one recipe
  // copy, five of 604, two of 605, the recipe marked new and no item marked new.
  const std::vector<Case> cases = {
      {"nothing held: one copy, marked new, and two of each material, marked new",
       4,
       1,
       nothing,
       {1, 2, 2, true, 2}},
      {"a recipe row at 0 copies is raised to one, not marked new",
       4,
       1,
       [](CraftTabControllerTest& t) { t.OwnRecipe(0); },
       {1, 2, 2, false, 2}},
      {"copies held are left alone",
       4,
       1,
       [](CraftTabControllerTest& t) { t.OwnRecipe(3); },
       {3, 2, 2, false, 2}},
      {"five of 604 stay five; one of 605 becomes two, not marked new",
       4,
       1,
       [](CraftTabControllerTest& t) {
         // Tells topping up from adding: a hook that simply added two of each would end at 7 and
         // 3, not at the expected 5 and 2.
         t.OwnMaterial(kLeather, 5);
         t.OwnMaterial(kEar, 1);
       },
       {1, 5, 2, true, 0}},
      {"another step gives nothing", 3, 1, nothing, {}},
      {"the lesson not ready gives nothing", 4, 0, nothing, {}},
  };
  // The managers live through the whole loop, so each round first wipes the rows, counts and marks
  // the round before left, then seeds, and only then sets the lesson's state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case from a player holding none of the gifts.
    for (auto it = player().listAllItemsDB.begin(); it != player().listAllItemsDB.end();)
      it = (it->second->id == kLeather || it->second->id == kEar) ? player().listAllItemsDB.erase(it)
                                                                  : std::next(it);
    std::erase_if(player().listCraftModel, [](const auto& row) { return row->craftID == kRecipe; });
    // The recipe's own count is stored apart from the player's row, so erasing the row does not
    // reset it; left over, it would carry one case's copies into the next.
    CraftManager::GetInstance()->GetCraftModelByID(kRecipe)->numbCraft = 0;
    data::GameDataManager::GetInstance()->listNewRecipeID.clear();
    data::GameDataManager::GetInstance()->listNewItemID.clear();
    c.seed(*this);
    AtLesson(c.step, c.ready);

    Enter();
    const Gifts first = Held();
    EXPECT_EQ(first, c.after);
    // Without a row the copies read -1, which the recipe's count, reset to 0 above, would not
    // match, so the comparison is made only when a row exists.
    if (first.recipeCopies >= 0) {
      EXPECT_EQ(CraftManager::GetInstance()->GetCraftModelByID(kRecipe)->numbCraft, first.recipeCopies)
          << "the recipe's count follows its row";
    }
    Enter();
    // Compared with the first entry's result instead of the expected one, so a wrong gift is
    // reported once above and this line fails only when the second entry changes something.
    EXPECT_EQ(Held(), first) << "entering again changes nothing more";
  }
}

TEST_F(CraftTabControllerTest, TheLessonsGiftsAreSavedAndItsRecipeListedAsCraftable) {
  AtLesson(4, 1);
  // Lowered first, so that finding it raised afterwards proves the gifts raised it.
  GameNotifiManager::GetInstance()->changeItemRecipe = false;
  Enter();
  auto recipe = CraftManager::GetInstance()->GetCraftModelByID(kRecipe);
  EXPECT_TRUE(recipe->isHave);
  EXPECT_TRUE(recipe->canCraft) << "two of each material is what the recipe needs";
  EXPECT_TRUE(GameNotifiManager::GetInstance()->changeItemRecipe) << "the recipe list redraws";

  // The host runs on before the database is opened, to let the save reach it. What follows reads
  // stored rows, not the player model in memory.
  bed_.host().Step(2);
  auto db = bed_.OpenDatabase();
  int copies = -1;
  for (const auto& row : db->Table<data::CraftDBModel>().ToList())
    if (row.craftID == kRecipe) copies = row.craftNumb;
  EXPECT_EQ(copies, 1);
  // Sums by id, so a material split over rows still counts as one figure. A material that was
  // never saved has no key, which fails the comparison just as a wrong count does.
  std::map<int, int> materials;
  for (const auto& row : db->Table<data::ItemsDBModel>().ToList())
    if (row.id == kLeather || row.id == kEar) materials[row.id] += row.numb;
  EXPECT_EQ(materials, (std::map<int, int>{{kLeather, 2}, {kEar, 2}}));
}

TEST_F(CraftTabControllerTest, TheLessonsPanelShowsInFrontHalfASecondLater) {
  AtLesson(4, 1);
  tab_->gameObject()->SetActive(true);
  // The two waits stand on either side of the half second: 0.4 s is too early, and 0.4 + 0.2 = 0.6
  // s is past it.
  bed_.host().Advance(0.4);
  EXPECT_FALSE(lesson_->activeSelf());
  bed_.host().Advance(0.2);
  EXPECT_TRUE(lesson_->activeSelf());
  // The last sibling is drawn over the others. SetUp put the panel at index 0, so being last shows
  // that it was moved as well as activated.
  EXPECT_EQ(lesson_->transform()->GetSiblingIndex(),
            static_cast<int>(lesson_->transform()->parent()->childCount()) - 1);

  // Not at the lesson: the panel stays hidden.
  tab_->gameObject()->SetActive(false);
  // Hidden by hand, since the first half left it showing and the final check would otherwise see
  // that old state.
  lesson_->SetActive(false);
  AtLesson(9, 0);
  tab_->gameObject()->SetActive(true);
  bed_.host().Advance(1.0);
  EXPECT_FALSE(lesson_->activeSelf());
}

TEST_F(CraftTabControllerTest, EnablingPressesTheRecipeSubTabATenthOfASecondLaterUnlessLeftFirst) {
  engine::ui::Button* recipes =
      engine::ui::UIFactory::CreateButton("TabRecipe", tab_->transform(), "", {0, 0}, {100, 100});
  // Counts calls, not just whether one came, so a second press from the same enabling would show
  // up as 2.
  int presses = 0;
  recipes->onClick.AddListener([&presses] { ++presses; });
  // Assigned while the tab is still inactive, because enabling it is what starts the delayed
  // press.
  tab_->btnRecipe = recipes;
  auto* caption = engine::ui::UIFactory::CreateText("Text", tab_->transform(), "", 20, {}, {100, 40});
  auto* materialCaption =
      engine::ui::UIFactory::CreateText("Text2", tab_->transform(), "", 20, {}, {100, 40});
  tab_->lblRecipe.emplace_back(caption);
  tab_->lblMaterial.emplace_back(materialCaption);

  // The captions are checked before any time passes: they are filled in by the enabling itself,
  // not along with the delayed press.
  tab_->gameObject()->SetActive(true);
  EXPECT_EQ(caption->text, services::Lang::getInstance()->getString("recipe"));
  EXPECT_EQ(materialCaption->text, services::Lang::getInstance()->getString("material"));
  // At 0.05 s the press is still pending; the next step brings the time to 0.15 s, past the tenth
  // of a second.
  bed_.host().Advance(0.05);
  EXPECT_EQ(presses, 0);
  bed_.host().Advance(0.1);
  EXPECT_EQ(presses, 1);

  // Left before the tenth of a second is up: no press.
  tab_->gameObject()->SetActive(false);
  tab_->gameObject()->SetActive(true);
  bed_.host().Advance(0.05);
  tab_->gameObject()->SetActive(false);
  // Waits well past the delay with the tab hidden. The count stays at 1, so leaving cancels the
  // pending press and does not merely put it off.
  bed_.host().Advance(0.5);
  EXPECT_EQ(presses, 1);
}

TEST_F(CraftTabControllerTest, TheKindChoiceIsKeptAndShowListrecipeLetsEachRecipeDecide) {
  tab_->SelectTabArmor();
  EXPECT_EQ(tab_->curTabType, data::ItemType::Armor);
  tab_->SelectTabMaterial();
  EXPECT_EQ(tab_->curTabType, data::ItemType::Material);
  tab_->SelectTabArtifact();
  EXPECT_EQ(tab_->curTabType, data::ItemType::Artifact);
  // Weapon comes last so that it is seen replacing Artifact; checked first, it could pass on a
  // starting value alone.
  tab_->SelectTabWeapon();
  EXPECT_EQ(tab_->curTabType, data::ItemType::Weapon);

  // A negative count leaves the cell without any recipe, which is a different case from a recipe
  // with 0 copies.
  auto cell = [&](const char* name, int copies) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* recipe = object->AddComponent<ItemRecipeUI>();
    if (copies >= 0) {
      recipe->curRecipe = std::make_shared<data::CraftModel>();
      recipe->curRecipe->numbCraft = copies;
    }
    return object;
  };
  engine::GameObject* held = cell("Held", 2);
  engine::GameObject* none = cell("NoCopies", 0);
  engine::GameObject* empty = cell("Empty", -1);
  // With true, each cell goes by its own recipe: 2 copies stay shown, while 0 copies and no recipe
  // at all are both hidden.
  tab_->ShowListrecipe({held, none, empty}, true);
  EXPECT_TRUE(held->activeSelf());
  EXPECT_FALSE(none->activeSelf());
  EXPECT_FALSE(empty->activeSelf());
  // With false the cell is hidden even though its recipe has copies.
  tab_->ShowListrecipe({held}, false);
  EXPECT_FALSE(held->activeSelf());
}

// Content without the lesson's recipe and without material 604: the hook gives what there is.
class CraftTabLessonContentTest : public CraftTabControllerTest {
 protected:
  // Content() has to be static, as it runs to produce the base class's argument, before any part
  // of this object has been constructed.
  CraftTabLessonContentTest() : CraftTabControllerTest(Content()) {}
  static std::map<std::string, std::string> Content() {
    // Starts from the fixture tables and replaces only two of them, so everything else the hub
    // loads is still there.
    auto content = data::testing::FixtureContent();
    content["game_craft_weapon_recipe"] = R"({"listCraftModel": []})";
    content["GameItemsMaterial"] = R"({"listItemModel": [
      {"itemID": 605, "name": "Goblin Ear", "itemType": 4, "characterType": 4}]})";
    return content;
  }
};

TEST_F(CraftTabLessonContentTest, GiftsTheContentLacksAreSkippedAndTheOthersStillGiven) {
  AtLesson(4, 1);
  Enter(0.6);
  // No recipe row and no row for 604, but two of 605 and therefore a single item marked new: one
  // missing gift does not stop the ones after it.
  EXPECT_EQ(Held(), (Gifts{-1, -1, 2, false, 1}));
  EXPECT_TRUE(lesson_->activeSelf()) << "the lesson still shows";
}

// The craft tab on the home scene with the shipped content, for a player holding the short bow recipe
// (archers; two leather strips and two goblin ears, one ear short), a knight's sword recipe and a
// material recipe.
class CraftTabHomeTest : public ::testing::Test {
 protected:
  CraftTabHomeTest() : bed_(kShippedContent) {}

  void SetUp() override { stonewatch::test::PrepareHome(host()); }

  engine::TestHost& host() { return bed_.host(); }

  static constexpr const char* kTab = "/Canvas/Panels/CraftTab";
  static std::string Recipes() { return std::string(kTab) + "/ContentRecipe"; }
  static std::string Panel() { return Recipes() + "/DetailCraft"; }

  /// A fresh home scene on the craft tab; with `pick`, the bow recipe pressed into the crafting panel.
  engine::GameObject* OpenCraft(bool pick) {
    // Can be called repeatedly within one test, as the control sweeps do through their opener, so
    // each step either runs once or sets a fixed value. A null result means that the scene or one
    // of the presses failed.
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    data::PlayerModel& model = *hub->playerData;
    data::GameItemManager* items = data::GameItemManager::GetInstance();
    if (model.listMainHeroesDB.empty()) items->UnlockMainHero(1);
    // The bow recipe's row marks the grants as done; without this check each opening would pile up
    // more copies and materials.
    if (!model.GetCraftDBModel(kRecipe)) {
      // Two copies put the bow ahead of the other recipes in the list, and leave one over after a
      // craft.
      GiveRecipe(kRecipe, 2);
      GiveRecipe(kKnightSword, 1);
      GiveRecipe(kMaterialRecipe, 1);
      model.AddNewItems(*hub->GetItemWithId(kLeather), 2, 1);
      model.AddNewItems(*hub->GetItemWithId(kEar), 1, 1);
    }
    // Each opening from the same holdings, whatever a press of the last one bought.
    for (const auto& [counter, row] : model.listAllItemsDB) {
      if (row->id != kLeather && row->id != kEar) continue;
      // Set on the row and on the item model linked to it, since each carries its own count and a
      // screen reading the other one would show the old figure.
      row->numb = row->id == kLeather ? 2 : 1;
      if (row->_itemModel) row->_itemModel->numb = row->numb;
    }
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    // Fixed at every opening, so prices can be checked as exact figures: a fill costing 5 must
    // leave 495 diamonds.
    model._playerdata->money = 5000;
    model._playerdata->diamond = 500;
    if (!host().Click("/Canvas/Tabbar/Buttons/Tab1")) return nullptr;
    // Long enough for the tab's delayed press of its recipe sub-tab, a tenth of a second after
    // enabling, to have happened.
    host().Advance(0.8);
    if (pick) {
      if (!host().Click(Recipes() + "/ListRecipe/Content/Recipe" + std::to_string(kRecipe))) return nullptr;
      host().Advance(0.2);
    }
    return host().Find(kTab);
  }

  // The sweep below names this recipe's cell by number, as "/Recipe3", so the two must change
  // together.
  static constexpr int kKnightSword = 3;
  static constexpr int kMaterialRecipe = 616;
  HubTestBed bed_;
};

TEST_F(CraftTabHomeTest, TheTabOpensOnTheRecipesWithTheHeldOnesListedAndComesBackToThem) {
  ASSERT_NE(nullptr, OpenCraft(false));
  EXPECT_TRUE(host().Get(Recipes())->activeSelf());
  EXPECT_FALSE(host().Get(std::string(kTab) + "/ContentMaterial")->activeSelf());
  EXPECT_EQ(host().TextOf(std::string(kTab) + "/TabRecipe/Text"), "Recipe");
  EXPECT_EQ(host().TextOf(std::string(kTab) + "/TabMaterial/Text"), "Material");
  auto* list = host().Get(Recipes() + "/ListRecipe")->GetComponent<ListItemRecipeUI>();
  std::vector<int> shown;
  // Inactive cells are skipped, so the list holds only what the player sees, in display order. The
  // bow leads with 2 copies; the other two tie at 1 and keep the order of their tables.
  for (const auto& cell : list->listItemRecipeUI)
    if (cell && cell->gameObject()->activeSelf()) shown.push_back(cell->GetCurRecipe()->craftId);
  // None can be crafted yet; the most copies first, then the tables' order.
  EXPECT_EQ(shown, (std::vector<int>{kRecipe, kKnightSword, kMaterialRecipe}));

  // The material sub-tab is opened before leaving, so the return has something to reset; leaving
  // from the recipes would prove nothing.
  ASSERT_TRUE(host().Click(std::string(kTab) + "/TabMaterial"));
  host().Advance(0.5);
  EXPECT_TRUE(host().Get(std::string(kTab) + "/ContentMaterial")->activeSelf());
  EXPECT_FALSE(host().Get(Recipes())->activeSelf());
  // Away to the fight tab and back: the recipes again.
  ASSERT_TRUE(host().Click("/Canvas/Tabbar/Buttons/Tab2"));
  host().Advance(0.8);
  ASSERT_TRUE(host().Click("/Canvas/Tabbar/Buttons/Tab1"));
  host().Advance(0.8);
  EXPECT_TRUE(host().Get(Recipes())->activeSelf());
  EXPECT_FALSE(host().Get(std::string(kTab) + "/ContentMaterial")->activeSelf());
}

TEST_F(CraftTabHomeTest, ACellPressedShowsItsRecipeInThePanelAndTheFillBuysTheMissingEar) {
  ASSERT_NE(nullptr, OpenCraft(true));
  auto* panel = host().Get(Panel())->GetComponent<DetailCraftUI>();
  ASSERT_NE(nullptr, panel->curRecipe);
  EXPECT_EQ(panel->curRecipe->craftId, kRecipe);
  // The text is held over needed: both leather strips are there, but only one of the two ears, and
  // the fill is priced for that one ear.
  EXPECT_EQ(host().TextOf(Panel() + "/ListMaterialCraft/Material1/TextNumb"), "2/2");
  EXPECT_EQ(host().TextOf(Panel() + "/ListMaterialCraft/Material2/TextNumb"), "1/2");
  EXPECT_EQ(host().TextOf(Panel() + "/ButtonFillMaterial/TextFillGems"), "5");

  ASSERT_TRUE(host().Click(Panel() + "/ButtonFillMaterial"));
  host().Advance(0.2);
  EXPECT_EQ(host().TextOf(Panel() + "/ListMaterialCraft/Material2/TextNumb"), "2/2");
  // Read through PlayerManager, although the opening set the amount on the hub's player data; the
  // purchase has to show there too: 500 - 5 = 495.
  EXPECT_EQ(data::PlayerManager::GetInstance()->_playerdata->diamond, 495);
  // The materials sub-tab shows the ears bought.
  ASSERT_TRUE(host().Click(std::string(kTab) + "/TabMaterial"));
  host().Advance(0.5);
  auto* materials =
      host().Get(std::string(kTab) + "/ContentMaterial/ListMaterial")->GetComponent<ListItemUIController>();
  // Adds up over the cells, so the result is the same whether the bought ear joined the old stack
  // or got a cell of its own: 1 + 1 = 2.
  int ears = 0;
  for (const auto& item : materials->GetListItem())
    if (item->itemID == kEar) ears += item->numb;
  EXPECT_EQ(ears, 2);
}

TEST_F(CraftTabHomeTest, ACraftHoldsInputShowsTheRewardAtFourSecondsAndClearsThePanelAtSix) {
  ASSERT_NE(nullptr, OpenCraft(true));
  // The opening leaves the player one ear short, so the craft can go through only after this fill.
  ASSERT_TRUE(host().Click(Panel() + "/ButtonFillMaterial"));
  host().Advance(0.2);
  ASSERT_TRUE(host().Click(Panel() + "/ButtonCraft"));  // the press, and one frame
  // Searches inactive children too, so a popup that exists but is hidden is found and then judged
  // by its active state. No popup controller, or no such popup, counts as not shown.
  auto reward = [] {
    shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
    auto* popup = popups ? popups->GetComponentInChildren<PopupCraftReward>(true) : nullptr;
    return popup && popup->gameObject()->activeInHierarchy();
  };
  // The waits add up to 0.5, 3.85, 4.05, 5.85 and 6.05 s, plus the frame of the press, so the
  // reward at 4 s and the release at 6 s each have a check just before and just after.
  host().Advance(0.5);
  EXPECT_TRUE(host().Get(Panel() + "/BgLockAction")->activeSelf()) << "input is held during the animation";
  EXPECT_FALSE(host().Click(Recipes() + "/ButtonArmor")) << "the lock takes the press";
  host().Advance(3.35);  // 3.9 s after the press
  EXPECT_FALSE(reward());
  host().Advance(0.2);
  EXPECT_TRUE(reward()) << "the reward popup at 4 s";
  host().Advance(1.8);  // 5.9 s
  EXPECT_TRUE(host().Get(Panel() + "/BgLockAction")->activeSelf());
  host().Advance(0.2);
  EXPECT_FALSE(host().Get(Panel() + "/BgLockAction")->activeSelf()) << "input back at 6 s";
  EXPECT_EQ(nullptr, host().Get(Panel())->GetComponent<DetailCraftUI>()->curRecipe) << "the panel is cleared";
  // The craft used up one of the two copies given at the opening.
  EXPECT_EQ(CraftManager::GetInstance()->GetCraftModelByID(kRecipe)->numbCraft, 1);
}

TEST_F(CraftTabHomeTest, ACraftLeftDuringItsAnimationLeavesTheTabClearedAndUnlockedOnReturn) {
  ASSERT_NE(nullptr, OpenCraft(true));
  ASSERT_TRUE(host().Click(Panel() + "/ButtonFillMaterial"));
  host().Advance(0.2);
  ASSERT_TRUE(host().Click(Panel() + "/ButtonCraft"));
  // Leaves two seconds in, before the reward at 4 s and the clearing at 6 s, so neither has
  // happened yet.
  host().Advance(2.0);
  // The tab bar stands outside the lock: the player leaves for the fight tab and comes back.
  ASSERT_TRUE(host().Click("/Canvas/Tabbar/Buttons/Tab2"));
  // Stays away past the end of the whole six-second sequence, so the checks on return show what
  // the tab does without having been open for it.
  host().Advance(8.0);
  ASSERT_TRUE(host().Click("/Canvas/Tabbar/Buttons/Tab1"));
  host().Advance(0.8);
  EXPECT_FALSE(host().Get(Panel() + "/BgLockAction")->activeSelf());
  EXPECT_EQ(nullptr, host().Get(Panel())->GetComponent<DetailCraftUI>()->curRecipe);
  EXPECT_FALSE(host().Get(Panel() + "/ButtonCraft")->activeSelf());
  // The bow was granted at the press; the tab answers again.
  EXPECT_NE(nullptr, data::GameDataManager::GetInstance()->playerData->GetItemModelWithID(10));
  // The cell is still listed because one of the two copies is left after the craft.
  ASSERT_TRUE(host().Click(Recipes() + "/ListRecipe/Content/Recipe" + std::to_string(kRecipe)));
  host().Advance(0.2);
  ASSERT_NE(nullptr, host().Get(Panel())->GetComponent<DetailCraftUI>()->curRecipe);
  EXPECT_TRUE(host().Get(Panel() + "/ButtonCraft")->activeSelf());
}

TEST_F(CraftTabHomeTest, EveryControlOfTheRecipeSubTabAnswersAPress) {
  // Names the controls whose press rightly changes nothing on screen, so the sweep does not take
  // their silence for a dead control.
  auto shownAlready = [this](const std::string& path) {
    // The sub-tab and class shown, and the cell of the recipe the panel shows, show what they show.
    if (path.ends_with("/TabRecipe") || path.ends_with("/ButtonAll")) return true;
    return path.ends_with("/Recipe" + std::to_string(kRecipe));
  };
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"recipe sub-tab", [this] { return OpenCraft(true); }, 1.5, shownAlready});
  // Guards against a sweep that passes because it found too little: each of these must be among
  // the pressed paths. Only the end of the path is compared, so where a control sits in the panel
  // does not matter.
  for (const char* control :
       {"/TabMaterial", "/ButtonWeapon", "/ButtonArmor", "/ButtonArtifact", "/ButtonMaterial",
        "/ButtonKnight", "/ButtonArcher", "/ButtonMage", "/ButtonCraft", "/ButtonFillMaterial",
        "/ButtonDetail", "/Material1", "/Recipe3"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

TEST_F(CraftTabHomeTest, EveryControlOfTheMaterialSubTabAnswersAPress) {
  // The return type is spelled out because the lambda returns both nullptr and a GameObject
  // pointer, from which the compiler could not deduce one type.
  auto open = [this]() -> engine::GameObject* {
    if (!OpenCraft(false)) return nullptr;
    if (!host().Click(std::string(kTab) + "/TabMaterial")) return nullptr;
    host().Advance(0.5);
    return host().Find(kTab);
  };
  auto shownAlready = [](const std::string& path) { return path.ends_with("/TabMaterial"); };
  const auto pressed = stonewatch::test::SweepControls(host(), {"material sub-tab", open, 1.5, shownAlready});
  // Looks for a path below the list instead of a fixed cell name, as the cells depend on what the
  // player holds; one pressed cell is enough.
  EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(), [](const std::string& path) {
    return path.find("/ListMaterial/") != std::string::npos;
  })) << "no material cell was pressed";
}

}  // namespace
}  // namespace game::management

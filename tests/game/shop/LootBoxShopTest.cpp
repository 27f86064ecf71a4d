// The shop's loot-box section and the scene host's loot-box popup over a new player's game: the prices
// of one, two and ten openings, the questions and alerts of a purchase, the free daily boxes with their
// cool-downs and counts, the opening's timing with every result granted, and the tutorial's opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/campaign/tutorials/HostLessonScreens.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/TimeText.h"
#include "game/shell/popups/DetailPanels.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "game/shop/ItemBonusUI.h"
#include "game/shop/LootBoxFreeUI.h"
#include "game/shop/LootBoxItemUI.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/LootBoxShopScreens.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/ShopLootBoxController.h"
#include "game/shop/ShopTestSupport.h"
#include "game/shop/TreaSureModel.h"

namespace game::shop {
namespace {

using Price = LootBoxItemUI::Price;
using engine::GameObject;

// Cell names are appended to this path directly, which is why it ends in a slash.
constexpr const char* kSection = "/Canvas/LootBoxes/Cells/";
constexpr const char* kPopup = "/GamePopupController/PopupLootBoxInfo";
const std::string kPanel = std::string(kPopup) + "/LootBoxInfo";
constexpr const char* kYes = "MainController/PopupConfirm/Panel/ButtonYes";
constexpr const char* kConfirmText = "MainController/PopupConfirm/Panel/TextContent";
// The shipped boxes the shop's first two cells sell: coins, and gems.
constexpr int kCoinCell = 0;
constexpr int kGemCell = 1;

// 24 * 365 * 56 is 490,560 hours after the clock's epoch, so taking some hundred seconds off for a
// cool-down stays far above zero.
const engine::Clock::TimePoint kNow = engine::Clock::TimePoint{} + std::chrono::hours(24 * 365 * 56);

// The currency is decided by the gem price: with x1Gem above 0 the box is paid in gems, even
// though the cases set coin prices as well. The count then picks the amount. Two boxes cost 45,
// the price of ten, and not twice 5.
TEST(LootBoxPriceTest, OneOpeningHasItsOwnPriceAndEveryOtherCountTheMultiplePrice) {
  struct Case {
    const char* name;
    int x1Coin, x1Gem, x10Coin, x10Gem;
    int numb;
    // The first part tells whether the price is in gems, the second is the amount: {true, 45} is
    // 45 gems and {false, 1000} is 1,000 coins.
    Price price;
  };
  const Case cases[] = {
      {"gems above 0: one box in gems", 1000, 5, 9000, 45, 1, {true, 5}},
      {"two boxes cost the ten-opening price", 1000, 5, 9000, 45, 2, {true, 45}},
      {"ten boxes", 1000, 5, 9000, 45, 10, {true, 45}},
      {"no gem price: one box in coins", 1000, 0, 9000, 0, 1, {false, 1000}},
      {"no gem price: two boxes in coins", 1000, 0, 9000, 0, 2, {false, 9000}},
      {"no gem price: ten boxes in coins", 1000, 0, 9000, 0, 10, {false, 9000}},
      {"a prize box costs nothing", 0, 0, 0, 0, 1, {false, 0}},
      {"a prize box costs nothing for ten", 0, 0, 0, 0, 10, {false, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TreaSureModel box;
    box.x1Coin = c.x1Coin;
    box.x1Gem = c.x1Gem;
    box.x10Coin = c.x10Coin;
    box.x10Gem = c.x10Gem;
    EXPECT_EQ(LootBoxItemUI::PriceOf(box, c.numb), c.price);
  }
  // A newly made model holds no gems, so a price of a single gem is already too much.
  data::PlayerDataModel broke;
  EXPECT_TRUE(LootBoxItemUI::CanPay(broke, {false, 0})) << "a price of 0 passes with any balance";
  EXPECT_FALSE(LootBoxItemUI::CanPay(broke, {true, 1}));
}

// The app-wide controller and the scene's popup host over a new player's game, the loot-box section
// on a canvas of its own, the clock fixed. Every shipped box gives one raid ticket per opening, so each
// result granted shows in the player's tickets.
class LootBoxShopTest : public ::testing::Test {
 public:
  void SetUp() override {
    // Fixed before anything else is built, so that no object sees the real time.
    engine::Clock::SetFixed(kNow);
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    engine::Instantiate(shell::ScenePopupTemplates::kPopupCanvasTemplate);
    // The prefab manager's item lookups are answered by the test bed's hub.
    data::GamePrefabsManager::findItemWithId = [this](int id) { return shop_.bed.hub->GetItemWithId(id); };
    // Whatever tier a roll draws, it gives one raid ticket.
    for (const auto& box : LootBoxManager::GetInstance()->GetListLootBoxes().listTreaSureModel) {
      // With the item lists empty, the tier's raid tickets are all a roll can give. The manager
      // shares these box objects with its callers, so the change holds for the cells and the popup
      // too.
      box->listItemsNormal.clear();
      box->listItemsMedium.clear();
      box->listItemsHard.clear();
      box->listItemsSuperHard.clear();
      box->raidTicketNormal = box->raidTicketMedium = box->raidTicketHard = box->raidTicketSuperHard = 1;
    }
    // The full daily allowance, five coin boxes and one gem box, with no earlier opening noted:
    // both free boxes are ready from the start.
    Player().coinLootBox = 5;
    Player().gemLootBox = 1;
    Player().timeCoinLootBoxOpen.clear();
    Player().timeGemLootBoxOpen.clear();
    Player().raidTicket = 0;
    // The scene's popup host takes its place as it starts.
    Host().Step();
  }
  // The fixed clock is shared by the whole process, so leaving it set would carry kNow into later
  // tests.
  void TearDown() override { engine::Clock::Reset(); }

  /// Builds the section and lets it start.
  ShopLootBoxController* ShowSection() {
    // The canvas name is part of kSection, so the two have to be changed together.
    GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
    ShopLootBoxController* section = LootBoxShopScreens::BuildLootBoxSection(canvas->transform(), 980);
    // The section hands the boxes to its cells as it starts, so the cells are ready to look at
    // only after this frame.
    Host().Step();
    return section;
  }
  LootBoxItemUI* Cell(ShopLootBoxController* section, int index) {
    return section->listLootboxItemUI[static_cast<size_t>(index)].Get();
  }
  std::string CellPath(int index) const { return kSection + std::string("LootBox") + std::to_string(index); }
  // Null while the host holds no loot-box popup; the callers below use it after one was shown.
  PopupLootBoxInfo* Popup() {
    GameObject* popup = shell::GamePopupController::GetInstance()->popupLootBoxInfo.Get();
    return popup ? popup->GetComponentInChildren<PopupLootBoxInfo>(true) : nullptr;
  }
  /// Results shown, in order.
  std::vector<std::string> Listed() {
    // Each entry is the name and the number as the cell shows them, for example "Raid Ticket X1".
    // Received items come first, then the bonus items.
    std::vector<std::string> listed;
    for (const auto* cells : {&Popup()->listItemRevice, &Popup()->listItemBonus}) {
      for (const auto& cell : *cells) {
        // Cells are in the lists before their result is revealed, so the active ones alone count
        // as shown. The timing test relies on this.
        if (cell->gameObject()->activeInHierarchy())
          listed.push_back(cell->lblName->text + " " + cell->lblNumb->text);
      }
    }
    return listed;
  }
  // The frame limit turns an opening that never ends into a failure instead of a hang. ASSERT_TRUE
  // leaves just this helper, so it has to return void, and the calling test goes on after such a
  // failure.
  void PlayToTheEnd() {
    for (int frame = 0; frame < 1200 && !Shows(kPanel + "/ButtonClose"); ++frame) Host().Step();
    ASSERT_TRUE(Shows(kPanel + "/ButtonClose")) << "the opening did not end";
  }
  /// Lets the host's lock after an opening pass.
  void PassLock() { Host().Advance(shell::GamePopupController::kOpenLock + 0.1); }
  // True when the object exists and it and all its parents are active. A missing object counts as
  // not shown, so a negative check also passes for a path that leads nowhere; keep the paths in
  // step with the screens.
  bool Shows(const std::string& path) {
    GameObject* object = Host().Find(path);
    return object && object->activeInHierarchy();
  }
  // An unset reference counts as not shown, so a popup that was never made can be asked about as
  // well.
  bool Shown(const engine::ObjectRef<GameObject>& popup) { return popup && popup->activeInHierarchy(); }
  // Reads the player from a database opened for the purpose, after one more frame, so the result
  // is what was written and not what the running game holds in memory.
  data::PlayerDataModel Saved() {
    Host().Step();
    return shop_.bed.bed.OpenDatabase()->Table<data::PlayerDataModel>().ToList().front();
  }
  // The daily quest's progress for opening chests of this kind. It goes on growing from case to
  // case, so the tests compare it with a value taken just before.
  int ChestQuest(TreaSureModel::TreasureType kind) {
    return data::PlayerManager::GetInstance()->GetCurrentChestQuest(campaign::QuestSequenceType::Daily,
                                                                    static_cast<int>(kind));
  }
  // Returns the manager's own object: a change made through it reaches every user of that box.
  // Tests that need a different price without touching the shop's box copy it first.
  std::shared_ptr<TreaSureModel> Box(int id) {
    return LootBoxManager::GetInstance()->GetTreaSureModelWithID(id);
  }
  data::PlayerDataModel& Player() { return shop_.player(); }
  engine::TestHost& Host() { return shop_.host(); }

  // The templates are registered before the app-wide controller is made, which takes the item-detail
  // popup only when it is registered.
  struct Templates {
    Templates() {
      data::PlaceholderArt::RegisterTemplates();
      shell::ScenePopupTemplates::Register();
      campaign::HostLessonScreens::Register();
      shell::RegisterPopupItemDetail();
      LootBoxShopScreens::Register();
    }
  } templates_;
  // Must stay declared below templates_. Members are constructed in the order of their
  // declaration, and the templates have to be registered before the controller is made.
  testing::ShopBed shop_;
};

TEST_F(LootBoxShopTest, TheSectionGivesTheBoxesToItsCellsInOrderAndHidesTheRest) {
  auto& boxes = LootBoxManager::GetInstance()->listLootBoxes.listTreaSureModel;
  // Cut down before the section is shown, because the cells receive their boxes when it starts.
  // With three boxes left, cells 0 to 2 are filled and the others hide themselves.
  boxes.resize(3);
  ShopLootBoxController* section = ShowSection();
  for (int i = 0; i < LootBoxShopScreens::kShopCells; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Cell(section, i)->gameObject()->activeSelf(), i < 3);
    if (i < 3) {
      // Compares the pointers, so a cell must hold the manager's own box and not a copy with equal
      // values.
      EXPECT_EQ(Cell(section, i)->GetCurrentTreasureModel(), boxes[static_cast<size_t>(i)]);
    }
  }
}

TEST_F(LootBoxShopTest, ACellShowsItsPricesInTheCurrencyTheyArePaidIn) {
  ShowSection();
  struct Case {
    int cell;
    const char* name;
    bool gems;
    const char* one;
    const char* ten;
  };
  const Case cases[] = {
      {0, "Wooden Chest", false, "5,000", "45,000"},
      {1, "Silver Chest", true, "60", "540"},
      {4, "Diamond Chest", true, "600", "5,400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string cell = CellPath(c.cell);
    EXPECT_EQ(Host().TextOf(cell + "/TextName"), c.name);
    EXPECT_EQ(Host().TextOf(cell + "/ButtonOpenX1/TextCaption"), "Open x1");
    EXPECT_EQ(Host().TextOf(cell + "/ButtonOpenX10/TextCaption"), "Open x10");
    // Each button carries a coin group and a gem group and shows the one its price is in. Checking
    // the other as hidden catches a button that shows both.
    const std::string shown = c.gems ? "/Gems" : "/Coins";
    const std::string hidden = c.gems ? "/Coins" : "/Gems";
    for (const char* button : {"/ButtonOpenX1", "/ButtonOpenX10"}) {
      EXPECT_TRUE(Shows(cell + button + shown));
      EXPECT_FALSE(Shows(cell + button + hidden));
    }
    EXPECT_EQ(Host().TextOf(cell + "/ButtonOpenX1" + shown + "/Text"), c.one);
    EXPECT_EQ(Host().TextOf(cell + "/ButtonOpenX10" + shown + "/Text"), c.ten);
  }
}

TEST_F(LootBoxShopTest, BuyingAsksForGemsTakesThePriceOnceAndGrantsEveryBox) {
  struct Case {
    const char* name;
    int cell;
    const char* button;
    int money, diamond;
    const char* question;  // null: no question
    bool noCoins, noGems;  // the alert shown instead
    int moneyAfter, diamondAfter, opened;
  };
  // The refused cases stop one short of the price: 4,999 of 5,000 coins and 539 of 540 gems. The
  // other currency is in supply, with 500 gems or 90,000 coins, and must stay untouched, so a
  // shortage is never made up from it.
  const Case cases[] = {
      {"one coin box", kCoinCell, "ButtonOpenX1", 6000, 0, nullptr, false, false, 1000, 0, 1},
      {"ten coin boxes", kCoinCell, "ButtonOpenX10", 50000, 0, nullptr, false, false, 5000, 0, 10},
      {"coins short", kCoinCell, "ButtonOpenX1", 4999, 500, nullptr, true, false, 4999, 500, 0},
      {"one gem box", kGemCell, "ButtonOpenX1", 0, 100, "Open 1 x Silver Chest for 60 gems?", false, false, 0,
       40, 1},
      {"ten gem boxes", kGemCell, "ButtonOpenX10", 0, 600, "Open 10 x Silver Chest for 540 gems?", false,
       false, 0, 60, 10},
      {"gems short", kGemCell, "ButtonOpenX10", 90000, 539, nullptr, false, true, 90000, 539, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().money = c.money;
    Player().diamond = c.diamond;
    Player().raidTicket = 0;
    // The starting balance is saved here because a refused purchase writes nothing, and the checks
    // on the file further down need these values in it.
    data::PlayerManager::GetInstance()->SavePlayerData();
    shop_.analytics->events.clear();
    // The shipped box ids are one above the cell index: cell 0 sells box 1 and cell 1 sells box 2.
    // The event names below use the same sum.
    const int quest = ChestQuest(Box(c.cell + 1)->treasureType);
    ShopLootBoxController* section = ShowSection();
    ASSERT_TRUE(Host().Click(CellPath(c.cell) + "/" + c.button));
    EXPECT_EQ(Shown(shop_.app().popupNoMoney), c.noCoins);
    EXPECT_EQ(Shown(shop_.app().popupNoGem), c.noGems);
    const int numb = std::string(c.button) == "ButtonOpenX1" ? 1 : 10;
    if (c.noCoins || c.noGems) {
      const std::string region = c.noGems ? "2" : "1";
      // A refusal is logged with the count asked for and a region of "2" for gems or "1" for
      // coins. Ten Silver Chests without the gems give "open_treasure_2_fail" with numb "10" and
      // region "2".
      const platform::AnalyticsDouble::Event failed{
          "open_treasure_" + std::to_string(c.cell + 1) + "_fail",
          {{"free", "0"}, {"numb", std::to_string(numb)}, {"region", region}}};
      // Searched for instead of compared with the whole list, since other events may be logged
      // along the way.
      EXPECT_NE(std::find(shop_.analytics->events.begin(), shop_.analytics->events.end(), failed),
                shop_.analytics->events.end());
      EXPECT_FALSE(Shown(shell::GamePopupController::GetInstance()->popupLootBoxInfo));
    }
    if (c.question) {
      EXPECT_EQ(Host().TextOf(kConfirmText), c.question);
      EXPECT_EQ(Host().TextOf(std::string(kYes) + "/Text"), "Open");
      EXPECT_EQ(Player().diamond, c.diamond) << "nothing is taken before the answer";
      ASSERT_TRUE(Host().Click(kYes));
    } else {
      // Coins are spent without asking, and a refused purchase shows its alert in place of the
      // question.
      EXPECT_FALSE(Shown(shop_.app().popupConfirm));
    }
    EXPECT_EQ(Player().money, c.moneyAfter);
    EXPECT_EQ(Player().diamond, c.diamondAfter);
    EXPECT_EQ(Player().raidTicket, c.opened) << "every box is granted when the opening starts";
    // Read while the opening is still playing, so price and prizes have to be in the file before
    // the animation is over.
    const data::PlayerDataModel saved = Saved();
    EXPECT_EQ(saved.money, c.moneyAfter);
    EXPECT_EQ(saved.diamond, c.diamondAfter);
    EXPECT_EQ(saved.raidTicket, c.opened);
    // The quest counts boxes and not purchases: one purchase of ten moves it on by 10.
    EXPECT_EQ(ChestQuest(Box(c.cell + 1)->treasureType), quest + c.opened);
    if (c.opened > 0) {
      PlayToTheEnd();
      EXPECT_FALSE(Shown(shop_.app().popupConfirm));
      // Every box has a line of its own, so ten boxes give ten times "Raid Ticket X1" and not one
      // "X10".
      EXPECT_EQ(Listed(), std::vector<std::string>(static_cast<size_t>(c.opened), "Raid Ticket X1"));
      ASSERT_TRUE(Host().Click(kPanel + "/ButtonClose"));
    }
    // Back to a bare screen for the next case.
    shop_.app().popupNoMoney->SetActive(false);
    shop_.app().popupNoGem->SetActive(false);
    // The next case builds a canvas of the same name, so this one must be out of the way before
    // its paths are looked up again.
    section->transform()->parent()->gameObject()->SetActive(false);
    engine::Destroy(section->transform()->parent()->gameObject());
    // Without this wait the host would still be locked from this case's popup and refuse the next
    // one.
    PassLock();
  }
}

TEST_F(LootBoxShopTest, TheBalanceIsCheckedAgainOnYes) {
  // Enough for the price of 60 when the question is asked, so the refusal can come only from the
  // check made on Yes.
  Player().diamond = 100;
  ShowSection();
  ASSERT_TRUE(Host().Click(CellPath(kGemCell) + "/ButtonOpenX1"));
  ASSERT_TRUE(Shown(shop_.app().popupConfirm));
  Player().diamond = 30;  // spent elsewhere while the question was up
  ASSERT_TRUE(Host().Click(kYes));
  EXPECT_TRUE(Shown(shop_.app().popupNoGem));
  EXPECT_EQ(Player().diamond, 30);
  EXPECT_EQ(Player().raidTicket, 0);
  // The alert replaces the opening: nothing is rolled or played once the second check has failed.
  EXPECT_FALSE(Shows(kPanel + "/OpenLootBox"));
}

TEST_F(LootBoxShopTest, TheChargeTheRollsAndTheGrantsAreOneTransaction) {
  Player().diamond = 100;
  const data::PlayerDataModel before = Saved();
  // A count of 0 shows the box without opening it, so nothing is charged until the direct call
  // below.
  shell::GamePopupController::GetInstance()->ShowPopupLootBoxInfo(Box(2), 0, false);
  // The box has no row yet, so its first roll has to insert one. Making that insert fail breaks
  // the purchase off midway, after the charge of 60 gems.
  shop_.bed.FailWrites("LootBoxDBModel", "insert");
  EXPECT_ANY_THROW(Popup()->OpenLootBox(1));
  // The balance in memory must be restored along with the file. If the database alone were rolled
  // back, the next save would write the lost gems after all.
  EXPECT_EQ(Player().diamond, 100) << "the charge was taken back with the rolls";
  const data::PlayerDataModel after = Saved();
  EXPECT_EQ(after.diamond, before.diamond);
  EXPECT_EQ(after.raidTicket, before.raidTicket);
}

TEST_F(LootBoxShopTest, APopupBuyButtonOpensInThePopupAndAPrizeBoxHasNone) {
  Player().money = 100000;
  shell::GamePopupController::GetInstance()->ShowPopupLootBoxInfo(Box(1), 0, false);
  Host().Step();
  EXPECT_EQ(Host().TextOf(kPanel + "/ButtonOpenX10/Coins/Text"), "45,000");
  EXPECT_FALSE(Shows(kPanel + "/ButtonOpen"));
  ASSERT_TRUE(Host().Click(kPanel + "/ButtonOpenX10"));
  // Ten boxes cost 45,000, which leaves 55,000 of the 100,000 coins. The click opened them without
  // a question, as in the shop's cell.
  EXPECT_EQ(Player().money, 55000);
  EXPECT_EQ(Player().raidTicket, 10);
  EXPECT_FALSE(Shows(kPanel + "/ButtonOpenX1")) << "no second opening while one plays";

  // A copy with an id of its own, so box 1 keeps its prices in the shop.
  auto prize = std::make_shared<TreaSureModel>(*Box(1));
  prize->id = 900;
  // Box 1 has no gem price, so with both coin prices at 0 nothing is left to pay, and the popup
  // has no price to put on a buy button.
  prize->x1Coin = prize->x10Coin = 0;
  Popup()->SetLootBoxData(prize, 0, false);
  EXPECT_FALSE(Shows(kPanel + "/ButtonOpenX1"));
  EXPECT_FALSE(Shows(kPanel + "/ButtonOpenX10"));
  // Another screen's prize opening goes through the price check with nothing to pay.
  Player().money = 0;
  // A count above 0 starts the opening at once. Three boxes on top of the ten already granted make
  // 13 tickets, and an empty purse passes the price of 0.
  Popup()->SetLootBoxData(prize, 3, false);
  EXPECT_EQ(Player().raidTicket, 13);
  EXPECT_EQ(Player().money, 0);
}

TEST_F(LootBoxShopTest, TenBoxesShowOneResultEvery0_3SecondsAndTheCloseButton1SecondAfterTheLast) {
  // Exactly the price of ten Silver Chests, so the opening goes through with nothing to spare.
  Player().diamond = 540;
  shell::GamePopupController::GetInstance()->ShowPopupLootBoxInfo(Box(2), 10, false);
  EXPECT_EQ(Player().raidTicket, 10);
  // The box appears at 0.7 s, opens for 1.6 s; result k at 2.3 + 0.3 k; the close 1 s after the last
  // result's 0.3 s, at 6.3 s. Each moment well inside its interval.
  struct Step {
    double at;
    int results;
    bool close;
  };
  // Two moments with no result yet: 0.5 s is before the box appears, and 2.15 s is shortly before
  // it has finished opening.
  std::vector<Step> steps = {{0.5, 0, false}, {2.15, 0, false}};
  // The added 0.15 s is half the 0.3 s between results, which keeps each sample away from the
  // change on either side. For k = 0 it is 2.45 s with one result, for k = 9 it is 5.15 s with
  // ten.
  for (int k = 0; k < 10; ++k) steps.push_back({2.3 + 0.3 * k + 0.15, k + 1, false});
  // These two moments lie 0.1 s either side of 6.3 s, when the close button is due: 2.3 + 9 * 0.3
  // + 0.3 + 1.
  steps.push_back({6.2, 10, false});
  steps.push_back({6.4, 10, true});
  double now = 0.0;
  for (const Step& step : steps) {
    SCOPED_TRACE("at " + std::to_string(step.at) + " s");
    // Advance takes a span and not a moment, so it gets the distance from the previous sample.
    Host().Advance(step.at - now);
    now = step.at;
    EXPECT_EQ(Listed().size(), static_cast<size_t>(step.results));
    EXPECT_EQ(Shows(kPanel + "/ButtonClose"), step.close);
  }
  for (int k = 0; k < 10; ++k)
    EXPECT_TRUE(Shows(kPanel + "/OpenLootBox/Results/Content/Result" + std::to_string(k)));
  EXPECT_EQ(Player().raidTicket, 10) << "showing the results grants nothing more";
}

TEST_F(LootBoxShopTest, MoreBoxesThanResultCellsGrowTheCellsOnTheBoughtPath) {
  auto prize = std::make_shared<TreaSureModel>(*Box(1));
  // With no price, the count can go past ten without a balance, yet the opening still runs through
  // the price check.
  prize->x1Coin = prize->x10Coin = 0;
  shell::GamePopupController::GetInstance()->ShowPopupLootBoxInfo(prize, PopupLootBoxInfo::kResultCells + 3,
                                                                  false);
  PlayToTheEnd();
  // The popup is made with kResultCells cells. Three boxes more must add cells, as a result
  // without one would be granted but not shown.
  EXPECT_EQ(Listed().size(), static_cast<size_t>(PopupLootBoxInfo::kResultCells + 3));
  EXPECT_EQ(Player().raidTicket, PopupLootBoxInfo::kResultCells + 3);
}

TEST_F(LootBoxShopTest, AFreeCellShowsItsCoolDownAndItsCountForToday) {
  struct Case {
    const char* name;
    int cell;
    int left;
    const char* last;  // seconds before now, or a text that is no time
    int secondsAgo;
    const char* label;
    bool canOpen;
  };
  // The coin box waits 300 s and the gem box 600 s, and the box is ready once the full time has
  // passed. 60 s after a coin box 240 s are left, "04:00"; 299 s after it one second is left,
  // written "01" without minutes. A used-up count outweighs a finished wait, as in the case of
  // 1,000 s. A time that cannot be read counts as never opened.
  const Case cases[] = {
      {"coins, never opened", kCoinCell, 5, "", 0, "", true},
      {"coins, a minute ago", kCoinCell, 5, nullptr, 60, "Free: 04:00", false},
      {"coins, 299 s ago", kCoinCell, 5, nullptr, 299, "Free: 01", false},
      {"coins, 300 s ago", kCoinCell, 5, nullptr, 300, "", true},
      {"coins, the fifth of the day opened", kCoinCell, 0, nullptr, 1000, "Maximum free today", false},
      {"gems, never opened", kGemCell, 1, "", 0, "Free", true},
      {"gems, 599 s ago", kGemCell, 1, nullptr, 599, "Free: 01", false},
      {"gems, 600 s ago", kGemCell, 1, nullptr, 600, "Free", true},
      {"gems, a time that cannot be read", kGemCell, 1, "yesterday", 0, "Free", true},
      {"gems, none left", kGemCell, 0, "", 0, "Maximum free today", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string last =
        c.last ? c.last : data::TimeText::FormatDateTime(kNow - std::chrono::seconds(c.secondsAgo));
    // The other cell is kept at its full count with no wait, so the case's values act on the cell
    // under test alone.
    Player().coinLootBox = c.cell == kCoinCell ? c.left : 5;
    Player().gemLootBox = c.cell == kGemCell ? c.left : 1;
    Player().timeCoinLootBoxOpen = c.cell == kCoinCell ? last : "";
    Player().timeGemLootBoxOpen = c.cell == kGemCell ? last : "";
    ShopLootBoxController* section = ShowSection();
    LootBoxItemUI* cell = Cell(section, c.cell);
    EXPECT_EQ(Host().TextOf(CellPath(c.cell) + "/TextTime"), c.label);
    EXPECT_EQ(cell->canOpen, c.canOpen);
    // The button follows canOpen, so a cell that is waiting or used up cannot be pressed.
    EXPECT_EQ(Shows(CellPath(c.cell) + "/ButtonFree"), c.canOpen);
    if (c.canOpen) {
      EXPECT_EQ(Host().TextOf(CellPath(c.cell) + "/ButtonFree/Text"), "FREE");
    }
    engine::Destroy(section->transform()->parent()->gameObject());
    Host().Step();
  }
  EXPECT_FALSE(Host().Find(CellPath(2) + "/ButtonFree")) << "the other cells offer no free boxes";
}

TEST_F(LootBoxShopTest, AGemBoxCoolingDownItsLastSecondIsOfferedASecondLater) {
  // 599 of the 600 s have passed, so the wait ends one second from now.
  Player().timeGemLootBoxOpen = data::TimeText::FormatDateTime(kNow - std::chrono::seconds(599));
  ShopLootBoxController* section = ShowSection();
  EXPECT_EQ(Host().TextOf(CellPath(kGemCell) + "/TextTime"), "Free: 01");
  ASSERT_FALSE(Shows(CellPath(kGemCell) + "/ButtonFree"));
  // The device clock and the frame clock move on together.
  Host().Advance(0.9);
  EXPECT_FALSE(Cell(section, kGemCell)->canOpen);
  // The clock is fixed and moves only by hand. This second completes the 600 s, and the 0.2 s
  // below brings the frame time to 1.1 s, past the full second after which the cell changes.
  engine::Clock::Advance(std::chrono::seconds(1));
  Host().Advance(0.2);
  EXPECT_TRUE(Cell(section, kGemCell)->canOpen);
  // After a countdown the label is emptied, while a gem cell that is ready when first drawn reads
  // "Free".
  EXPECT_EQ(Host().TextOf(CellPath(kGemCell) + "/TextTime"), "");
  ASSERT_TRUE(Host().Click(CellPath(kGemCell) + "/ButtonFree"));
  EXPECT_EQ(Player().gemLootBox, 0);
  EXPECT_EQ(Player().raidTicket, 1);
}

TEST_F(LootBoxShopTest, AFreeBoxIsTakenWithItsTimeWhenItsOpeningStarts) {
  struct Case {
    int cell;
    const char* info;
    int coinsLeft, gemsLeft;
    const char* cellAfter;
  };
  // After the coin box four are left and the wait of 300 s begins, "05:00". After the gem box none
  // is left, so its cell shows the daily limit and no countdown.
  const Case cases[] = {
      {kCoinCell, "Have 5 free coins lootbox everyday", 4, 1, "Free: 05:00"},
      {kGemCell, "Have 1 free gem lootbox everyday", 5, 0, "Maximum free today"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    // Both counts and times are put back, because the case before used up one of them.
    Player().coinLootBox = 5;
    Player().gemLootBox = 1;
    Player().timeCoinLootBoxOpen.clear();
    Player().timeGemLootBoxOpen.clear();
    Player().raidTicket = 0;
    shop_.analytics->events.clear();
    const int quest = ChestQuest(Box(c.cell + 1)->treasureType);
    ShopLootBoxController* section = ShowSection();
    ASSERT_TRUE(Host().Click(CellPath(c.cell) + "/ButtonFree"));
    EXPECT_EQ(Host().TextOf(kPanel + "/TextFreeInfo"), c.info);
    // A free opening offers no purchase in the same popup while it plays.
    EXPECT_FALSE(Shows(kPanel + "/ButtonOpenX1"));
    // Taken now, and in the file before the popup closes: a crash here leaves no granted box free.
    const data::PlayerDataModel saved = Saved();
    EXPECT_EQ(saved.coinLootBox, c.coinsLeft);
    EXPECT_EQ(saved.gemLootBox, c.gemsLeft);
    const std::string now = data::TimeText::FormatDateTime(kNow);
    // The saved time equals kNow because the clock stands still. It is this text that the cell's
    // next wait is counted from.
    EXPECT_EQ(c.cell == kCoinCell ? saved.timeCoinLootBoxOpen : saved.timeGemLootBoxOpen, now);
    EXPECT_EQ(saved.raidTicket, 1);
    EXPECT_EQ(ChestQuest(Box(c.cell + 1)->treasureType), quest + 1);
    // A free opening is logged under the box's plain event name with free "1", and unlike a
    // refusal it carries no region.
    const platform::AnalyticsDouble::Event logged{"open_treasure_" + std::to_string(c.cell + 1),
                                                  {{"free", "1"}, {"numb", "1"}}};
    EXPECT_NE(std::find(shop_.analytics->events.begin(), shop_.analytics->events.end(), logged),
              shop_.analytics->events.end());
    // The cell offers no second box meanwhile.
    EXPECT_EQ(Host().TextOf(CellPath(c.cell) + "/TextTime"), c.cellAfter);
    EXPECT_FALSE(Cell(section, c.cell)->canOpen);
    PlayToTheEnd();
    EXPECT_EQ(Listed(), std::vector<std::string>{"Raid Ticket X1"});
    ASSERT_TRUE(Host().Click(kPanel + "/ButtonClose"));
    EXPECT_EQ(Player().coinLootBox, c.coinsLeft) << "closing takes nothing more";
    EXPECT_EQ(Player().gemLootBox, c.gemsLeft);
    engine::Destroy(section->transform()->parent()->gameObject());
    PassLock();
  }
}

TEST_F(LootBoxShopTest, AFreeRequestWithNoBoxReadyOpensNothing) {
  // The cell is drawn while a box is still ready, and the count is changed behind its back
  // afterwards. The stale canOpen still lets the press through, so the refusal has to come from a
  // fresh look at the player's count.
  ShopLootBoxController* section = ShowSection();
  Player().coinLootBox = 0;  // spent in another scene since the cell was drawn
  ASSERT_TRUE(Cell(section, kCoinCell)->canOpen);
  ::testing::internal::CaptureStderr();
  // Stderr is captured around this click and its text dropped, so what a refusal prints there is
  // not part of the check.
  ASSERT_TRUE(Host().Click(CellPath(kCoinCell) + "/ButtonFree"));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Player().raidTicket, 0);
  EXPECT_EQ(Player().coinLootBox, 0);
  // The refused press also redraws the cell, which now shows the true state.
  EXPECT_EQ(Host().TextOf(CellPath(kCoinCell) + "/TextTime"), "Maximum free today");
}

TEST_F(LootBoxShopTest, TheHostRefusesARequestInTheFirstSecondAfterItOpenedAPopup) {
  Player().money = 100000;
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  // This first call just shows the box, but it starts the lock. The second call, which would open
  // and charge for one, falls within it and is dropped without taking or giving anything.
  host->ShowPopupLootBoxInfo(Box(1), 0, false);
  host->ShowPopupLootBoxInfo(Box(1), 1, false);
  EXPECT_EQ(Player().raidTicket, 0);
  EXPECT_EQ(Player().money, 100000);
  PassLock();
  host->ShowPopupLootBoxInfo(Box(1), 1, false);
  EXPECT_EQ(Player().raidTicket, 1);
  // Once the lock has passed, the same request costs the 5,000 coins of one Wooden Chest, charged
  // a single time.
  EXPECT_EQ(Player().money, 95000);
}

TEST_F(LootBoxShopTest, TheTutorialsOpeningGivesAllyOneFreeAndClosesIntoTheCastleLesson) {
  // No coins at all, so an opening that asked for the box's price would be refused.
  Player().money = 0;
  const size_t allies = data::PlayerManager::GetInstance()->listAlliesHeroes.size();
  ShopLootBoxController* section = ShowSection();
  Cell(section, kCoinCell)->OpenLootBoxTutorial();
  // The tutorial's popup offers a single open button in place of the priced ones, so the player
  // cannot spend anything here.
  ASSERT_TRUE(Shows(kPanel + "/ButtonOpen"));
  EXPECT_FALSE(Shows(kPanel + "/ButtonOpenX1"));
  PassLock();
  ASSERT_TRUE(Host().Click(kPanel + "/ButtonOpen"));
  PlayToTheEnd();
  // The hero cannot come from the box, whose item lists were emptied in SetUp. The tutorial
  // decides this result itself, whatever the roll.
  ASSERT_EQ(Popup()->listItemRevice.front()->_itemBonus->items.bonusItemTypes,
            data::BonusItems::BonusItemType::AllyHero);
  EXPECT_EQ(Popup()->listItemRevice.front()->_itemBonus->items.itemID, 1);
  EXPECT_EQ(Listed().size(), 1u);
  EXPECT_EQ(data::PlayerManager::GetInstance()->listAlliesHeroes.size(), allies + 1);
  EXPECT_EQ(Player().money, 0);
  ASSERT_TRUE(Host().Click(kPanel + "/ButtonClose"));
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  // Closing leads straight on to the next lesson's popup, so the close handler has to know that
  // this was the tutorial's opening.
  EXPECT_TRUE(Shown(host->popupTutorialEquipHero));
}

TEST_F(LootBoxShopTest, TappingAResultShowsItsDetailExceptForRaidTickets) {
  Box(1)->listItemsNormal = {data::testing::Sure(data::BonusItems::BonusItemType::Material, 601, 2, "Iron")};
  // Every tier holds the same single item, so the result does not depend on which tier is drawn.
  Box(1)->listItemsMedium = Box(1)->listItemsHard = Box(1)->listItemsSuperHard = Box(1)->listItemsNormal;
  shell::GamePopupController::GetInstance()->ShowPopupLootBoxInfo(Box(1), 0, false);
  Popup()->OpenLootBox(Box(1), 1);
  PlayToTheEnd();
  ASSERT_TRUE(Popup()->listItemRevice.front()->GetComponent<engine::ui::Button>()->Press());
  EXPECT_TRUE(Shown(shop_.app().popupItemDetail));
  // Hidden by hand, so that the last check sees the effect of the second tap and not what the
  // first one left open.
  shop_.app().popupItemDetail->SetActive(false);

  Box(1)->listItemsNormal.clear();
  Popup()->OpenLootBox(Box(1), 1);
  PlayToTheEnd();
  ASSERT_TRUE(Popup()->listItemRevice.front()->GetComponent<engine::ui::Button>()->Press());
  EXPECT_FALSE(Shown(shop_.app().popupItemDetail));
}

TEST_F(LootBoxShopTest, TheDisplayOnlyFreeCellCountsDownAndHidesWhenNoneIsLeft) {
  struct Case {
    const char* name;
    LootBoxFreeUI::LootBoxFreeType kind;
    int left;
    int secondsAgo;  // -1: never opened
    const char* label;
    bool canOpen, shown;
  };
  using Kind = LootBoxFreeUI::LootBoxFreeType;
  // This cell waits 600 s for both kinds: 300 s after a coin box it still has 300 s to go,
  // "05:00", where the shop's own cell would be ready. Its countdown has no "Free: " before it,
  // and with none left the whole object is hidden.
  const Case cases[] = {
      {"coins, never", Kind::Coins, 5, -1, "Free", true, true},
      {"coins wait 600 s too", Kind::Coins, 5, 300, "05:00", false, true},
      {"gems, 599 s ago", Kind::Gem, 1, 599, "01", false, true},
      {"gems, none left", Kind::Gem, 0, -1, "wait til next day", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string last =
        c.secondsAgo < 0 ? "" : data::TimeText::FormatDateTime(kNow - std::chrono::seconds(c.secondsAgo));
    const bool gem = c.kind == Kind::Gem;
    Player().coinLootBox = gem ? 5 : c.left;
    Player().gemLootBox = gem ? c.left : 1;
    Player().timeCoinLootBoxOpen = gem ? "" : last;
    Player().timeGemLootBoxOpen = gem ? last : "";
    GameObject* object = GameObject::Create("FreeCell");
    // Kept inactive until its fields are set: the cell reads its kind and writes its label as soon
    // as it becomes active.
    object->SetActive(false);
    auto* cell = object->AddComponent<LootBoxFreeUI>();
    cell->lootBoxType = c.kind;
    cell->lblTime = engine::ui::UIFactory::CreateText("Time", object->transform(), "", 20, {}, {100, 30});
    cell->treasureModel = Box(1);
    object->SetActive(true);
    EXPECT_EQ(cell->lblTime->text, c.label);
    EXPECT_EQ(cell->canOpen, c.canOpen);
    // The object switches itself off when no box is left, after writing its label, so the text can
    // still be checked.
    EXPECT_EQ(object->activeSelf(), c.shown);
    engine::Destroy(object);
    Host().Step();
  }
  // A countdown ends at "Free".
  Player().gemLootBox = 1;
  // One second of the 600 s is left, so the countdown begins at its last step.
  Player().timeGemLootBoxOpen = data::TimeText::FormatDateTime(kNow - std::chrono::seconds(599));
  GameObject* object = GameObject::Create("FreeCell");
  object->SetActive(false);
  auto* cell = object->AddComponent<LootBoxFreeUI>();
  cell->lootBoxType = Kind::Gem;
  cell->lblTime = engine::ui::UIFactory::CreateText("Time", object->transform(), "", 20, {}, {100, 30});
  object->SetActive(true);
  // Just the frame time is moved here, while the fixed clock stays at kNow. The cell must
  // therefore count its remaining seconds down by itself and not work them out again from the
  // clock.
  Host().Advance(1.1);
  EXPECT_EQ(cell->lblTime->text, "Free");
  EXPECT_TRUE(cell->canOpen);
}

}  // namespace
}  // namespace game::shop

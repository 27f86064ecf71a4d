// The evolution popup as the scene popup host opens it from the hero panel: its two views at level 1
// of both tiers, what the next tier adds and its price, the evolve button with its alerts (coins
// before gems), what an evolution spends, saves, counts and refreshes, the last tier, and the rows a
// new start reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeroTestSupport.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/data/ScreenRefresh.h"
#include "game/management/heroes/EvolutionHeroUI.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "support/DrawnArt.h"

namespace game::management {
namespace {

using data::CharacterModel;
using data::EvolutionLevel;
using hero_testing::FakeSkillRow;
using hero_testing::HeroTestBed;
using hero_testing::kRanger;

// Click takes a path of object names from the scene root down, so renaming any object on these
// paths in the panel or popup template makes the press fail.
constexpr const char* kPanelEvolution = "Canvas/PanelHero/Frame/listBtnUpgrade/ButtonEvolution";
constexpr const char* kPopup = "GamePopupController/PopupEvolutionHero";
constexpr const char* kEvolve = "GamePopupController/PopupEvolutionHero/ButtonEvolution";

// Holds one scene with the hero panel and the popup host. Open() gives the ranger, the wallet and
// a filled popup, and a test then presses kEvolve or calls the popup directly. A test may call
// Open() again if the popup has been closed first.
class EvolutionHeroUITest : public ::testing::Test {
 protected:
  // The window options go straight to the test bed, so a derived fixture can run the same setup at
  // another screen size.
  explicit EvolutionHeroUITest(const engine::TestHost::Options& window = {}) : bed_(window) {}

  // The skill row is attached to the panel before any hero is shown, so it records every hero the
  // panel passes on. The two static callbacks replace the real screen refresh and quest recheck
  // with counters, and the final second lets the scene start before a test acts.
  void SetUp() override {
    panel_ = HeroScreens::BuildHeroPanel(bed_.Canvas());
    skills_ = bed_.Add<FakeSkillRow>("Skills");
    panel_->listSkillUI = static_cast<engine::Component*>(skills_);
    host_ = engine::Instantiate(shell::ScenePopupTemplates::kPopupCanvasTemplate)
                ->GetComponent<shell::GamePopupController>();
    data::ScreenRefresh::updatePlayerData = [this] { ++currencyBarRefreshes_; };
    campaign::QuestProgressCounters::updateNewClaimable = [this](int type) {
      questRechecks_.push_back(type);
    };
    bed_.host().Advance(1.0);
  }

  /// The owned ranger at `level` of `tier`, wearing a bow, shown on the panel, and its evolution popup
  /// opened from the panel's button with this wallet; the host's opening lock is let pass.
  std::shared_ptr<CharacterModel> Open(int level, int tier, int coins, int gems) {
    auto ranger = bed_.OwnHero(kRanger, level, tier);
    // A bow goes on only when the weapon place is empty, so a second Open() in the same test does
    // not wear another. The lookup uses at(), which throws without a row, so OwnHero must run
    // first.
    if (!bed_.model().listMainHeroesDB.at(kRanger)->itemWeapon) bed_.Wear(kRanger, hero_testing::kBow, 3);
    bed_.Wallet(coins, gems);
    panel_->SetHeroData(ranger);
    bed_.host().Step();
    // Below the last tier the popup is reached by a real press, which also covers the panel's
    // button.
    if (panel_->btnEvolution->activeSelf()) {
      EXPECT_TRUE(bed_.host().Click(kPanelEvolution));
    } else {
      panel_->EvolutionHero();  // the last tier: the panel has no button, the popup is still filled
    }
    popup_ = host_->popupEvolutionHero->GetComponent<EvolutionHeroUI>();
    bed_.host().Advance(1.1);
    // Cleared after the popup is up, so the sounds, quest rechecks and refreshes a test counts
    // come from its own presses and not from opening.
    engine::audio::AudioManager::Null()->ClearRecords();
    questRechecks_.clear();
    currencyBarRefreshes_ = 0;
    return ranger;
  }

  // The reference is tested before use because the host may not have made the popup yet.
  bool PopupShown() const { return host_->popupEvolutionHero && host_->popupEvolutionHero->activeSelf(); }
  static std::string Text(const engine::ObjectRef<engine::ui::Text>& label) { return label->text; }
  static std::string PriceOf(const engine::ObjectRef<engine::GameObject>& group) {
    return group->GetComponentInChildren<engine::ui::Text>(true)->text;
  }
  // The star objects exist for every tier and are switched on or off, so the number of active ones
  // is the tier the view shows.
  static int Stars(const HeroUIController& view) {
    int shown = 0;
    for (const auto& star : view._evolutionStars) shown += star->activeSelf() ? 1 : 0;
    return shown;
  }
  std::string Caption() const {
    return popup_->btnEvolution->gameObject()->GetComponentInChildren<engine::ui::Text>()->text;
  }

  // Declared first, so the bed is built before the other members and destroyed after them. The raw
  // pointers below are borrowed from objects living in its scene.
  HeroTestBed bed_;
  HeroUIController* panel_ = nullptr;
  FakeSkillRow* skills_ = nullptr;
  shell::GamePopupController* host_ = nullptr;
  EvolutionHeroUI* popup_ = nullptr;
  int currencyBarRefreshes_ = 0;
  // The quest type of each recheck in call order, so a test can count the calls for one type.
  std::vector<int> questRechecks_;
};

// The wallet is empty on purpose: the evolve button must still be pressable, because a shortage is
// answered by an alert after the press and not by a disabled button.
TEST_F(EvolutionHeroUITest, ThePopupShowsBothTiersAtLevelOneWithTheWornItemsAndThePrice) {
  auto ranger = Open(40, 2, 0, 0);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(host_->curPopup.Get(), host_->popupEvolutionHero.Get());
  EXPECT_EQ(popup_->curHero, ranger);
  EXPECT_EQ(popup_->_heroUI.Get(), panel_);

  const HeroUIController& current = *popup_->curEvolutionHero;
  const HeroUIController& next = *popup_->nextEvolutionHero;
  EXPECT_NE(current.GetCurentHero(), ranger) << "the views show copies";
  EXPECT_EQ(current.GetCurentHero()->charID, kRanger);
  EXPECT_EQ(Text(current._txtLevel), "Level 1");
  EXPECT_EQ(Text(next._txtLevel), "Level 1");
  // The left view keeps the hero's own tier 2 and the right one shows tier 3, both at level 1
  // although the hero is at level 40.
  EXPECT_EQ(Stars(current), 2);
  EXPECT_EQ(Stars(next), 3);
  // Level 1 of tier 2 (80) and tier 3 (130), each with the bow of level 3 (14).
  EXPECT_EQ(Text(current.lblDamage), "94");
  EXPECT_EQ(Text(next.lblDamage), "144");
  ASSERT_NE(next.GetCurWeapon(), nullptr);
  EXPECT_EQ(next.GetCurWeapon()->name, "Bow");
  EXPECT_EQ(ranger->level, 40) << "the hero itself is not changed by showing it";
  EXPECT_EQ(ranger->evolutionLevel, 2);

  // The gain compares level 1 of both tiers: 130 - 80 = 50. The bow adds 14 to both sides, 144 -
  // 94, and so drops out.
  EXPECT_EQ(Text(popup_->lblIncreaseDamage), "+50");
  EXPECT_EQ(Text(popup_->lblIncreaseRate), "+30");
  EXPECT_EQ(Text(popup_->lblIncreaseCrit), "+20");
  EXPECT_EQ(Text(popup_->lblIncreaseArmor), "+15");
  EXPECT_EQ(Text(popup_->lblIncreaseBlood), "+400");
  EXPECT_TRUE(popup_->btnEvolution->interactable);
  EXPECT_EQ(Caption(), "Evolution");
  EXPECT_TRUE(popup_->goldUpgrade->activeSelf());
  EXPECT_TRUE(popup_->gemUpgrade->activeSelf());
  EXPECT_EQ(PriceOf(popup_->goldUpgrade), "20,000");
  EXPECT_EQ(PriceOf(popup_->gemUpgrade), "200");
  EXPECT_EQ(Text(popup_->langNotes), services::Lang::getInstance()->getString("evo_notes"));
}

// The second and third cases sit one below the price, 19999 of 20000 coins and 199 of 200 gems,
// with plenty of the other currency. When both are short only the coin alert may open, so a failed
// coin test must end the press before gems are looked at.
TEST_F(EvolutionHeroUITest, CoinsAreTestedBeforeGemsAndAShortageLeavesThePopupOpen) {
  struct Case {
    const char* what;
    int coins;
    int gems;
    bool coinAlert;
    bool gemAlert;
  };
  // Into tier 3: 20000 coins and 200 gems.
  const std::vector<Case> cases = {
      {"short of both", 0, 0, true, false},
      {"short of coins", 19999, 1000, true, false},
      {"short of gems", 100000, 199, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto ranger = Open(40, 2, c.coins, c.gems);
    // Alerts are closed before the press, so one left over from an earlier case cannot pass for
    // this one's.
    bed_.CloseAlerts();
    ASSERT_TRUE(bed_.host().Click(kEvolve));
    EXPECT_EQ(bed_.NoCoinsAlertShown(), c.coinAlert);
    EXPECT_EQ(bed_.NoGemAlertShown(), c.gemAlert);
    EXPECT_EQ(ranger->evolutionLevel, 2);
    EXPECT_EQ(ranger->level, 40);
    EXPECT_EQ(bed_.player().money, c.coins);
    EXPECT_EQ(bed_.player().diamond, c.gems);
    // The stored row is read as well as the hero in memory, so an evolution saved in spite of the
    // alert would be noticed.
    EXPECT_EQ(bed_.StoredHero(kRanger).evolutionLevel, 2);
    EXPECT_EQ(bed_.EvolutionsCounted(), 0);
    EXPECT_TRUE(PopupShown());
    bed_.CloseAlerts();
    host_->ClosePopup();  // so the next case presses the panel's button again
    bed_.host().Advance(1.0);
  }
}

// The tier 3 price is taken from both currencies at once: 25000 - 20000 leaves 5000 coins and 300
// - 200 leaves 100 gems. The level falls from 40 back to 1, and hero, row and wallet must agree on
// it.
TEST_F(EvolutionHeroUITest, EvolvingLeavesLevelOneOfTheNextTierInMemoryAndInTheRow) {
  auto ranger = Open(40, 2, 25000, 300);
  ASSERT_TRUE(bed_.host().Click(kEvolve));
  EXPECT_EQ(ranger->evolutionLevel, 3);
  EXPECT_EQ(ranger->level, 1);
  EXPECT_EQ(bed_.player().money, 5000);
  EXPECT_EQ(bed_.player().diamond, 100);
  const data::MainHeroesDBModel stored = bed_.StoredHero(kRanger);
  EXPECT_EQ(stored.evolutionLevel, 3);
  EXPECT_EQ(stored.level, 1);
  EXPECT_EQ(bed_.StoredPlayer().money, 5000);
  EXPECT_EQ(bed_.StoredPlayer().diamond, 100);
  EXPECT_EQ(bed_.EvolutionsCounted(), 1);
  EXPECT_EQ(std::count(questRechecks_.begin(), questRechecks_.end(), 4), 1) << "the development quests";
  EXPECT_EQ(currencyBarRefreshes_, 1);
  EXPECT_EQ(bed_.SoundsPlayed("Evolution Sound"), 1);

  // The hero panel shows the new tier with its effect and skills; the popup closes.
  EXPECT_EQ(panel_->_txtLevel->text, "Level 1");
  EXPECT_EQ(Stars(*panel_), 3);
  EXPECT_EQ(skills_->heroes.back(), ranger);
  // The effect is looked for among the siblings of the panel's evolutionParticle by its name. The
  // particle itself is one of those siblings, so a count of 1 also means that it and a copy are
  // not both active.
  int effects = 0;
  for (const engine::Transform* child : panel_->evolutionParticle->transform()->parent()->children())
    effects +=
        child->gameObject()->name == panel_->evolutionParticle->name && child->gameObject()->activeSelf();
  EXPECT_EQ(effects, 1);
  // The popup is checked after a second, since closing may take some frames.
  bed_.host().Advance(1.0);
  EXPECT_FALSE(PopupShown());
}

// Each wallet holds exactly the one price that is left, so ending at 0 coins and 0 gems shows that
// an exact amount is enough and that the missing price takes nothing.
TEST_F(EvolutionHeroUITest, ANextTierWithoutACoinOrGemPriceHidesItAndItsTestAlwaysPasses) {
  struct Case {
    const char* what;
    int gold;
    int gem;
    int coins;
    int gems;
  };
  const std::vector<Case> cases = {{"no coin price", 0, 200, 0, 200}, {"no gem price", 20000, 0, 20000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto ranger = bed_.OwnHero(kRanger, 40, 2);
    auto tiers = std::make_shared<data::EvolutionList>();
    // Each tier is copied, not just the list, because the list holds shared pointers and changing
    // a price through them would change the content for other heroes. Index 2 is tier 3, the tier
    // being entered, which carries the price. Both prices are written in each case, so nothing
    // remains from the case before.
    for (const auto& tier : *ranger->evolutionList) tiers->push_back(std::make_shared<EvolutionLevel>(*tier));
    (*tiers)[2]->goldEvolution = c.gold;
    (*tiers)[2]->gemEvolution = c.gem;
    ranger->evolutionList = tiers;
    // Open() owns the same ranger again, and the changed tier list has to survive that for the
    // popup to show these prices.
    Open(40, 2, c.coins, c.gems);
    EXPECT_EQ(popup_->goldUpgrade->activeSelf(), c.gold > 0);
    EXPECT_EQ(popup_->gemUpgrade->activeSelf(), c.gem > 0);
    ASSERT_TRUE(bed_.host().Click(kEvolve));
    EXPECT_FALSE(bed_.NoCoinsAlertShown());
    EXPECT_FALSE(bed_.NoGemAlertShown());
    EXPECT_EQ(ranger->evolutionLevel, 3);
    EXPECT_EQ(bed_.player().money, 0);
    EXPECT_EQ(bed_.player().diamond, 0);
    bed_.host().Advance(1.0);
  }
}

// The wallet would cover any price used in these tests, so a refusal here comes from the tier and
// not from a shortage.
TEST_F(EvolutionHeroUITest, AtTheLastTierTheButtonReadsMaxEvolutionAndSpendsNothing) {
  auto ranger = Open(50, 3, 1000000, 1000);
  ASSERT_TRUE(PopupShown());
  EXPECT_FALSE(popup_->btnEvolution->interactable);
  EXPECT_EQ(Caption(), "Max Evolution");
  EXPECT_FALSE(popup_->goldUpgrade->activeSelf());
  EXPECT_FALSE(popup_->gemUpgrade->activeSelf());
  // With no tier after 3, the next view repeats the last one at level 1 instead of staying empty.
  EXPECT_EQ(Text(popup_->nextEvolutionHero->_txtLevel), "Level 1");
  EXPECT_EQ(Stars(*popup_->nextEvolutionHero), 3);

  // Called directly because the button is not interactable: the method must refuse by itself and
  // not rely on the button's state.
  popup_->EvolutionHero();
  EXPECT_EQ(ranger->evolutionLevel, 3);
  EXPECT_EQ(ranger->level, 50);
  EXPECT_EQ(bed_.player().money, 1000000);
  EXPECT_EQ(bed_.player().diamond, 1000);
  EXPECT_EQ(bed_.EvolutionsCounted(), 0);
  EXPECT_TRUE(PopupShown());
}

// The popup is opened for the ranger to get it built, then handed a content hero and an ally in
// turn. Neither has a main hero row to save into, so with plenty of coins and gems the evolution
// must still stop before it spends or counts anything.
TEST_F(EvolutionHeroUITest, AHeroWithoutAMainHeroRowIsNotEvolved) {
  Open(40, 2, 1000000, 1000);
  auto paladin = bed_.ContentHero(hero_testing::kPaladin);
  paladin->level = 30;
  popup_->SetHeroData(paladin, panel_);
  popup_->EvolutionHero();
  auto ally = bed_.OwnAlly(3, 30);
  popup_->SetHeroData(ally, panel_);
  popup_->EvolutionHero();
  EXPECT_EQ(paladin->evolutionLevel, 1);
  EXPECT_EQ(ally->evolutionLevel, 1);
  EXPECT_EQ(bed_.player().money, 1000000);
  EXPECT_EQ(bed_.EvolutionsCounted(), 0);
}

TEST_F(EvolutionHeroUITest, ANewStartReadsTheEvolvedHeroBack) {
  bed_.player().Tutorial = 9;  // a returning player, whose wallet a start keeps
  Open(40, 2, 25000, 300);
  ASSERT_TRUE(bed_.host().Click(kEvolve));
  // One frame passes before the restart, so that saves still waiting for the end of the frame
  // reach the file.
  bed_.host().Step();

  data::PlayerModel& restarted = bed_.Restart();
  EXPECT_EQ(restarted.listMainHeroesDB.at(kRanger)->evolutionLevel, 3);
  EXPECT_EQ(restarted.listMainHeroesDB.at(kRanger)->level, 1);
  EXPECT_EQ(restarted._playerdata->money, 5000);
  EXPECT_EQ(restarted._playerdata->diamond, 100);
  // The row and the hero rebuilt from it are separate records, so tier and level are checked on
  // both.
  for (const auto& hero : restarted.listMainCharacter.listCharacters) {
    if (hero->charID != kRanger) continue;
    EXPECT_EQ(hero->evolutionLevel, 3);
    EXPECT_EQ(hero->level, 1);
  }
}

// Runs the same setup in a portrait window of 1080 × 1920, since the window size has to be known
// when the bed is built.
class EvolutionHeroUIScreenshotTest : public EvolutionHeroUITest {
 protected:
  EvolutionHeroUIScreenshotTest() : EvolutionHeroUITest({.screenWidth = 1080, .screenHeight = 1920}) {}
};

TEST_F(EvolutionHeroUIScreenshotTest, ThePopupAtPhoneSize) {
  Open(40, 2, 25000, 300);
  bed_.host().Step();
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  // Creates missing parent folders and does nothing when the folder is already there, so repeated
  // runs work.
  std::filesystem::create_directories(shots);
  const std::filesystem::path file = shots / "hero_evolution_popup.png";
  ASSERT_TRUE(bed_.host().Screenshot(file.string()));
  stonewatch::test::ExpectDrawnArt(bed_.host());
  EXPECT_GT(std::filesystem::file_size(file), 0u);
}

}  // namespace
}  // namespace game::management

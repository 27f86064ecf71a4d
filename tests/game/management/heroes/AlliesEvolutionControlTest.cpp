// The ally evolution screen driven as a player drives it: choosing an ally and its materials, the
// chance each material gives, the advert bonus through the rewarded video, the price, the
// confirmation, the attempt's outcome and what it writes, and the lists kept in step with allies
// bought, spent or standing on the castle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AlliesEvolutionTestSupport.h"
#include "engine/core/Random.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/BaseGameController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/admanager.h"

namespace game::management {
namespace {

using data::CharacterModel;
using evolution_testing::AllyCellPath;
using evolution_testing::EvolutionTestBed;
using evolution_testing::kChance;
using evolution_testing::kConfirm;
using evolution_testing::kConfirmNo;
using evolution_testing::kConfirmYes;
using evolution_testing::kElfArcher;
using evolution_testing::kEvolve;
using evolution_testing::kMonk;
using evolution_testing::kTiers;
using evolution_testing::Localized;
using evolution_testing::MatCellPath;
using evolution_testing::PartPath;
using evolution_testing::TierCoins;
using evolution_testing::TierGems;

// The comparison is exact, with no tolerance, so the label must carry the very constant the screen
// defines and not a blend of two.
bool SameColor(engine::Color a, engine::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Tests own their allies first, then Open, Choose an ally with its materials, and press evolve or
// call EvolitionHero. Results are checked twice, in memory through Tier and in the save through
// StoredTier or StoredAlly, because an attempt has to change both.
class AlliesEvolutionControlTest : public ::testing::Test {
 protected:
  /// A wallet that pays any step.
  void Rich() { bed_.Wallet(1000000, 100000); }
  /// The draw every attempt makes from here on.
  void Draw(float value) {
    // The draw is set on the screen itself, so the screen must have been built, which is why tests
    // call this after Open. The value is captured by copy and lasts until the next Draw.
    bed_.screen->randomDraw = [value] { return value; };
  }
  std::string ChanceText() { return bed_.host().TextOf(kChance); }
  engine::Color ChanceColor() { return bed_.screen->lblSuccessRate->color; }
  // A fraction from 0 to 1, whereas totalPecent counts from 0 to 100.
  float Bar() { return bed_.screen->imgProgress->fillAmount; }
  bool Marked(HeroCellTabCastleUI* cell) { return cell->selectHero->activeSelf(); }
  /// The tier of owned ally `index` in memory and in the file; -1 when it is not there.
  int Tier(int index) {
    // A missing ally gives -1 instead of a null dereference, so a check against a tier fails with
    // a readable number.
    auto ally = bed_.model().GetAlliesHeroWithID(index);
    return ally ? ally->evolutionLevel : -1;
  }
  int StoredTier(int index) {
    auto row = bed_.StoredAlly(index);
    return row ? row->evolutionLevel : -1;
  }
  /// The owned index of `ally`; -1 for none.
  static int Index(const std::shared_ptr<CharacterModel>& ally) { return ally ? ally->index : -1; }
  HeroCellTabCastleUI* MatCell(int index) {
    return bed_.host().Get(MatCellPath(index))->GetComponent<HeroCellTabCastleUI>();
  }

  EvolutionTestBed bed_;
};

// The screen is built by hand here and handed to the bed, so the test can see that it starts
// hidden and that no instance exists before it.
TEST_F(AlliesEvolutionControlTest, OpenedItShowsNothingChosenAndItsCaptions) {
  bed_.OwnAlly(1, kElfArcher);
  EXPECT_EQ(nullptr, AlliesEvolutionControl::GetInstance());
  AlliesEvolutionControl* screen = AlliesEvolutionScreens::BuildAlliesEvolution(bed_.Canvas());
  EXPECT_FALSE(screen->gameObject()->activeSelf()) << "the panel is built hidden";
  bed_.screen = screen;
  bed_.Open();
  EXPECT_EQ(screen, AlliesEvolutionControl::GetInstance());

  EXPECT_EQ(AlliesEvolutionControl::kNoChanceText, ChanceText());
  EXPECT_EQ("--", bed_.host().TextOf(PartPath("coinsEvoObj/lblCoinsEvo")));
  EXPECT_EQ("--", bed_.host().TextOf(PartPath("gemEvoObj/lblGemEvo")));
  EXPECT_TRUE(bed_.Active("coinsEvoObj"));
  EXPECT_TRUE(bed_.Active("gemEvoObj"));
  EXPECT_EQ(Localized("allies_select_alert"), bed_.host().TextOf(PartPath("lblAlert")));
  EXPECT_FALSE(bed_.Active("heroUpgradate"));
  EXPECT_TRUE(bed_.Active("heroEvoNothing"));
  for (const char* slot : {"heroMat1", "heroMat2", "btnRemoveMat1", "btnRemoveMat2"})
    EXPECT_FALSE(bed_.Active(slot)) << slot;
  EXPECT_TRUE(bed_.Active("matNothing1"));
  EXPECT_TRUE(bed_.Active("matNothing2"));
  EXPECT_TRUE(screen->btnAds->interactable) << "online";

  // Each caption is compared with the localized text of its key, so the test holds for whatever
  // wording the table has but fails if a part is given the wrong key.
  const std::pair<std::string, const char*> captions[] = {
      {"langSuccesRate", "success_rate"},
      {"ButtonEvolution", "evolution"},
      {"langSellectAllies", "sellect_allies"},
      {"langSelectMaterial", "sellect_allies_material"},
      {"ButtonBuyMoreAllies", "buy_more_allies"},
      {"langNotes", "allies_evo_notes"},
      {"ButtonBack", "back"},
      {std::string(AlliesEvolutionScreens::kPopupConfirm) + "/Frame/ButtonYes", "yes"},
      {std::string(AlliesEvolutionScreens::kPopupConfirm) + "/Frame/ButtonNo", "no"},
  };
  for (const auto& [part, key] : captions)
    EXPECT_EQ(Localized(key), bed_.host().TextOf(PartPath(part))) << part;

  // Destroy takes effect when the frame is stepped, so the instance is looked at only after Step.
  engine::Destroy(screen->gameObject());
  bed_.host().Step();
  EXPECT_EQ(nullptr, AlliesEvolutionControl::GetInstance());
}

TEST_F(AlliesEvolutionControlTest, OfflineTheVideoButtonCannotBePressed) {
  // The network state is set before Open, so the screen finds the device offline when it is shown.
  bed_.device().reachability = platform::NetworkReachability::NotReachable;
  bed_.Open();
  EXPECT_FALSE(bed_.screen->btnAds->interactable);
}

// Ally 2 is on the castle and leads. Monk 4 is of a higher kind than the elf archers 1 and 3,
// which keep the order they were owned in: 2, 4, 1, 3.
TEST_F(AlliesEvolutionControlTest, TheListPutsTheCastlesAlliesFirstThenTheHigherKindsAndBuildsOverFrames) {
  auto first = bed_.OwnAlly(1, kElfArcher);
  bed_.OwnAlly(2, kMonk)->equip = true;  // on a castle slot
  bed_.OwnAlly(3, kElfArcher);
  bed_.OwnAlly(4, kMonk);
  // An owned copy whose row is gone is not listed.
  bed_.OwnAlly(5, kMonk);
  bed_.model().listAllyHeroesDB.erase(5);

  // The screen is switched on by hand instead of through Open, so that the list can be looked at
  // while it is still being built.
  bed_.screen = AlliesEvolutionScreens::BuildAlliesEvolution(bed_.Canvas());
  bed_.screen->gameObject()->SetActive(true);
  bed_.host().Step();
  EXPECT_EQ(std::vector<int>{2}, bed_.AllyList()) << "one cell made, then a pause";
  // One cell is there after the first frame and still after 0.1 s; the second has come by 0.2 s.
  // Two more waits of kCellWait bring the last two. Changing kCellWait beyond those limits breaks
  // these steps.
  bed_.host().Advance(0.1);
  EXPECT_EQ(std::vector<int>{2}, bed_.AllyList());
  bed_.host().Advance(0.1);
  EXPECT_EQ((std::vector<int>{2, 4}), bed_.AllyList());
  bed_.host().Advance(AlliesEvolutionControl::kCellWait * 2);
  EXPECT_EQ((std::vector<int>{2, 4, 1, 3}), bed_.AllyList());
  // Cells made once are filled again without pauses.
  bed_.Close();
  // With ally 1 on the castle too, the castle group holds 2 and 1, the monk before the archer,
  // followed by 4 and 3. All four cells exist by now, so a single frame is enough to fill them.
  first->equip = true;
  bed_.screen->gameObject()->SetActive(true);
  bed_.host().Step();
  EXPECT_EQ((std::vector<int>{2, 1, 4, 3}), bed_.AllyList());
  EXPECT_TRUE(bed_.host().Get(AllyCellPath(2) + "/CheckMark")->activeSelf());
}

// An ally already at step kTiers has nothing to evolve into. It must not become the current choice
// either, or the screen would offer materials for a step that does not exist.
TEST_F(AlliesEvolutionControlTest, AnAllyAtItsLastStepIsRefused) {
  bed_.OwnAlly(1, kElfArcher, kTiers);
  bed_.OwnAlly(2, kElfArcher);
  bed_.Open();
  bed_.Choose(1);
  EXPECT_TRUE(bed_.AlertShows(AlliesEvolutionControl::kMaxEvolutionText));
  EXPECT_EQ(nullptr, bed_.screen->currentCell.Get());
  EXPECT_FALSE(bed_.Active("heroUpgradate"));
  EXPECT_TRUE(bed_.MatList().empty());
}

// Ally 1 is at step 2, so step 3 is shown and priced. Of the other allies, 2 is another kind and 4
// is on the castle, which leaves 3 and 5; ally 3 is offered although its step 4 is above the
// target.
TEST_F(AlliesEvolutionControlTest, ChoosingShowsTheNextStepItsPriceAndTheOtherFreeCopiesOfTheKind) {
  bed_.OwnAlly(1, kElfArcher, 2);
  bed_.OwnAlly(2, kMonk);
  bed_.OwnAlly(3, kElfArcher, 4);
  bed_.OwnAlly(4, kElfArcher)->equip = true;
  bed_.OwnAlly(5, kElfArcher);
  bed_.Open();
  bed_.Choose(1);

  EXPECT_TRUE(bed_.Active("heroUpgradate"));
  EXPECT_FALSE(bed_.Active("heroEvoNothing"));
  // The preview is a separate copy raised by one step. If it were the owned ally, merely choosing
  // it would evolve it for nothing.
  EXPECT_EQ(3, bed_.screen->nextHeroUpgrade->evolutionLevel);
  EXPECT_EQ(3, bed_.screen->heroUpgradate->GetCurrentHero()->evolutionLevel);
  EXPECT_EQ(2, Tier(1)) << "the ally itself is not changed";
  EXPECT_EQ("Elf Archer", bed_.host().TextOf(PartPath("lblHeroName")));
  EXPECT_EQ("Elf Archer 3", bed_.host().TextOf(PartPath("heroUpgradate/lblName")));
  EXPECT_EQ("1,000", bed_.host().TextOf(PartPath("coinsEvoObj/lblCoinsEvo")));
  EXPECT_EQ("10", bed_.host().TextOf(PartPath("gemEvoObj/lblGemEvo")));
  EXPECT_TRUE(bed_.Active("coinsEvoObj"));
  EXPECT_TRUE(bed_.Active("gemEvoObj"));
  // Another kind, a castle ally and the ally itself are never offered; any step is.
  EXPECT_EQ((std::vector<int>{3, 5}), bed_.MatList());
  EXPECT_EQ("", bed_.host().TextOf(PartPath("lblAlert")));
  EXPECT_EQ("0%", ChanceText());

  // A kind with no other copy offers nothing.
  bed_.Choose(2);
  EXPECT_TRUE(bed_.MatList().empty());
  EXPECT_EQ(AlliesEvolutionControl::kNoMaterialText, bed_.host().TextOf(PartPath("lblAlert")));
}

TEST_F(AlliesEvolutionControlTest, ChoosingTheSameAllyKeepsTheSlotsAndAnotherEmptiesThem) {
  bed_.OwnAlly(1, kElfArcher);
  bed_.OwnAlly(2, kElfArcher);
  bed_.OwnAlly(3, kElfArcher);
  bed_.Open();
  bed_.Choose(1, {2});
  ASSERT_EQ("50%", ChanceText());
  // Ally 1 is chosen already, so this second press must neither clear slot 1 nor lower the chance.
  bed_.Choose(1);
  EXPECT_EQ("50%", ChanceText());
  EXPECT_TRUE(bed_.Active("heroMat1"));

  // Ally 3 leaves the materials and ally 1 joins them. Slot 1 must be emptied, since its material
  // was picked for ally 1, and the marks of the old ally and the old material go with it.
  bed_.Choose(3);
  EXPECT_EQ("0%", ChanceText());
  EXPECT_FALSE(bed_.Active("heroMat1"));
  EXPECT_EQ(nullptr, bed_.screen->mat1HeroModel);
  EXPECT_EQ((std::vector<int>{1, 2}), bed_.MatList());
  EXPECT_FALSE(Marked(MatCell(2)));
  EXPECT_FALSE(Marked(bed_.host().Get(AllyCellPath(1))->GetComponent<HeroCellTabCastleUI>()));
  EXPECT_TRUE(Marked(bed_.host().Get(AllyCellPath(3))->GetComponent<HeroCellTabCastleUI>()));
}

// The target is the ally's step plus one, and the chance falls with the distance of the material
// below it: none or above gives 100, one 50, two 20, three 10, four 4, five 0. An ally at step 3
// aims at 4, so a material at step 1 is three below and gives 10%.
TEST_F(AlliesEvolutionControlTest, EachMaterialGivesAChanceByHowFarItsStepIsBelowTheTarget) {
  struct Case {
    const char* name;
    int allyTier;
    int materialTier;
    std::string shown;
    engine::Color color;
  };
  const Case cases[] = {
      {"one step above the ally", 1, 2, "100%", AlliesEvolutionControl::kHighChance},
      {"two steps above the ally", 1, 3, "100%", AlliesEvolutionControl::kHighChance},
      {"the ally's own step", 1, 1, "50%", AlliesEvolutionControl::kMidChance},
      {"one step below the ally", 2, 1, "20%", AlliesEvolutionControl::kLowChance},
      {"two below", 3, 1, "10%", AlliesEvolutionControl::kLowChance},
      {"three below", 4, 1, "4%", AlliesEvolutionControl::kLowChance},
      {"four below", 5, 1, "0%", AlliesEvolutionControl::kLowChance},
  };
  auto ally = bed_.OwnAlly(1, kElfArcher);
  auto material = bed_.OwnAlly(2, kElfArcher);
  // The same two allies serve every case with their steps rewritten while the screen is closed.
  // Opening again clears the choice, so no case inherits the slots of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ally->evolutionLevel = c.allyTier;
    material->evolutionLevel = c.materialTier;
    bed_.Open();  // each opening starts from nothing chosen
    bed_.Choose(1, {2});
    EXPECT_EQ(c.shown, ChanceText());
    EXPECT_TRUE(SameColor(c.color, ChanceColor()));
    EXPECT_FLOAT_EQ(bed_.screen->totalPecent / 100.0f, Bar());
    bed_.Close();
  }
}

// The chances of the slots are added and capped at 100. An ally at step 3 aims at 4: materials at
// 2 and 1 give 20 + 10 = 30%. Materials at 3 and 4 for an ally at step 1 give 100 each, and the
// sum of 200 shows as 100% with a full bar.
TEST_F(AlliesEvolutionControlTest, TwoMaterialsAddUpAndTheChanceStopsAtFull) {
  struct Case {
    const char* name;
    int allyTier;
    int tier1;
    int tier2;
    std::string shown;
    float bar;
    engine::Color color;
  };
  const Case cases[] = {
      {"both at the ally's step", 2, 2, 2, "100%", 1.0f, AlliesEvolutionControl::kHighChance},
      {"both above the ally", 1, 3, 4, "100%", 1.0f, AlliesEvolutionControl::kHighChance},
      {"both three steps below", 4, 1, 1, "8%", 0.08f, AlliesEvolutionControl::kLowChance},
      {"one below, one two below", 3, 2, 1, "30%", 0.3f, AlliesEvolutionControl::kLowChance},
      {"the own step and one below", 2, 2, 1, "70%", 0.7f, AlliesEvolutionControl::kMidChance},
  };
  auto ally = bed_.OwnAlly(1, kElfArcher);
  auto first = bed_.OwnAlly(2, kElfArcher);
  auto second = bed_.OwnAlly(3, kElfArcher);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ally->evolutionLevel = c.allyTier;
    first->evolutionLevel = c.tier1;
    second->evolutionLevel = c.tier2;
    bed_.Open();
    bed_.Choose(1, {2, 3});
    EXPECT_EQ(c.shown, ChanceText());
    EXPECT_FLOAT_EQ(c.bar, Bar());
    EXPECT_TRUE(SameColor(c.color, ChanceColor()));
    bed_.Close();
  }
}

// Ally 1 aims at step 2, so materials 2 and 4 at step 1 are worth 50 each and material 3, already
// at step 2, is worth 100. The chance shown after each press therefore tells which slots are
// filled.
TEST_F(AlliesEvolutionControlTest, AMaterialFillsOneSlotAndARemoveButtonEmptiesIt) {
  bed_.OwnAlly(1, kElfArcher);
  bed_.OwnAlly(2, kElfArcher);
  bed_.OwnAlly(3, kElfArcher, 2);
  bed_.OwnAlly(4, kElfArcher);
  bed_.Open();
  bed_.Choose(1, {2});
  EXPECT_TRUE(bed_.Active("heroMat1"));
  EXPECT_FALSE(bed_.Active("matNothing1"));
  EXPECT_TRUE(bed_.Active("btnRemoveMat1"));
  EXPECT_EQ(2, Index(bed_.screen->heroMat1->GetCurrentHero()));
  EXPECT_TRUE(Marked(MatCell(2)));

  // The placed material pressed again stays in its slot, marked; the free slot stays free.
  ASSERT_TRUE(bed_.host().Click(MatCellPath(2)));
  EXPECT_EQ(2, Index(bed_.screen->mat1HeroModel));
  EXPECT_EQ(nullptr, bed_.screen->mat2HeroModel);
  EXPECT_TRUE(Marked(MatCell(2)));
  EXPECT_FALSE(bed_.Active("heroMat2"));
  EXPECT_EQ("50%", ChanceText());

  ASSERT_TRUE(bed_.host().Click(MatCellPath(3)));
  EXPECT_EQ(3, Index(bed_.screen->mat2HeroModel));
  EXPECT_EQ("100%", ChanceText());
  // Both slots filled: a third material changes nothing.
  ASSERT_TRUE(bed_.host().Click(MatCellPath(4)));
  EXPECT_FALSE(Marked(MatCell(4)));
  EXPECT_EQ(2, Index(bed_.screen->mat1HeroModel));
  EXPECT_EQ(3, Index(bed_.screen->mat2HeroModel));

  // Emptying slot 1 must not move slot 2's material down: material 3 stays where it is, and the
  // next one pressed goes into the gap.
  ASSERT_TRUE(bed_.host().Click(PartPath("btnRemoveMat1")));
  EXPECT_EQ(nullptr, bed_.screen->mat1HeroModel);
  EXPECT_FALSE(bed_.Active("heroMat1"));
  EXPECT_TRUE(bed_.Active("matNothing1"));
  EXPECT_FALSE(bed_.Active("btnRemoveMat1"));
  EXPECT_FALSE(Marked(MatCell(2)));
  EXPECT_EQ("100%", ChanceText()) << "slot 2's material is a step above";
  // The freed slot takes the next material.
  ASSERT_TRUE(bed_.host().Click(MatCellPath(4)));
  EXPECT_EQ(4, Index(bed_.screen->mat1HeroModel));

  // Slot 1 now holds material 4 alone, so the chance falls from the cap back to 50%.
  ASSERT_TRUE(bed_.host().Click(PartPath("btnRemoveMat2")));
  EXPECT_EQ(nullptr, bed_.screen->mat2HeroModel);
  EXPECT_EQ("50%", ChanceText());
}

// Three ways in are tried: the button without a material, the button with a material worth 0%, and
// EvolitionHero called directly. The ally at step 5 aims at 6, five above the material's step 1,
// hence the zero. The wallet is full, so money is not what stops the attempt.
TEST_F(AlliesEvolutionControlTest, EvolvingWithNoChanceOrNoMaterialDoesNothing) {
  Rich();
  bed_.OwnAlly(1, kElfArcher, 5);
  bed_.OwnAlly(2, kElfArcher);
  bed_.Open();
  bed_.Choose(1);
  ASSERT_TRUE(bed_.host().Click(kEvolve));
  bed_.Choose(1, {2});
  ASSERT_EQ("0%", ChanceText());
  ASSERT_TRUE(bed_.host().Click(kEvolve));
  bed_.screen->EvolitionHero();
  EXPECT_EQ(1000000, bed_.player().money);
  EXPECT_FALSE(bed_.host().Get(kConfirm)->activeSelf());
  EXPECT_TRUE(bed_.StoredAlly(2).has_value());
  EXPECT_EQ(5, Tier(1));
}

// Each case is short by exactly one coin, one gem or both. When both are short only the gem alert
// may appear, which is how the order of the two tests is seen.
TEST_F(AlliesEvolutionControlTest, GemsAreTestedBeforeCoinsAndAShortWalletChangesNothing) {
  struct Case {
    const char* name;
    int coins;
    int gems;
    bool gemAlert;
    bool coinAlert;
  };
  // Evolving into tier 2 costs 500 coins and 5 gems.
  const Case cases[] = {
      {"short of both", 499, 4, true, false},
      {"short of gems", 500, 4, true, false},
      {"short of coins", 499, 5, false, true},
  };
  bed_.OwnAlly(1, kElfArcher);
  bed_.OwnAlly(2, kElfArcher);
  bed_.Open();
  // This gives the advert bonus without playing a video: 50% from the material plus 10. It stays
  // until an attempt uses it, so each case finds 60% again although the screen is closed and
  // opened in between.
  bed_.screen->EndVideoAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bed_.Wallet(c.coins, c.gems);
    bed_.Choose(1, {2});
    ASSERT_EQ("60%", ChanceText());
    ASSERT_TRUE(bed_.host().Click(kEvolve));
    EXPECT_EQ(c.gemAlert, bed_.NoGemAlertShown());
    EXPECT_EQ(c.coinAlert, bed_.NoCoinsAlertShown());
    EXPECT_FALSE(bed_.host().Get(kConfirm)->activeSelf());
    // Asked to evolve anyway (as the confirmation would), the price is tested again.
    bed_.screen->EvolitionHero();
    // The alerts are closed before the next case, otherwise one left open would be mistaken for
    // that case's own.
    bed_.CloseAlerts();
    EXPECT_EQ(c.coins, bed_.player().money);
    EXPECT_EQ(c.gems, bed_.player().diamond);
    EXPECT_EQ(1, Tier(1));
    EXPECT_NE(nullptr, bed_.model().GetAlliesHeroWithID(2));
    EXPECT_EQ("60%", ChanceText()) << "the slots and the bonus stay";
    EXPECT_EQ(2, Index(bed_.screen->mat1HeroModel));
    // Opening again empties the slots but keeps the bonus, so the Choose of the next case places
    // the material afresh.
    bed_.Close();
    bed_.Open();
  }
  // A refused attempt is not an attempt: nothing is reported until the price has been paid.
  EXPECT_TRUE(bed_.Events("evolution_allies").empty());
}

// The button only opens the confirmation when the chance is below 100%; the attempt itself belongs
// to the Yes button. The wallet is looked at before the answer, after No and after Yes to show
// that only the last one spends.
TEST_F(AlliesEvolutionControlTest, BelowAFullChanceTheConfirmationAsksWithTheChance) {
  Rich();
  bed_.OwnAlly(1, kElfArcher);
  bed_.OwnAlly(2, kElfArcher);
  bed_.Open();
  bed_.screen->EndVideoAds();
  bed_.Choose(1, {2});
  ASSERT_EQ("60%", ChanceText());
  EXPECT_TRUE(SameColor(AlliesEvolutionControl::kMidChance, ChanceColor()));
  ASSERT_TRUE(bed_.host().Click(kEvolve));
  ASSERT_TRUE(bed_.host().Get(kConfirm)->activeSelf());
  EXPECT_EQ("The evolution succeeds with a chance of 60%. Evolve now?",
            bed_.host().TextOf(kConfirm + "/Frame/lblAlertEvolution"));
  EXPECT_EQ(1000000, bed_.player().money) << "nothing is spent before the answer";

  // No closes it and spends nothing.
  bed_.host().Advance(0.5);
  ASSERT_TRUE(bed_.host().Click(kConfirmNo));
  // The popup goes off only once its hide delay has run, so the check waits a little past it.
  bed_.host().Advance(shell::PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(bed_.host().Get(kConfirm)->activeSelf());
  EXPECT_EQ(1000000, bed_.player().money);
  EXPECT_EQ("60%", ChanceText());

  // Yes makes the attempt.
  Draw(0.6f);
  // The draw equals the chance, which still counts as a success, so the ally goes from step 1 to 2
  // and pays the price of step 2.
  ASSERT_TRUE(bed_.host().Click(kEvolve));
  bed_.host().Advance(0.5);
  ASSERT_TRUE(bed_.host().Click(kConfirmYes));
  bed_.host().Advance(shell::PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(bed_.host().Get(kConfirm)->activeSelf());
  EXPECT_EQ(2, Tier(1));
  EXPECT_EQ(1000000 - TierCoins(2), bed_.player().money);
}

// Materials worth 50 each add up to 100%, where there is nothing to confirm. The draw is 1.0, the
// worst possible, so a success here shows that a full chance does not depend on luck.
TEST_F(AlliesEvolutionControlTest, AtAFullChanceTheAttemptRunsAtOnceAndSucceedsWhateverTheDraw) {
  Rich();
  bed_.OwnAlly(1, kElfArcher);
  bed_.OwnAlly(2, kElfArcher);
  bed_.OwnAlly(3, kElfArcher);
  bed_.Open();
  Draw(1.0f);
  bed_.Choose(1, {2, 3});
  ASSERT_EQ("100%", ChanceText());
  ASSERT_TRUE(bed_.host().Click(kEvolve));
  EXPECT_FALSE(bed_.host().Get(kConfirm)->activeSelf());
  EXPECT_EQ(2, Tier(1));
}

// The material is always at the ally's own step, which fixes the chance at 50%. A draw up to and
// including 0.5 succeeds. Above it the ally drops one step but not below the first: from 3 to 2,
// while from 1 it stays at 1.
TEST_F(AlliesEvolutionControlTest, TheAttemptSucceedsUpToADrawEqualToTheChance) {
  struct Case {
    const char* name;
    int allyTier;
    float draw;
    int after;
  };
  const Case cases[] = {
      {"a draw below the chance", 1, 0.2f, 2},
      {"a draw equal to the chance", 1, 0.5f, 2},
      {"a draw above the chance", 3, 0.50001f, 2},
      {"a failure at the first step keeps it", 1, 0.9f, 1},
      {"a failure at the third step drops one", 3, 0.9f, 2},
  };
  // An attempt uses its material up, so every case takes two new indexes: 1 and 2, then 3 and 4,
  // and so on.
  int index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rich();
    const int allyIndex = index++;
    const int materialIndex = index++;
    bed_.OwnAlly(allyIndex, kElfArcher, c.allyTier, 7);
    bed_.OwnAlly(materialIndex, kElfArcher, c.allyTier);  // 50 %
    bed_.Open();
    Draw(c.draw);
    bed_.Choose(allyIndex, {materialIndex});
    ASSERT_EQ("50%", ChanceText());
    // The attempt is called directly because at 50% the button would stop at the confirmation.
    bed_.screen->EvolitionHero();
    auto ally = bed_.model().GetAlliesHeroWithID(allyIndex);
    ASSERT_NE(nullptr, ally);
    EXPECT_EQ(c.after, ally->evolutionLevel);
    EXPECT_EQ(7, ally->level) << "the ally keeps its level";
    const auto stored = bed_.StoredAlly(allyIndex);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(c.after, stored->evolutionLevel);
    EXPECT_EQ(7, stored->level);
    EXPECT_EQ(nullptr, bed_.model().GetAlliesHeroWithID(materialIndex));
    bed_.CloseAlerts();
    bed_.Close();
    // The next case lists only its own two allies.
    bed_.model().listAllyHeroesDB.erase(allyIndex);
    // The owned copy is removed along with its row, so that the ally of a finished case cannot
    // turn up in the lists of the next one.
    bed_.hub().RemoveAlliesHero(ally);
  }
}

// The ally at step 3 aims at 4, so materials at step 2 are two below and give 20 each. A draw of
// 0.9 is above 0.4 and fails: the ally drops to 2, the full price of step 4 is paid and both
// materials are gone.
TEST_F(AlliesEvolutionControlTest, AFailurePaysAndSpendsTheMaterialsAndTheirItemsComeOff) {
  bed_.Wallet(10000, 100);
  bed_.OwnAlly(1, kElfArcher, 3);
  bed_.OwnAlly(2, kElfArcher, 2);
  bed_.OwnAlly(3, kElfArcher, 2);
  // The bow is put on a material on purpose. Once its wearer is spent it must be free again, or it
  // would stay marked as worn by an ally that no longer exists.
  const int bow = bed_.WearBow(2);
  ASSERT_EQ(1, bed_.StoredItem(bow).equip);
  bed_.Open();
  Draw(0.9f);  // the chance is 20 + 20
  bed_.Choose(1, {2, 3});
  ASSERT_EQ("40%", ChanceText());
  bed_.screen->EvolitionHero();

  EXPECT_TRUE(bed_.AlertShows(Localized("evo_fail")));
  const std::vector<std::vector<platform::AnalyticsParameter>> failed = {
      {{"hero_id", "1"}, {"evolution_level", "4"}, {"success", "0"}, {"region", "3"}}};
  // The reported level is the step that was tried, 4, not the step 2 the ally ends at.
  EXPECT_EQ(failed, bed_.Events("evolution_allies"));
  EXPECT_EQ(2, Tier(1));
  EXPECT_EQ(10000 - TierCoins(4), bed_.player().money);
  EXPECT_EQ(100 - TierGems(4), bed_.player().diamond);
  EXPECT_EQ(0, bed_.SoundsPlayed(services::SoundManager::EvolutionSound));

  // The save is read back on its own, because a spend that changed only memory would be undone by
  // the next load.
  const data::PlayerDataModel stored = bed_.StoredPlayer();
  EXPECT_EQ(10000 - TierCoins(4), stored.money);
  EXPECT_EQ(100 - TierGems(4), stored.diamond);
  EXPECT_EQ(2, StoredTier(1));
  // Each spent material must be missing in three places: the save, the owned allies and the rows.
  // One left in any of them could come back or be listed again.
  for (int material : {2, 3}) {
    EXPECT_FALSE(bed_.StoredAlly(material).has_value()) << material;
    EXPECT_EQ(nullptr, bed_.model().GetAlliesHeroWithID(material)) << material;
    EXPECT_EQ(0u, bed_.model().listAllyHeroesDB.count(material)) << material;
  }
  // The item is checked in the save and in memory alike, since both carry the equip flag.
  EXPECT_EQ(0, bed_.StoredItem(bow).equip);
  EXPECT_EQ(0, bed_.model().listAllItemsDB.at(bow)->equip);

  // The screen starts over, with the spent allies gone from its list.
  EXPECT_EQ(AlliesEvolutionControl::kNoChanceText, ChanceText());
  EXPECT_FALSE(bed_.Active("heroUpgradate"));
  // The list is filled over some frames, so it is given time before it is compared.
  bed_.host().Advance(0.5);
  EXPECT_EQ(std::vector<int>{1}, bed_.AllyList());
}

// The material is already at the target step 3, so the chance is 100% and one press of the button
// makes the attempt without a confirmation. The draw of 0.99 therefore has no say.
TEST_F(AlliesEvolutionControlTest, ASuccessRaisesTheAllyCelebratesAndTheEffectGoes) {
  Rich();
  bed_.OwnAlly(1, kElfArcher, 2);
  bed_.OwnAlly(2, kElfArcher, 3);
  bed_.Open();
  Draw(0.99f);
  bed_.Choose(1, {2});
  ASSERT_TRUE(bed_.host().Click(kEvolve));

  EXPECT_EQ(3, Tier(1));
  EXPECT_EQ(3, StoredTier(1));
  EXPECT_FALSE(bed_.StoredAlly(2).has_value());
  EXPECT_TRUE(bed_.AlertShows(Localized("evo_success")));
  const std::vector<std::vector<platform::AnalyticsParameter>> succeeded = {
      {{"hero_id", "1"}, {"evolution_level", "3"}, {"success", "1"}, {"region", "0"}}};
  // On a success the reported level and the level the ally ends at are the same, 3.
  EXPECT_EQ(succeeded, bed_.Events("evolution_allies"));
  EXPECT_EQ(1, bed_.SoundsPlayed(services::SoundManager::EvolutionSound));
  EXPECT_EQ(1000000 - TierCoins(3), bed_.player().money);
  EXPECT_EQ(100000 - TierGems(3), bed_.player().diamond);

  EXPECT_TRUE(bed_.Active("evoSuccessParticle"));
  // The first wait ends 0.2 s before the effect's time is up and the second 0.1 s after it, so the
  // effect must go neither early nor late.
  bed_.host().Advance(AlliesEvolutionControl::kSuccessEffectTime - 0.2);
  EXPECT_TRUE(bed_.Active("evoSuccessParticle"));
  bed_.host().Advance(0.3);
  EXPECT_FALSE(bed_.Active("evoSuccessParticle"));
  EXPECT_FALSE(bed_.Active("evoLoseParticle"));
}

// The bonus belongs to the screen and not to the chosen ally. It is added to whatever the slots
// give, survives a change of ally, and goes back to 0 with an attempt, which also frees the video
// button.
TEST_F(AlliesEvolutionControlTest, TheVideoAddsTenPointsOnceUntilAnAttemptUsesThem) {
  Rich();
  bed_.OwnAlly(1, kElfArcher);
  bed_.OwnAlly(2, kElfArcher);
  bed_.OwnAlly(3, kMonk);
  bed_.OwnAlly(4, kMonk);
  bed_.OwnAlly(5, kElfArcher);
  shop::admanager::GetInstance();  // the game makes it at start-up
  bed_.Open();
  bed_.Choose(1, {2});
  ASSERT_EQ("50%", ChanceText());

  // The local advert counts down, then pays this screen's placement.
  ASSERT_TRUE(bed_.host().Click(PartPath("btnAds")));
  // This is just long enough for the local advert to finish. The bonus needs a further
  // kAdvertDelay, so the chance is still the plain 50% here.
  bed_.host().Advance(3.1);
  EXPECT_EQ("50%", ChanceText()) << "the bonus follows the reward after a moment";
  bed_.host().Advance(AlliesEvolutionControl::kAdvertDelay);
  EXPECT_EQ("60%", ChanceText());
  EXPECT_TRUE(SameColor(AlliesEvolutionControl::kMidChance, ChanceColor()));
  EXPECT_FALSE(bed_.screen->btnAds->interactable);

  // A second video gives no more.
  bed_.screen->ShowVideoAds();
  bed_.host().Advance(3.1 + AlliesEvolutionControl::kAdvertDelay);
  EXPECT_EQ("60%", ChanceText());

  // The bonus stays through other choices: on its own, then with a material.
  bed_.Choose(3);
  EXPECT_EQ("10%", ChanceText());
  bed_.Choose(1, {2});
  EXPECT_EQ("60%", ChanceText());

  // An attempt uses it, and the video can be watched again.
  Draw(0.0f);
  bed_.screen->EvolitionHero();
  bed_.CloseAlerts();
  EXPECT_TRUE(bed_.screen->btnAds->interactable);
  EXPECT_EQ(0.0f, bed_.screen->pecentAdd);
  bed_.host().Advance(0.5);
  // Ally 1 now aims at step 3 and ally 5 is at step 1, two below, so the material gives 20%. A
  // bonus left behind would make it 30%.
  bed_.Choose(1, {5});
  EXPECT_EQ("20%", ChanceText()) << "the ally is a step up now, and the bonus is gone";
}

// The reward callback is called by hand on a hidden screen. The second that follows matters: the
// bonus normally lands a moment after the reward, so a check made at once would pass even if it
// were still on its way.
TEST_F(AlliesEvolutionControlTest, AVideoWatchedWhileTheScreenIsHiddenGivesNothing) {
  bed_.OwnAlly(1, kElfArcher);
  bed_.OwnAlly(2, kElfArcher);
  bed_.Open();
  bed_.Close();
  bed_.screen->RewardedVideoManagerVideoRewarded();
  bed_.host().Advance(1.0);
  EXPECT_EQ(0.0f, bed_.screen->pecentAdd);
}

// The marks are shown for as long as the screen is open and forgotten when it goes. Two ways of
// going are covered: being hidden, and being destroyed while still open, where Close is not
// called.
TEST_F(AlliesEvolutionControlTest, ClosingTheScreenEmptiesTheNewAllyMarks) {
  bed_.OwnAlly(1, kElfArcher);
  bed_.hub().listNewAlliesID = {1};
  bed_.Open();
  EXPECT_TRUE(bed_.host().Get(AllyCellPath(1) + "/ImgNews")->activeSelf());
  bed_.Close();
  EXPECT_TRUE(bed_.hub().listNewAlliesID.empty());

  bed_.hub().listNewAlliesID = {1};
  bed_.Open();
  engine::Destroy(bed_.screen->gameObject());
  bed_.host().Step();
  EXPECT_TRUE(bed_.hub().listNewAlliesID.empty());
}

// A purchase refreshes the list of allies but leaves the current choice and its materials alone,
// so nothing moves under the player's hand. The new archer 4 appears after 1 and 2, with monk 3
// still ahead as the higher kind.
TEST_F(AlliesEvolutionControlTest, AlliesBoughtWhileOpenAreListedAtOnceButOfferedOnlyOnTheNextChoice) {
  bed_.OwnAlly(1, kElfArcher);
  bed_.OwnAlly(2, kElfArcher);
  bed_.OwnAlly(3, kMonk);
  bed_.Open();
  bed_.Choose(1);
  ASSERT_EQ(std::vector<int>{2}, bed_.MatList());

  // The ally pack grants a copy and asks the open screen to reload.
  bed_.OwnAlly(4, kElfArcher);
  // The reload is asked for through the instance, as it would be by code that has no pointer to
  // this screen.
  AlliesEvolutionControl::GetInstance()->ReloadListAlliesFromBuyNew();
  bed_.host().Advance(0.5);
  EXPECT_EQ((std::vector<int>{3, 1, 2, 4}), bed_.AllyList());
  EXPECT_EQ(std::vector<int>{2}, bed_.MatList());
  EXPECT_EQ(1, Index(bed_.screen->currentCell ? bed_.screen->currentCell->GetCurrentHero() : nullptr))
      << "the choice stays";

  // The step through ally 3 is needed, because pressing ally 1 again while it is chosen keeps
  // everything as it is. Coming back to it from another ally builds the material list anew, now
  // with 4.
  bed_.Choose(3);
  bed_.Choose(1);
  EXPECT_EQ((std::vector<int>{2, 4}), bed_.MatList());
}

// What was chosen and what was listed are both dropped on opening. Ally 2 went onto the castle
// meanwhile, so it moves to the front of the allies and is no longer offered as a material.
TEST_F(AlliesEvolutionControlTest, EachOpeningStartsOverWithTheListsRebuilt) {
  bed_.OwnAlly(1, kElfArcher);
  auto copy = bed_.OwnAlly(2, kElfArcher);
  bed_.Open();
  bed_.Choose(1, {2});
  bed_.Close();
  // While hidden, the copy goes onto the castle.
  copy->equip = true;
  bed_.Open();
  EXPECT_EQ(nullptr, bed_.screen->mat1HeroModel);
  EXPECT_EQ(AlliesEvolutionControl::kNoChanceText, ChanceText());
  EXPECT_EQ((std::vector<int>{2, 1}), bed_.AllyList());
  bed_.Choose(1);
  EXPECT_TRUE(bed_.MatList().empty());
}

TEST_F(AlliesEvolutionControlTest, BuyingMoreAlliesOpensTheAllyPackAndReportsIt) {
  bed_.Open();
  int opened = 0;
  // The hook is shared by the whole program and this lambda refers to a local variable. It has to
  // be replaced before the test ends, which the reset further down does while also testing the
  // case of an empty hook.
  shell::BaseGameController::appCalls.showPopupAlliesPack = [&opened] { ++opened; };
  ASSERT_TRUE(bed_.host().Click(PartPath("ButtonBuyMoreAllies")));
  EXPECT_EQ(1, opened);
  EXPECT_EQ(1u, bed_.Events("hero_pack_acvite").size());

  // Without the app-wide controller's call only the report is made.
  shell::BaseGameController::appCalls.showPopupAlliesPack = {};
  ASSERT_TRUE(bed_.host().Click(PartPath("ButtonBuyMoreAllies")));
  EXPECT_EQ(2u, bed_.Events("hero_pack_acvite").size());
}

// Step kTiers + 3 has no price. The material is raised to that same step so that the chance is a
// full 100%, which leaves the missing step as the reason the attempt is turned down.
TEST_F(AlliesEvolutionControlTest, AStepTheTiersLackIsNeitherPricedNorBought) {
  Rich();
  bed_.OwnAlly(1, kElfArcher);
  bed_.OwnAlly(2, kElfArcher);
  bed_.Open();
  bed_.Choose(1, {2});
  // The preview's step is beyond the ally's tiers (a save with a step its content lacks).
  bed_.screen->nextHeroUpgrade->evolutionLevel = kTiers + 3;
  bed_.screen->mat1HeroModel->evolutionLevel = kTiers + 3;
  // The models were changed behind the screen's back, so the chance has to be worked out again by
  // hand.
  bed_.screen->UpgradeRateEvo();
  ASSERT_EQ("100%", ChanceText());
  // At 100% the button goes straight to the attempt, and the direct call after it tries the same
  // without the button. Neither may take coins, raise the ally or use up the material.
  ASSERT_TRUE(bed_.host().Click(kEvolve));
  bed_.screen->EvolitionHero();
  EXPECT_EQ(1000000, bed_.player().money);
  EXPECT_EQ(1, Tier(1));
  EXPECT_TRUE(bed_.StoredAlly(2).has_value());
}

// Going back hides the screen and does not destroy it, so bed_.screen can still be read afterwards
// and the same screen can be opened again.
TEST_F(AlliesEvolutionControlTest, TheBackButtonHidesTheScreen) {
  bed_.Open();
  ASSERT_TRUE(bed_.host().Click(PartPath("ButtonBack")));
  EXPECT_FALSE(bed_.screen->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::management

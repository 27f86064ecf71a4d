// The app-wide ally detail popup: opened through the app-wide controller for any hero record, it shows
// a copy of the record at the first step and at the step of each star tab, never the record itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/heroes/AlliesScreens.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroTestSupport.h"
#include "game/management/heroes/PopupAlliesDetailControl.h"
#include "game/shell/popups/PopupController.h"

namespace game::management {
namespace {

using data::CharacterModel;
using hero_testing::HeroTestBed;
namespace ht = hero_testing;

// Entries count from 1 while `popupByIDs` counts from 0, so entry 16 is read at index 15.
constexpr int kAlliesDetailEntry = 16;
constexpr const char* kPopup = "MainController/PopupAlliesDetail";
const std::string kPanel = std::string(kPopup) + "/Panel";
const std::string kDetail = kPanel + "/PanelHeroSupportDetail/Frame";

class PopupAlliesDetailControlTest : public ::testing::Test {
 protected:
  PopupAlliesDetailControlTest() : bed_(ht::AllyTabContent(), {}) {}

  engine::TestHost& host() { return bed_.host(); }

  /// Opens the popup for `ally` through the app-wide controller and lets it settle.
  PopupAlliesDetailControl& Open(const std::shared_ptr<CharacterModel>& ally) {
    // The popup is made on first use and kept, so a later call returns a reference to the same
    // component, now showing the other ally.
    bed_.main().ShowPopupAlliesDetail(ally);
    host().Advance(0.5);
    return *host().Get(kPopup)->GetComponent<PopupAlliesDetailControl>();
  }
  HeroSupportDetailUI& Detail(PopupAlliesDetailControl& popup) { return *popup.heroSupportDetailUI; }
  int StarsShown(PopupAlliesDetailControl& popup) {
    int shown = 0;
    // Counts the star objects that are active, which matches the step on show: one star at step 1,
    // three at step 3.
    for (const auto& star : Detail(popup)._evolutionStars) shown += star->activeSelf() ? 1 : 0;
    return shown;
  }
  std::string Star(int n) { return kPanel + "/StarTabs/Star" + std::to_string(n); }
  bool TabOn(int n) { return host().Get(Star(n))->GetComponent<engine::ui::Toggle>()->isOn(); }

  HeroTestBed bed_;
};

TEST_F(PopupAlliesDetailControlTest, ItOpensOnACopyAtStepOneAndStarThreeShowsStepThreeOfTheSameAlly) {
  std::shared_ptr<CharacterModel> ally = bed_.OwnAlly(4, 6, ht::kEnt);
  // Step 2 differs from both the opening step and the tab tapped later, so the checks can tell the
  // ally's own step from the one shown.
  ally->evolutionLevel = 2;
  const auto tiers = ally->evolutionList;
  PopupAlliesDetailControl& popup = Open(ally);

  EXPECT_TRUE(host().Get(kPopup)->activeSelf());
  EXPECT_EQ(ally, popup.curAllies);
  EXPECT_EQ(1, popup.curEvolution);
  const std::shared_ptr<CharacterModel> first = Detail(popup).GetCurentHero();
  ASSERT_NE(nullptr, first);
  EXPECT_NE(ally, first) << "a copy, not the ally";
  EXPECT_EQ(1, first->evolutionLevel);
  EXPECT_EQ(6, first->level);
  EXPECT_EQ(1, StarsShown(popup));
  // The 5 is the ally's level 6 less the first level, as level 1 adds nothing to the step's base
  // damage.
  EXPECT_EQ("30", host().TextOf(kDetail + "/lblDamage"));  // step 1: 20 + 2 × 5
  EXPECT_TRUE(TabOn(1));
  // One tab per step of the ally.
  for (int n = 1; n <= AlliesScreens::kStarTabs; ++n)
    EXPECT_EQ(n <= 4, host().Get(Star(n))->activeSelf()) << "tab " << n;

  // Changing the step replaces the shown copy with a new one. Level and step list carry over from
  // the ally, and only `evolutionLevel` differs, so damage goes from 30 to 70 through the base
  // alone.
  ASSERT_TRUE(host().Click(Star(3)));
  EXPECT_EQ(3, popup.curEvolution);
  const std::shared_ptr<CharacterModel> third = Detail(popup).GetCurentHero();
  EXPECT_NE(first, third) << "each step shows a new copy";
  EXPECT_EQ(3, third->evolutionLevel);
  EXPECT_EQ(3, StarsShown(popup));
  EXPECT_EQ("70", host().TextOf(kDetail + "/lblDamage"));  // step 3: 60 + 2 × 5
  EXPECT_EQ(ally, popup.curAllies);
  EXPECT_EQ(2, ally->evolutionLevel) << "the ally keeps its own step";
  EXPECT_EQ(6, ally->level);
  EXPECT_EQ(tiers, ally->evolutionList);
  EXPECT_EQ(tiers, third->evolutionList) << "the copy shares the ally's steps";
}

TEST_F(PopupAlliesDetailControlTest, OpenedAgainForAnotherAllyItStartsAtStepOneInTheSamePopup) {
  PopupAlliesDetailControl& popup = Open(bed_.OwnAlly(1, 1, ht::kSeraph));
  // Leaves the popup on step 4, so that opening it again has to reset the step, the stars and the
  // tab toggles.
  ASSERT_TRUE(host().Click(Star(4)));
  engine::GameObject* made = host().Get(kPopup);
  const int children = bed_.main().transform()->childCount();

  std::shared_ptr<CharacterModel> monk = bed_.OwnAlly(2, 1, ht::kMonk);
  PopupAlliesDetailControl& again = Open(monk);
  EXPECT_EQ(&popup, &again);
  // The same object in the list and an unchanged child count together show that no second popup
  // was made.
  EXPECT_EQ(made, bed_.main().popupByIDs.at(kAlliesDetailEntry - 1).Get());
  EXPECT_EQ(children, bed_.main().transform()->childCount());
  EXPECT_EQ(monk, again.curAllies);
  EXPECT_EQ(1, again.curEvolution);
  EXPECT_EQ(1, StarsShown(again));
  EXPECT_TRUE(TabOn(1));
  EXPECT_FALSE(TabOn(4));
  EXPECT_EQ(4, made->transform()->GetSiblingIndex());
}

TEST_F(PopupAlliesDetailControlTest, AStepBeyondTheAllysLastShowsItsLast) {
  std::shared_ptr<CharacterModel> ally = bed_.OwnAlly(1, 1, ht::kMonk);
  PopupAlliesDetailControl& popup = Open(ally);
  // Called directly, because the tab of a step the ally lacks is hidden and cannot be tapped. The
  // request is cut down to the ally's last step, so four stars show.
  popup.OnSelectAlliesStar(AlliesScreens::kStarTabs);
  EXPECT_EQ(4, StarsShown(popup));
  EXPECT_EQ("80", host().TextOf(kDetail + "/lblDamage"));  // step 4 at level 1
  EXPECT_EQ(1, ally->evolutionLevel);
}

TEST_F(PopupAlliesDetailControlTest, AMainHeroFromTheHeroPanelsInfoShowsUnderItsOwnName) {
  std::shared_ptr<CharacterModel> paladin = bed_.ContentHero(ht::kPaladin);
  // The popup takes main heroes as well as allies, and the record need not be owned by the player.
  PopupAlliesDetailControl& popup = Open(paladin);
  EXPECT_EQ("Paladin", host().TextOf(kDetail + "/lblHeroName"));
  EXPECT_EQ("Holds the gate.", host().TextOf(kDetail + "/lblDes"));
  EXPECT_EQ(paladin, popup.curAllies);
  // Main heroes have three steps.
  EXPECT_TRUE(host().Get(Star(3))->activeSelf());
  // The number of tabs follows the record's own step list, so the fourth one, shown for an ally
  // with four steps, is hidden here.
  EXPECT_FALSE(host().Get(Star(4))->activeSelf());
}

TEST_F(PopupAlliesDetailControlTest, APreviewLevelsUpgradesAndEquipsNothing) {
  // Plenty of money, so a refused upgrade cannot be put down to an empty wallet.
  bed_.Wallet(100000, 1000);
  std::shared_ptr<CharacterModel> ally = bed_.OwnAlly(1, 5, ht::kMonk);
  PopupAlliesDetailControl& popup = Open(ally);
  for (const char* control : {"/btnUpgrade", "/SkillAllies/btnUpgradeSkill"})
    EXPECT_FALSE(host().Get(kDetail + control)->GetComponent<engine::ui::Button>()->interactable) << control;
  // The equip button is absent altogether, while the two upgrade buttons exist but are disabled.
  EXPECT_EQ(nullptr, host().Find(kDetail + "/btnEquip"));
  // Goes past the disabled button, so the method itself must leave level and money alone during a
  // preview.
  Detail(popup).UpgradeHero();
  EXPECT_EQ(5, ally->level);
  EXPECT_EQ(100000, bed_.player().money);
}

TEST_F(PopupAlliesDetailControlTest, NoAllyIsLoggedAndShowsNothing) {
  // Capture starts just before the call and ends with `GetCapturedStderr`, so the log holds only
  // what this opening wrote.
  testing::internal::CaptureStderr();
  bed_.main().ShowPopupAlliesDetail(nullptr);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("PopupAlliesDetail: no ally given; nothing shown")) << log;
  engine::GameObject* popup = bed_.main().popupByIDs.at(kAlliesDetailEntry - 1).Get();
  // The popup is created before the missing ally is noticed, so it exists but stays inactive.
  ASSERT_NE(nullptr, popup) << "made on first use all the same";
  EXPECT_FALSE(popup->activeSelf());
  // The two entry points treat null differently: the controller logs and carries on, while the
  // popup's own setter throws.
  EXPECT_THROW(popup->GetComponent<PopupAlliesDetailControl>()->SetAlliesData(nullptr),
               std::invalid_argument);
}

TEST_F(PopupAlliesDetailControlTest, ItsCloseButtonClosesIt) {
  Open(bed_.OwnAlly(1, 1, ht::kMonk));
  ASSERT_TRUE(host().Click(kPanel + "/ButtonClose"));
  // Closing takes effect only after `kHideDelay`, so the test waits a little longer than that
  // before looking.
  host().Advance(shell::PopupController::kHideDelay + 0.1);
  EXPECT_FALSE(host().Get(kPopup)->activeSelf());
}

}  // namespace
}  // namespace game::management

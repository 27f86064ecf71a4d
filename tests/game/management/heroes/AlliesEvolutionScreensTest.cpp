// The ally evolution screen as built: every control a player can press answers, and the confirmation
// popup made from the registry closes on either answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlliesEvolutionTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupRegistry.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/admanager.h"
#include "platform/AdvertCountdown.h"
#include "support/ControlSweep.h"

namespace game::management {
namespace {

using evolution_testing::EvolutionTestBed;
using evolution_testing::kElfArcher;

class AlliesEvolutionScreensTest : public ::testing::Test {
 protected:
  /// A new screen on three fresh elf archers, the first chosen and the second in slot 1.
  engine::GameObject* OpenChosen() {
    if (bed_.screen) {
      engine::Destroy(bed_.screen->gameObject());
      bed_.screen = nullptr;
      bed_.host().Step();
    }
    // A video asked for by an earlier press plays out first: it lies over every screen.
    for (int frame = 0; frame < 600 && bed_.host().Find(platform::AdvertCountdown::kObjectName); ++frame)
      bed_.host().Step();
    bed_.CloseAlerts();
    bed_.model().listSupportCharacter.listCharacters.clear();
    bed_.model().listAllyHeroesDB.clear();
    for (int index : {1, 2, 3}) bed_.OwnAlly(index, kElfArcher);
    bed_.Wallet(100000, 1000);
    bed_.Open();
    bed_.Choose(1, {2});
    return bed_.screen->gameObject();
  }

  EvolutionTestBed bed_;
};

TEST_F(AlliesEvolutionScreensTest, EveryControlAnswersAPress) {
  shop::admanager::GetInstance();
  const std::vector<std::string> pressed = stonewatch::test::SweepControls(
      bed_.host(), {"ally evolution", [&] { return OpenChosen(); }, 1.5,
                    [](const std::string& path) {
                      // The chosen ally and the placed material are the choices already made.
                      return path.ends_with("/Ally1") || path.ends_with("/Mat2");
                    }});
  for (const char* control : {"ButtonEvolution", "btnAds", "ButtonBuyMoreAllies", "ButtonBack",
                              "btnRemoveMat1", "ListAllies/Content/Ally3", "ListAlliesMat/Content/Mat3"}) {
    const std::string path = "/" + evolution_testing::PartPath(control);
    EXPECT_NE(pressed.end(), std::find(pressed.begin(), pressed.end(), path)) << path << " was not pressed";
  }
}

TEST_F(AlliesEvolutionScreensTest, TheConfirmationFromTheRegistryClosesOnEitherAnswer) {
  AlliesEvolutionScreens::Register();
  for (const char* answer : {"ButtonYes", "ButtonNo"}) {
    SCOPED_TRACE(answer);
    engine::GameObject* popup =
        engine::ui::PopupRegistry::Open(AlliesEvolutionScreens::kPopupConfirm, bed_.Canvas());
    ASSERT_NE(nullptr, popup);
    EXPECT_FALSE(popup->activeSelf()) << "built hidden";
    popup->GetComponent<shell::PopupController>()->ShowPopup();
    bed_.host().Advance(0.5);
    ASSERT_TRUE(bed_.host().Click(std::string("Canvas/") + AlliesEvolutionScreens::kPopupConfirm + "/Frame/" +
                                  answer));
    bed_.host().Advance(shell::PopupController::kHideDelay + 0.1);
    EXPECT_FALSE(popup->activeSelf());
    engine::Destroy(popup);
    bed_.host().Step();
  }
}

}  // namespace
}  // namespace game::management

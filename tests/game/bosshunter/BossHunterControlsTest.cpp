// Every control of the boss hunt's loss popup answers a press: each is pressed once from a fresh loss
// of the boss-hunter battle (the castle falls under a wave), and one that leaves the screen as it was
// is named.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneManager.h"
#include "game/bosshunter/BossHunterTestBed.h"
#include "game/shell/app/MainController.h"
#include "game/shop/admanager.h"
#include "support/ControlSweep.h"

namespace game::battle::bosshunter {
namespace {

constexpr const char* kLosePopup = "Canvas/GamePopupInGame/PopupLoseBoss";

class BossHunterControlsTest : public BossHunterTestBed {
 public:
  void SetUp() override {
    BossHunterTestBed::SetUp();
    // Where the popup's home button leads: a stand-in, the lobby has its own tests.
    engine::SceneManager::RegisterScene("BossScene",
                                        [](engine::Scene&) { engine::GameObject::Create("Lobby"); });
    shop::admanager::GetInstance();
    host().Step();
  }

  engine::GameObject* FreshLoss() {
    shell::MainController* app = shell::MainController::GetInstance();
    for (int frame = 0; frame < 600 && app->IsSwitchingScene(); ++frame) host().Step();
    for (engine::Transform* popup : app->transform()->children()) popup->gameObject()->SetActive(false);
    if (!Start(Boss())) return nullptr;
    host().Advance(3.0);
    CastleIngameController* castle = CastleIngameController::GetInstance();
    castle->_imortalMode = false;
    castle->EnemyAttack(1.0e9f, 0.0f);
    host().Advance(3.0);
    return host().Find(kLosePopup);
  }
};

TEST_F(BossHunterControlsTest, EveryControlOfTheBossLossPopupAnswersAPress) {
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"boss loss popup", [this] { return FreshLoss(); }, 1.5, {}});
  EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                          [](const std::string& path) { return path.ends_with("/ButtonHome"); }));
}

}  // namespace
}  // namespace game::battle::bosshunter

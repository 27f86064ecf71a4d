#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/enemies/Enemy.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "support/DrawnArt.h"

namespace game::battle {
namespace {

using engine::Vector2;

/// What of the field is put under a control.
enum class FieldThing { Enemy, DamageNumber, Tree };

struct LayerCase {
  const char* control;  // the HUD element's path
  FieldThing thing;
};

/// The first stage's battle (the first zone has the trees), with enemies on the field.
class BattleLayeringTest : public ::testing::Test {
 protected:
  BattleLayeringTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    // The settings start first, so the speed-up button shows.
    online::RemoteSettingSaveGame::GetInstance();
    host().Step();
    GamePlayScene::Register();
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    hub->curLevelSelect = hub->_listLevelSave->GetLevel(1, 1);
    ASSERT_NE(nullptr, hub->curLevelSelect);
    services::Lang::getInstance()->setLanguage(services::Lang::kEnglish);
    // The skill buttons on the left, where the enemies walk down past them.
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::SKILL_AREA, 1);
    host().LoadScene(GamePlayController::kSceneName);
    for (int i = 0; i < 1200 && !Enemy(); ++i) host().Step();
    ASSERT_NE(nullptr, Enemy());
    // A pause and its continue leave the speed-up button in its dimmed off look.
    ASSERT_TRUE(host().Click("Canvas/ButtonPause"));
    ASSERT_TRUE(host().Click("Canvas/GamePopupInGame/PopupPause/Panel/ButtonContinue"));
    host().Advance(1.0);
    ASSERT_FLOAT_EQ(GamePlayController::kSpeedUpOffAlpha,
                    GamePlayController::GetInstance()->btnSpeedUp->alpha);
    ASSERT_NE(nullptr, Enemy());
  }

  engine::TestHost& host() { return bed_.host(); }

  static enemies::Enemy* Enemy() {
    const EnemyWaveManager* waves = EnemyWaveManager::Instance();
    if (!waves) return nullptr;
    for (const auto& enemy : waves->GetListEnemy())
      if (enemy && enemy->gameObject()->activeInHierarchy()) return enemy.Get();
    return nullptr;
  }

  /// The field object of kind `thing`, put with its middle at world point `at`.
  engine::GameObject* PutUnder(FieldThing thing, Vector2 at) {
    switch (thing) {
      case FieldThing::Enemy: {
        engine::GameObject* enemy = Enemy()->gameObject();
        enemy->transform()->SetPosition(at);
        return enemy;
      }
      case FieldThing::DamageNumber: {
        // A number rises from a point under where it is shown, and grows as it appears.
        GamePlayController::GetInstance()->ShowTextDamage(88888, true, {at.x, at.y - 1.0f, 0.0f});
        host().Advance(0.15);
        engine::GameObject* shown = nullptr;
        for (engine::Transform* t : host().Get("Battle/IngameItems")->transform()->children())
          if (t->gameObject()->activeSelf()) shown = t->gameObject();
        if (shown) shown->transform()->SetPosition(at);
        return shown;
      }
      case FieldThing::Tree: {
        engine::GameObject* tree = nullptr;
        for (engine::Transform* t : host().Get("Battle/Background")->transform()->GetChild(0)->children())
          if (t->gameObject()->name == "TreeLeft") tree = t->gameObject();
        if (tree) tree->transform()->SetPosition(at);
        return tree;
      }
    }
    return nullptr;
  }

  /// The colours of every pixel of `rect` in a frame drawn now.
  static std::vector<engine::Color> PixelsOf(const engine::RectF& rect) {
    engine::SoftwareRenderer frame(host_width, host_height);
    engine::RenderSystem::DrawFrame(frame);
    std::vector<engine::Color> pixels;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y)
      for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x)
        pixels.push_back(frame.ReadPixel(x, y));
    return pixels;
  }

  static constexpr int host_width = 1080;
  static constexpr float kCornerInset = 16.0f;
  static constexpr int host_height = 1920;
  data::testing::HubTestBed bed_;
};

TEST_F(BattleLayeringTest, NothingOfTheFieldShowsThroughTheBattlesControls) {
  const LayerCase cases[] = {
      {"Canvas/ToggleAutoAttack", FieldThing::Enemy},
      {"Canvas/ToggleAutoSkill", FieldThing::Enemy},
      {"Canvas/CoinGroup", FieldThing::Enemy},
      {"Canvas/lblLevelName", FieldThing::Enemy},
      {"Canvas/lblLevelName", FieldThing::DamageNumber},
      {"Canvas/lblWaveNumb", FieldThing::DamageNumber},
      {"Canvas/ButtonSpeedUp", FieldThing::Enemy},
      {"Canvas/ButtonPause", FieldThing::Enemy},
      {"Canvas/WaveProgressBar", FieldThing::Tree},
      {"Canvas/WaveProgressBar", FieldThing::Enemy},
      {"Canvas/SkillGroup/ButtonSkill1", FieldThing::Enemy},
      {"Canvas/SkillGroup/ButtonSkill3", FieldThing::Enemy},
      {"Canvas/CastleBlood", FieldThing::DamageNumber},
  };
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(nullptr, camera);
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.control);
    engine::GameObject* control = host().Get(c.control);
    ASSERT_TRUE(control->activeInHierarchy());
    // The drawn frames round their corners off, so the field may show in the corners: the rest of the
    // control must cover it.
    const engine::RectF whole = control->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const float inset = std::min({kCornerInset, whole.w * 0.25f, whole.h * 0.25f});
    const engine::RectF rect{whole.x + inset, whole.y + inset, whole.w - 2 * inset, whole.h - 2 * inset};
    const Vector2 middle = camera->ScreenToWorldPoint({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f});
    engine::GameObject* thing = PutUnder(c.thing, middle);
    ASSERT_NE(nullptr, thing);
    const std::vector<engine::Color> over = PixelsOf(rect);
    // The same frame with the field object far off the field.
    const Vector2 was = thing->transform()->position();
    thing->transform()->SetPosition({100.0f, 100.0f});
    const std::vector<engine::Color> without = PixelsOf(rect);
    thing->transform()->SetPosition(was);
    int differing = 0;
    for (size_t i = 0; i < over.size(); ++i) differing += over[i] == without[i] ? 0 : 1;
    EXPECT_EQ(0, differing) << "pixels of the control that show " << thing->name << " under it, of "
                            << over.size();
  }
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(host().Screenshot((shots / "battle_hud_over_field.png").string()));
  stonewatch::test::ExpectDrawnArt(host());
}

}  // namespace
}  // namespace game::battle

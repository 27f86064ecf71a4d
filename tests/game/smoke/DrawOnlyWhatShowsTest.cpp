// The interface is drawn leaving out what lies off the screen or outside its clip, and laid out only
// where something changed. Neither may change a pixel: each screen here is drawn as the game draws it,
// then laid out again whole and drawn with nothing left out, and the two pictures must be the same.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISystem.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/enemies/Enemy.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace game::shell {
namespace {

using engine::ui::UILayout;
using engine::ui::UISystem;

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DrawOnlyWhatShowsTest : public ::testing::Test {
 protected:
  DrawOnlyWhatShowsTest() : bed_(std::map<std::string, std::string>{}) {}

  ~DrawOnlyWhatShowsTest() override {
    UISystem::cullHidden = true;
    UILayout::onlyWhatChanged = true;
  }

  engine::TestHost& host() { return bed_.host(); }

  /// The screen as the game draws it and as a whole layout drawn in full shows it are the same.
  void ExpectTheSamePictureInFull(const std::string& name) {
    SCOPED_TRACE(name);
    const std::filesystem::path dir = host().dataPath();
    const auto fast = dir / (name + "-fast.png");
    const auto full = dir / (name + "-full.png");
    ASSERT_TRUE(host().Screenshot(fast.string()));
    stonewatch::test::ExpectDrawnArt(host());
    UISystem::cullHidden = false;
    UILayout::onlyWhatChanged = false;
    UILayout::LayoutAll();
    ASSERT_TRUE(host().Screenshot(full.string()));
    stonewatch::test::ExpectDrawnArt(host());
    UISystem::cullHidden = true;
    UILayout::onlyWhatChanged = true;
    const std::string a = Bytes(fast);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == Bytes(full)) << "the pictures " << fast << " and " << full << " differ";
  }

  data::testing::HubTestBed bed_;
};

TEST_F(DrawOnlyWhatShowsTest, TheHomeScreenAndAScrolledStageListLookTheSame) {
  stonewatch::test::PrepareHome(host());
  ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host()));
  ExpectTheSamePictureInFull("home");

  host().Click("/Canvas/Panels/FightTab/ButtonWorldMap");
  host().Advance(0.6);
  host().Click("/Canvas/WorldMap/Zones/Content/Zone1/BG/ButtonSelect");
  host().Advance(1.0);
  host().Click("/Canvas/WorldMap/MapZone/Panel/ButtonStageList");
  host().Advance(1.0);
  engine::GameObject* levels = host().Get("/Canvas/WorldMap/StageList/Levels");
  ASSERT_TRUE(levels->activeInHierarchy());
  // A drag up the list: cells leave at the top and the lower ones come into view.
  const engine::RectF view = levels->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  auto at = [&view](float down) {
    return engine::Screen::AreaToWindow({view.CenterX(), view.y + view.h * down});
  };
  host().PointerDown(at(0.8f).x, at(0.8f).y);
  host().Step();
  for (int step = 1; step <= 10; ++step) {
    const engine::Vector2 p = at(0.8f - 0.06f * static_cast<float>(step));
    host().PointerMove(p.x, p.y);
    host().Step();
  }
  host().PointerUp(at(0.2f).x, at(0.2f).y);
  host().Advance(0.5);
  ExpectTheSamePictureInFull("stage-list");
}

TEST_F(DrawOnlyWhatShowsTest, ABattleFrameWithEnemiesAndDamageTextsLooksTheSame) {
  online::RemoteSettingSaveGame::GetInstance();
  host().Step();
  battle::GamePlayScene::Register();
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  hub->curLevelSelect = hub->_listLevelSave->GetLevel(1, 1);
  ASSERT_NE(nullptr, hub->curLevelSelect);
  services::Lang::getInstance()->setLanguage(services::Lang::kEnglish);
  host().LoadScene(battle::GamePlayController::kSceneName);
  host().Advance(12.0);
  ASSERT_NE(nullptr, engine::FindObjectOfType<enemies::Enemy>()) << "no enemy on the field";
  battle::GamePlayController* game = battle::GamePlayController::GetInstance();
  for (int i = 0; i < 20; ++i) game->ShowTextDamage(100 + i, i % 3 == 0, {-4.0f + 0.4f * i, 1.0f, 0.0f});
  host().Advance(0.2);
  ExpectTheSamePictureInFull("battle");
}

}  // namespace
}  // namespace game::shell

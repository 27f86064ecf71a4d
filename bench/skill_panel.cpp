// The skill and preview widgets of the hero screens on the settled home screen of a returning player
// who owns the first main hero and an ally: the CPU time of
// - "SkillDetailOpen": a tap on a skill icon, which opens the skill detail popup and fills it, and
//   the frame that lays it out (the popup is closed again between taps, untimed);
// - "HeroPreviewBuild/Ally" and ".../MainHero": building a hero preview in the UI and showing a hero
//   on it, with the frame that follows (the preview is destroyed between runs, untimed);
// - "HeroPreviewScene": a preview on a scene skeleton with its weapon dresser switching between two
//   main heroes, each switch rebuilding the skeleton and putting the weapon on.

#include <benchmark/benchmark.h>

#include <memory>

#include "BattleBench.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/records/CharacterModel.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/heroes/allies/AllyTemplates.h"
#include "game/heroes/main/MainHeroTemplates.h"
#include "game/management/heroes/HeroOutGameUI.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/ListSkillUIController.h"
#include "game/management/heroes/SkillScreens.h"
#include "game/management/heroes/SkillUIController.h"
#include "game/shell/popups/PopupController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::data::CharacterModel;
using game::management::HeroOutGameUI;

// Opens the home screen on `host` for a player past the tutorial and lets it settle; returns its canvas.
engine::Transform* OpenHome(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  engine::GameObject* canvas = stonewatch::test::OpenFreshHome(host);
  game::data::SkeletonContent::Register(game::heroes::MainHeroTemplates::kSkeletonsResource);
  game::data::SkeletonContent::Register(game::heroes::AllyTemplates::kSkeletonsResource);
  host.Step(60);
  return canvas->transform();
}

/// The player's copy of main hero `charID`, owned from now on.
std::shared_ptr<CharacterModel> OwnedHero(int charID) {
  game::data::GameItemManager::GetInstance()->UnlockMainHero(charID);
  for (const auto& hero :
       game::data::GameDataManager::GetInstance()->playerData->listMainCharacter.listCharacters)
    if (hero->charID == charID) return hero;
  return nullptr;
}

void BM_SkillDetailOpen(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    engine::Transform* canvas = OpenHome(host);
    engine::GameObject* popup =
        engine::ui::PopupRegistry::Open(game::management::SkillScreens::kPopupSkillDetail, canvas);
    game::management::ListSkillUIController* row =
        game::management::SkillScreens::BuildSkillRow("SkillRow", canvas, {0, -700}, popup);
    row->SetListSkillData(OwnedHero(1));
    host.Step();
    game::management::SkillUIController& icon = *row->listSkill[0];
    for (auto _ : state) {
      icon.SelectSkill();
      host.Step();
      state.PauseTiming();
      if (!popup->activeSelf()) state.SkipWithError("the skill detail popup did not open");
      popup->GetComponent<game::shell::PopupController>()->ClosePopup();
      host.Advance(game::shell::PopupController::kHideDelay + 0.1);
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_SkillDetailOpen)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_HeroPreviewBuild(benchmark::State& state, bool ally) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    engine::Transform* canvas = OpenHome(host);
    std::shared_ptr<CharacterModel> hero;
    if (ally) {
      hero = std::make_shared<CharacterModel>();
      hero->CopyDataFromOtherChar(*game::data::GameDataManager::GetInstance()->GetAlliesHeroWithID(5));
      hero->isSupport = true;
    } else {
      hero = OwnedHero(1);
    }
    for (auto _ : state) {
      HeroOutGameUI* preview =
          game::management::HeroPreviewScreens::BuildHeroPreview("Preview", canvas, {0, 300}, {420, 420});
      preview->setHeroData(hero);
      host.Step();
      state.PauseTiming();
      if (!preview->curHero) state.SkipWithError("the preview showed nothing");
      engine::Destroy(preview->gameObject());
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_HeroPreviewBuild, Ally, true)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK_CAPTURE(BM_HeroPreviewBuild, MainHero, false)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_HeroPreviewScene(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    engine::GameObject* object = engine::GameObject::Create("ScenePreview");
    object->AddComponent<engine::SkeletonAnimation>();
    auto* weapon = object->AddComponent<game::heroes::HeroWeaponManager>();
    weapon->_templateSkin = "weapon_template";
    weapon->_slot = "weapon";
    weapon->_templateAttachment = "weapon";
    auto* preview = object->AddComponent<HeroOutGameUI>();
    host.Step();
    const std::shared_ptr<CharacterModel> heroes[] = {OwnedHero(1), OwnedHero(2)};
    int next = 0;
    for (auto _ : state) {
      preview->setHeroData(heroes[next]);
      host.Step();
      next = 1 - next;
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_HeroPreviewScene)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();

/*
 * Fills the overview scene's ready-made panels and labels from the game's data. Starting the scene
 * and flipping the content switch both lead to `ShowList`, which picks the records by `isDebug`,
 * gives record i to panel i and hides the rest. No panels are created here, so the lists must be
 * filled before `Start` runs.
 */
#include "game/shell/devtools/DebugSceneControl.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"

namespace game::shell {

namespace {

using Heroes = std::vector<std::shared_ptr<data::CharacterModel>>;

// A total that was never saved reads as 0, and a missing label is skipped.
void ShowTotal(engine::ui::Text* label, const char* key) {
  if (label) label->text = services::MPHelper::FormatGameMoney(engine::PlayerPrefs::GetInt(key, 0));
}

// Screen i shows record i; the screens beyond the records are hidden.
template <class Screen, class ShowOne>
void Fill(const std::vector<engine::ObjectRef<Screen>>& screens, const Heroes& heroes, ShowOne show) {
  // With three screens and two records, screens 0 and 1 are shown and screen 2 is hidden. A null
  // record hides its own screen without moving the others up, and records beyond the last screen
  // are not shown.
  for (std::size_t i = 0; i < screens.size(); ++i) {
    Screen* screen = screens[i].Get();
    if (!screen) continue;
    const bool shown = i < heroes.size() && heroes[i];
    // The screen is switched on before it gets its record, so it is already active when it fills
    // itself.
    screen->gameObject()->SetActive(shown);
    if (shown) show(*screen, heroes[i]);
  }
}

}  // namespace

void DebugSceneControl::Start() { ShowList(); }

void DebugSceneControl::ShowList() {
  ShowHeroes();
  ShowTotals();
  ShowAllies();
}

void DebugSceneControl::ShowHeroes() {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  // Only the list of pointers is copied; the panels receive the same hero records that the content
  // or the player holds.
  Heroes heroes;
  if (isDebug) {
    if (hub->GetListMainCharacter()) heroes = hub->GetListMainCharacter()->listCharacters;
  } else if (hub->playerData) {
    heroes = hub->playerData->listMainCharacter.listCharacters;
  }
  Fill(listHeroUI, heroes,
       [](management::HeroUIController& screen, const auto& hero) { screen.SetHeroData(hero); });
}

void DebugSceneControl::ShowTotals() {
  // The first label stands for the whole row: without it none of the four totals is written.
  if (!lblTotalGem) return;
  using Keys = services::PlayerPreferDefined;
  ShowTotal(lblTotalGem.Get(), Keys::totalDiamond);
  ShowTotal(lblTotalGemUsed.Get(), Keys::diamondUsed);
  ShowTotal(lblTotalCoins.Get(), Keys::totalCoins);
  ShowTotal(lblTotalCoinsUsed.Get(), Keys::totalCoinsUsed);
}

void DebugSceneControl::ShowAllies() {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  Heroes allies;
  if (isDebug) {
    // Copies at level 1: the content's records are shared by every screen of the run.
    if (hub->GetlistSupportCharacter()) {
      for (const auto& ally : hub->GetlistSupportCharacter()->listCharacters) {
        if (!ally) continue;
        auto copy = std::make_shared<data::CharacterModel>();
        copy->CopyDataFromOtherChar(*ally);
        // Set after the copy, which could otherwise overwrite the level.
        copy->level = 1;
        allies.push_back(copy);
      }
    }
  } else if (hub->playerData) {
    // The owned copies that have their row, each with the row's level.
    allies = hub->playerData->OwnedAlliesWithRows();
  }
  Fill(listAlliesUI, allies,
       [](management::HeroSupportDetailUI& screen, const auto& ally) { screen.SetHeroData(ally, 0); });
}

void DebugSceneControl::CloseAction() { MainController::GetInstance()->goToScecen(kHomeScene); }

void DebugSceneControl::SetContentShown(bool on) {
  // The flag has to change first, because `ShowList` reads it to choose the records.
  isDebug = on;
  ShowList();
}

}  // namespace game::shell

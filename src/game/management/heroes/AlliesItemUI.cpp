/*
 * Fills one cell of the ally list from a shared CharacterModel and passes the player's choice on.
 * SetHeroData stores the ally and writes the badge, name, level and portrait; Update then compares
 * levels and rewrites the label when they differ. A toggle switched on goes through OnSelectHero,
 * which gives the ally to the hero panel, and then reaches the tab. The "new" marks live in
 * GameDataManager, so they outlast the cell.
 */
#include "game/management/heroes/AlliesItemUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/heroes/AlliesDetailControl.h"
#include "game/management/heroes/HeroTiers.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/services/SingletonClass.h"

namespace game::management {

namespace {

/// The ally's portrait, or none for an id the picture list lacks.
std::optional<engine::Sprite> Portrait(const data::CharacterModel& ally) {
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  if (!art) return std::nullopt;
  const std::vector<engine::Sprite>& pictures = art->GetListImgSupport();
  // Ids count from 1 and pictures from 0: id 1 takes picture 0, and id 0 gives -1 and no portrait.
  const int index = ally.charID - 1;
  if (index < 0 || index >= static_cast<int>(pictures.size())) return std::nullopt;
  return pictures[static_cast<size_t>(index)];
}

// Marks hold the ally's `index`, not the charID that picks the portrait.
bool IsNew(const data::CharacterModel& ally) {
  const std::vector<int32_t>& marks = data::GameDataManager::GetInstance()->listNewAlliesID;
  return std::find(marks.begin(), marks.end(), ally.index) != marks.end();
}

}  // namespace

void AlliesItemUI::Awake() {
  if (toggle) toggle->onValueChanged.AddListener(engine::Bind(this, &AlliesItemUI::OnToggleChanged));
}

void AlliesItemUI::Update() {
  if (curHero && curHero->level != shownLevel_) ShowLevel();
}

void AlliesItemUI::SetHeroData(const std::shared_ptr<data::CharacterModel>& hero) {
  curHero = hero;
  if (!hero) return;
  data::CharacterModel& ally = *hero;
  if (imgNews) imgNews->SetActive(IsNew(ally));
  if (ally.evolutionLevel <= 0) ally.evolutionLevel = 1;
  // A step past the list reads the ally's own name.
  if (lblHeroName) lblHeroName->text = hero_tiers::TierName(ally);
  ShowLevel();
  if (imgHero) {
    imgHero->sprite = Portrait(ally);
    // Without a portrait the image turns fully transparent, so no blank square shows.
    imgHero->color = imgHero->sprite ? engine::Color::White() : engine::Color::Clear();
  }
}

void AlliesItemUI::ShowLevel() {
  shownLevel_ = curHero->level;
  if (lblLevel) lblLevel->text = std::to_string(shownLevel_);
}

void AlliesItemUI::OnSelectHero() {
  if (!curHero || !heroUIDetail) return;
  heroUIDetail->SetHeroData(curHero);
  // The mark is erased only while this cell's badge is showing.
  if (imgNews && imgNews->activeSelf()) {
    imgNews->SetActive(false);
    std::erase(data::GameDataManager::GetInstance()->listNewAlliesID, curHero->index);
  }
}

void AlliesItemUI::OnToggleChanged(bool on) {
  // A cell switched off by its group reports here too, and must not select itself.
  if (!on) return;
  OnSelectHero();
  if (AlliesDetailControl* tab = services::SingletonClass<AlliesDetailControl>::Instance())
    tab->OnSelectAllies(this);
}

}  // namespace game::management

/*
 * Draws one hero record into a list cell and passes the cell's tap on to the castle screen. Both
 * setters go through `Fill`, which draws everything once and binds the stat calculator; `Update`
 * then compares the record's level with the last one drawn and refreshes only the level and power
 * labels. The record is shared with the rest of the game, so changes made elsewhere are seen
 * through `curHero` without a new fill.
 */
#include "game/management/castle/HeroCellTabCastleUI.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/castle/CastleScreenViews.h"
#include "game/management/castle/ListMainHeroTabCastleUI.h"
#include "game/management/heroes/HeroCombatPower.h"
#include "game/management/heroes/HeroTiers.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/services/MPHelper.h"
#include "game/services/SingletonClass.h"

namespace game::management {
namespace {

using data::CharacterModel;

void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string CpText(int64_t power) {
  return services::MPHelper::FormatArgs(HeroCellTabCastleUI::kCpText,
                                        {services::MPHelper::FormatGameMoney(static_cast<double>(power))});
}

}  // namespace

void HeroCellTabCastleUI::SetMainHeroData(const std::shared_ptr<CharacterModel>& _hero) { Fill(_hero, true); }

void HeroCellTabCastleUI::SetHeroData(const std::shared_ptr<CharacterModel>& _hero) { Fill(_hero, false); }

void HeroCellTabCastleUI::Fill(const std::shared_ptr<CharacterModel>& hero, bool isMainHero) {
  curHero = hero;
  if (!hero) return;
  data::GameDataManager* game = data::GameDataManager::GetInstance();
  if (!isMainHero && imgNews) {
    const auto& fresh = game->listNewAlliesID;
    // The new-ally list holds `index` values, while the portrait further down is chosen by
    // `charID`.
    imgNews->SetActive(std::find(fresh.begin(), fresh.end(), hero->index) != fresh.end());
  }
  // A tier below the first is read as the first, and kept so.
  if (hero->evolutionLevel < 1) hero->evolutionLevel = 1;
  for (size_t i = 0; i < heroStar.size(); ++i) Show(heroStar[i], static_cast<int>(i) < hero->evolutionLevel);
  if (lblName) lblName->text = hero_tiers::TierName(*hero);
  if (lblLevel) lblLevel->text = std::to_string(hero->level);

  if (imgHero) {
    const data::GamePrefabsManager* prefabs = data::GamePrefabsManager::GetInstance();
    const std::vector<engine::Sprite>* portraits =
        prefabs ? &(isMainHero ? prefabs->GetListImgMainHero() : prefabs->GetListImgSupport()) : nullptr;
    // `charID` counts from 1, so hero 3 takes element 2. An id outside the list clears the sprite,
    // so a reused cell does not keep the previous hero's portrait.
    if (portraits && hero->charID >= 1 && static_cast<size_t>(hero->charID) <= portraits->size()) {
      imgHero->sprite = (*portraits)[static_cast<size_t>(hero->charID - 1)];
    } else {
      imgHero->sprite.reset();
    }
  }
  // `Update` watches the level alone, so a changed equip flag shows here only after the next fill.
  Show(checkMarkObj, hero->equip);

  // Without a power label the calculator stays unbound, which is why `Update` checks the label
  // before using it.
  if (!_txtCP) return;
  if (isMainHero) {
    _heroData.SetHeroModel(hero);
  } else {
    _heroData.SetAlliesHeroModel(hero);
  }
  // The cell's label holds a 32-bit number; a power beyond it reads as its end.
  const int64_t power = std::clamp<int64_t>(HeroCombatPower(_heroData), std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max());
  _txtCP->text = CpText(power);
}

void HeroCellTabCastleUI::Update() {
  // `Fill` leaves `curHeroLevel` as it was, so a new cell, still at -1, redraws once on its first
  // frame and afterwards only when the level differs.
  if (!curHero || curHero->level == curHeroLevel) return;
  if (lblLevel) lblLevel->text = std::to_string(curHero->level);
  curHeroLevel = curHero->level;
  if (_txtCP) _txtCP->text = CpText(HeroCombatPower(_heroData));
}

void HeroCellTabCastleUI::SelectHero() {
  SelectHero(true);
  if (imgNews && imgNews->activeSelf()) {
    imgNews->SetActive(false);
    if (curHero) {
      auto& fresh = data::GameDataManager::GetInstance()->listNewAlliesID;
      // The entry leaves the game data's own list, so the badge stays off when the cell is filled
      // again.
      fresh.erase(std::remove(fresh.begin(), fresh.end(), curHero->index), fresh.end());
    }
  }
  if (CastleHeroPickView* castle = FindSceneView<CastleHeroPickView>())
    castle->SelectHero(curHero, gameObject());
  ListMainHeroTabCastleUI* list = services::SingletonClass<ListMainHeroTabCastleUI>::Instance();
  // The check skips a main-hero list that exists but is hidden, so it does not take a cell tapped
  // in another list.
  if (list && list->isActiveAndEnabled()) list->SelectHero(this);
}

// Marks this cell alone; a cell marked earlier keeps its mark until it is called with false.
void HeroCellTabCastleUI::SelectHero(bool select) { Show(selectHero, select); }

}  // namespace game::management

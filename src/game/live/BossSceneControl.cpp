/*
 * Runs the boss lobby: which boss is shown, at which level, who stands on the castle, and the way
 * into battle. Start prepares the labels and launches SetUp, which takes the boss list once, shows
 * the boss last played and then places the heroes. The arrows and icons change curBoss and hand
 * over to ShowBoss, with isShowBoss blocking a second change until that routine ends. Figure, info
 * panel and level selector work on one shared boss record, so a new curLevel has to reach the
 * panel, which may lower it, before the selector's stars are drawn.
 */
#include "game/live/BossSceneControl.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/live/BossHunterManager.h"
#include "game/live/BossInfoUI.h"
#include "game/live/BossUI.h"
#include "game/management/CastleManager.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;

const engine::Color kStarOffTint = engine::Color::FromBytes(128, 128, 128);

void Localize(const engine::ObjectRef<engine::ui::Text>& label, const char* key) {
  if (engine::ui::Text* text = label.Get()) text->text = services::Lang::getInstance()->getString(key);
}

// The popup's own controller opens it where there is one; a bare object is just switched on.
void ShowPopupOf(const engine::ObjectRef<engine::GameObject>& popup) {
  engine::GameObject* object = popup.Get();
  if (!object) return;
  if (auto* controller = object->GetComponent<shell::PopupController>()) {
    controller->ShowPopup();
  } else {
    object->SetActive(true);
  }
}

void GoToScene(const std::string& name) {
  if (shell::MainController* app = shell::MainController::GetInstance()) {
    app->goToScecen(name);
  } else {
    engine::SceneManager::LoadScene(name);
  }
}

}  // namespace

void BossSceneControl::Start() {
  Localize(langPrize, "prize");
  Localize(langBack, "back");
  Localize(langUpgrade, "upgrade");
  Localize(langMaterial, "material");
  Localize(langEquiptment, "equipment");
  Localize(langSkill, "skills");
  Localize(langAllies, "allies");

  engine::Time::SetTimeScale(1.0f);
  if (showBossParticle) showBossParticle->SetActive(true);

  // The boss last sent into battle comes back at its highest unlocked level.
  BossHunterManager* manager = BossHunterManager::GetInstance();
  // The preference holds a position in listBoss, not a boss id, so it is turned into an id through
  // the figure. A position past the list finds no figure and changes no level.
  const int last = PlayerPrefs::GetInt(kLastBossPlay, 0);
  if (BossUI* figure = FigureAt(last)) {
    for (const auto& boss : manager->_listBossModel->listBossModel) {
      if (!boss || boss->bossID != figure->bossID) continue;
      if (auto detail = manager->GetBossDetailWithID(boss->bossID)) boss->curLevel = detail->star;
      break;
    }
  }

  services::SoundManager::GetInstance()->PlayBackgroundMusicInGame();

  curBossUI = FigureAt(curBoss);
  // curBoss starts at 0, with nothing before it. SetUp then moves on to the last boss, and
  // LoadBossPirze sets the level buttons.
  SetInteractable(btnPrevStar, false);
  SetInteractable(btnPrev, false);
  if (lblDaiLyPlay) lblDaiLyPlay->text = kUnlimited;
  StartRoutine("SetUp", SetUp());
}

BossUI* BossSceneControl::FigureAt(int position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return listBoss[static_cast<size_t>(position)].Get();
}

void BossSceneControl::SetInteractable(const engine::ObjectRef<engine::ui::Button>& button,
                                       bool interactable) {
  if (engine::ui::Button* target = button.Get()) target->interactable = interactable;
}

void BossSceneControl::SetIconsInteractable(bool interactable) {
  for (const auto& icon : listBossIcon)
    if (engine::ui::Toggle* toggle = icon.Get()) toggle->interactable = interactable;
}

void BossSceneControl::ReloadCastleData() {
  // Stopping first keeps two set-ups from running side by side. Once the boss list is held, the
  // new run only places the heroes again, after 0.1 seconds.
  StopRoutine("SetUp");
  StartRoutine("SetUp", SetUp());
}

engine::Routine BossSceneControl::SetUp() {
  co_await engine::Wait(kSetUpWait);
  // Done on the first run only: ReloadCastleData comes here again with the list filled and must
  // not disturb the boss on show.
  if (!_listBossModel || _listBossModel->listBossModel.empty()) {
    BossHunterManager* manager = BossHunterManager::GetInstance();
    _listBossModel = manager->_listBossModel;
    if (BossUI* figure = curBossUI.Get()) {
      figure->SetBossHunterData(GetBossHunterWithID(figure->bossID));
      if (bossInfoUI) bossInfoUI->SetBossHunterData(figure->curBoss);
    }
    const int last = PlayerPrefs::GetInt(kLastBossPlay, 0);
    // OnChangeBoss returns at once for the position already held, so this case takes the
    // isShowBoss lock and starts ShowBoss itself.
    if (curBoss == last) {
      if (BossUI* figure = curBossUI.Get()) {
        if (auto detail = manager->GetBossDetailWithID(figure->bossID); detail && figure->curBoss)
          figure->curBoss->curLevel = detail->star;
      }
      isShowBoss = true;
      StartRoutine(ShowBoss());
    } else {
      OnChangeBoss(last);
    }
    LoadBossPirze();
    co_await engine::Wait(kAfterFirstShow);
  }
  PlaceHeroes();
}

// Makes the figure a sibling of the marker `at`, at the marker's position, and returns null
// without a marker or a template name. PlaceHeroes keeps the result in a member reference, through
// which its next call destroys the figure.
engine::GameObject* BossSceneControl::PlaceFigure(const std::string& templateName,
                                                  const engine::ObjectRef<engine::GameObject>& at) {
  engine::GameObject* placeObject = at.Get();
  if (!placeObject || templateName.empty()) return nullptr;
  engine::Transform* place = placeObject->transform();
  engine::GameObject* figure = engine::Instantiate(templateName, place->parent(), place->position());
  figure->transform()->SetLocalScale(engine::Vector2::one());
  figure->SetActive(true);
  return figure;
}

void BossSceneControl::PlaceHeroes() {
  data::PrefabsInGame* prefabs = data::PrefabsInGame::GetInstance();
  if (mainHero) engine::Destroy(mainHero.Get());
  mainHero = nullptr;
  // A player without a main hero yet has nobody on the castle.
  if (std::shared_ptr<data::CharacterModel> hero = data::GameDataManager::GetInstance()->GetMainHero()) {
    if (engine::GameObject* figure = PlaceFigure(prefabs->GetMainHero(hero->charID), mainHeroPos)) {
      mainHero = figure;
      if (auto* controller = figure->GetComponent<heroes::MainHeroIngameController>())
        controller->SetMainHero(hero);
    }
  }

  listSupportHero = management::CastleManager::GetInstance()->GetListSupportHero();
  // Both arrays follow the ally keys 1 to 4, so key 3 is index 2, the second left place. All four
  // old figures go before a new one is made, so a slot emptied since the last call stays empty.
  engine::ObjectRef<engine::GameObject>* figures[4] = {&leftHero1, &rightHero1, &leftHero2, &rightHero2};
  const engine::ObjectRef<engine::GameObject>* places[4] = {&leftHero1Pos, &rightHero1Pos, &leftHero2Pos,
                                                            &rightHero2Pos};
  for (auto* figure : figures) {
    if (*figure) engine::Destroy(figure->Get());
    *figure = nullptr;
  }
  for (int key = 1; key <= 4; ++key) {
    auto found = listSupportHero.find(key);
    if (found == listSupportHero.end() || !found->second) continue;
    const std::shared_ptr<data::CharacterModel>& ally = found->second;
    engine::GameObject* figure = PlaceFigure(prefabs->GetPrefabsSupport(ally->charID), *places[key - 1]);
    if (!figure) continue;
    *figures[key - 1] = figure;
    if (auto* controller = figure->GetComponent<heroes::SupportHeroInGameController>())
      controller->SetAlliesHero(ally, false);
  }
}

void BossSceneControl::OnChangeBoss(int bossSelect) {
  if (bossSelect == curBoss || isShowBoss) return;
  isShowBoss = true;
  SetIconsInteractable(false);
  // Kept before curBoss is overwritten, since ShowBoss hides the figure at this position.
  oldBoss = curBoss;
  curBoss = bossSelect;
  // Positions outside the list land on its ends: with 3 bosses, a saved position of 7 becomes 2,
  // with the next button off.
  if (bossSelect >= Count() - 1) {
    SetInteractable(btnNext, false);
    SetInteractable(btnPrev, true);
    curBoss = Count() - 1;
  } else if (bossSelect <= 0) {
    SetInteractable(btnPrev, false);
    SetInteractable(btnNext, true);
    curBoss = 0;
  } else {
    SetInteractable(btnPrev, true);
    SetInteractable(btnNext, true);
  }
  StartRoutine(ShowBoss());
}

void BossSceneControl::NextAction() {
  if (isShowBoss) return;
  isShowBoss = true;
  oldBoss = curBoss;
  ++curBoss;
  // There is no wrap-around: with 3 bosses, the step from 1 to 2 switches the next button off, and
  // a further call stays at 2.
  if (curBoss < Count() - 1) {
    SetInteractable(btnPrev, true);
    SetInteractable(btnNext, true);
  } else {
    SetInteractable(btnNext, false);
    SetInteractable(btnPrev, true);
    curBoss = Count() - 1;
  }
  StartRoutine(ShowBoss());
}

void BossSceneControl::PrevAction() {
  if (isShowBoss) return;
  isShowBoss = true;
  oldBoss = curBoss;
  --curBoss;
  if (curBoss <= 0) {
    SetInteractable(btnPrev, false);
    SetInteractable(btnNext, true);
    curBoss = 0;
  } else {
    SetInteractable(btnPrev, true);
    SetInteractable(btnNext, true);
  }
  StartRoutine(ShowBoss());
}

engine::Routine BossSceneControl::ShowBoss() {
  if (engine::GameObject* particle = showBossParticle.Get()) {
    // Off and on again, so the effect starts over even when it is still active from the change
    // before.
    particle->SetActive(false);
    particle->SetActive(true);
  }
  engine::ObjectRef<BossUI> shown = FigureAt(curBoss);
  // The old figure goes at once and the new one comes after half a second. When both positions are
  // equal, as can happen on the first show, the same figure is hidden and brought back.
  if (BossUI* old = FigureAt(oldBoss)) old->gameObject()->SetActive(false);
  // Keeps the icons in step with the arrows; it is done without notice because the icon's listener
  // would call back into OnChangeBoss.
  if (curBoss >= 0 && curBoss < static_cast<int>(listBossIcon.size()))
    if (engine::ui::Toggle* icon = listBossIcon[static_cast<size_t>(curBoss)].Get())
      icon->SetIsOnWithoutNotify(true);
  co_await engine::Wait(kChangeHalf);

  if (BossUI* figure = shown.Get()) {
    figure->gameObject()->SetActive(true);
    curBossUI = figure;
    figure->SetBossHunterData(GetBossHunterWithID(figure->bossID));
    if (bossInfoUI) bossInfoUI->SetBossHunterData(figure->curBoss);
  }
  // Comes after the panel, which may have lowered the record's curLevel, and after curBossUI was
  // moved to the new figure.
  LoadBossPirze();
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::Equip_sfx, 1.0f);
  co_await engine::Wait(kChangeHalf);

  // The lock taken by the caller is released here; leaving the routine earlier would keep the
  // arrows and icons without effect.
  isShowBoss = false;
  SetIconsInteractable(true);
}

void BossSceneControl::RefreshLevel() {
  if (BossUI* figure = curBossUI.Get()) figure->ReloadData();
  if (bossInfoUI) bossInfoUI->ReloadData();
  LoadBossPirze();
}

void BossSceneControl::NextStarBoss() {
  BossUI* figure = curBossUI.Get();
  if (!figure || !figure->curBoss) return;
  figure->curBoss->curLevel = std::min(figure->curBoss->curLevel + 1, BossInfoUI::kMaxLevel);
  RefreshLevel();
}

void BossSceneControl::PreviewStarBoss() {
  BossUI* figure = curBossUI.Get();
  if (!figure || !figure->curBoss) return;
  figure->curBoss->curLevel = std::max(figure->curBoss->curLevel - 1, 1);
  RefreshLevel();
}

void BossSceneControl::LoadBossPirze() {
  const BossUI* figure = curBossUI.Get();
  if (!figure || !figure->curBoss) return;
  const int level = figure->curBoss->curLevel;
  for (size_t i = 0; i < starObj.size(); ++i) {
    engine::ui::Image* star = starObj[i].Get();
    if (!star) continue;
    // Star indexes start at 0, so level 3 lights 0, 1 and 2.
    const bool lit = static_cast<int>(i) < level;
    star->sprite = lit ? starOn : starOff;
    star->color = lit ? engine::Color::White() : kStarOffTint;
  }
  // A level above the unlocked one can be looked at; its play button stays off (the info panel).
  SetInteractable(btnNextStar, level < BossInfoUI::kMaxLevel);
  SetInteractable(btnPrevStar, level > 1);
}

std::shared_ptr<data::BossHunterModel> BossSceneControl::GetBossHunterWithID(int id) const {
  if (_listBossModel)
    for (const auto& boss : _listBossModel->listBossModel)
      if (boss && boss->bossID == id) return boss;
  // The result is never null, not even before SetUp has taken the list. The new record does not
  // join the list, and its bossID is not set from `id`.
  return std::make_shared<data::BossHunterModel>();
}

void BossSceneControl::BackAtion() { GoToScene(kHomeScene); }

void BossSceneControl::ShowSkillAction() { ShowPopupOf(popupSkill); }

void BossSceneControl::PlayHunterBossAction() {
  const data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
  const int limit = online::RemoteSettingSaveGame::GetInstance()->bossHunterDaily;
  // Both conditions must hold: with a limit of 5, the sixth battle of the day is refused at VIP
  // level 1 and goes ahead at level 2.
  if (player.vipLevel <= kLastNonVipLevel && player.bossHunterDaily >= limit) {
    ShowPopupOf(popupAlertPlay);
    return;
  }
  PlayBossHunter();
}

void BossSceneControl::PlayBossHunter() {
  BossUI* figure = curBossUI.Get();
  if (!figure || !figure->curBoss) return;
  // BossInGameUI takes the boss from here when the battle's header starts, so it has to be set
  // before the scene changes. The chosen level travels in the same record.
  BossHunterManager::GetInstance()->curBossHunter = figure->curBoss;
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // Each battle counts against the day's limit.
  players->_playerdata->bossHunterDaily += 1;
  GoToScene(kBattleScene);
  players->SavePlayerData();
  PlayerPrefs::SetInt(kLastBossPlay, curBoss);
  PlayerPrefs::Save();
}

}  // namespace game::live

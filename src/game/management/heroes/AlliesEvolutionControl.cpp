/*
 * Runs the ally evolution screen, from choosing an ally and its materials to the paid random
 * attempt. Choosing an ally builds a preview copy one step higher, and that copy drives the
 * material list, the price and the chance. Filling or emptying a slot recounts the chance, which
 * the evolve action checks before it either attempts at once or opens a confirmation. The attempt
 * changes the real ally record and its row, removes the materials and then resets the screen, so
 * it must finish with the slots and the chosen cell before that reset. The ally list is rebuilt by
 * a named routine that is stopped before each restart.
 */
#include "game/management/heroes/AlliesEvolutionControl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/castle/CastleScreenViews.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/castle/LineUpScreens.h"
#include "game/management/heroes/HeroTiers.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/admanager.h"
#include "platform/Analytics.h"

namespace game::management {
namespace {

using data::CharacterModel;
using Holder = services::ComponentHolder<AlliesEvolutionControl>;

// Starting and stopping the rebuild must use this same name, or an older run would not be stopped.
constexpr const char* kReloadRoutine = "ReloadListAllies";

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the object that owns the component. References to a plain game object pick the
// non-template overload above.
template <class C>
void Show(const engine::ObjectRef<C>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

void Mark(HeroCellTabCastleUI* cell, bool marked) {
  if (cell) cell->SelectHero(marked);
}

data::PlayerModel* Player() {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  return hub ? hub->playerData.get() : nullptr;
}

void ClearNewAllyMarks() {
  // The hub is not built just for this.
  if (data::GameDataManager* hub = data::GameDataManager::instance.get()) hub->listNewAlliesID.clear();
}

}  // namespace

AlliesEvolutionControl* AlliesEvolutionControl::GetInstance() { return Holder::Get(); }

void AlliesEvolutionControl::Start() {
  LoadLanguage();
  BaseGameController::Start();
  // Registered only after the base start has run; from here GetInstance can return this screen.
  Holder::Held() = this;
  started_ = true;
  ResetScreen();
}

void AlliesEvolutionControl::OnEnable() {
  // The first opening is the start's.
  if (started_) ResetScreen();
}

void AlliesEvolutionControl::OnDisable() { ClearNewAllyMarks(); }

void AlliesEvolutionControl::OnDestroy() {
  ClearNewAllyMarks();
  // Forgets the registration only if it is still this screen's, so a newer instance that
  // registered itself meanwhile keeps its place.
  if (Holder::Get() == this) Holder::Reset();
}

// The slots go first because emptying each one recounts the chance and writes the label. The
// placeholder text has to come after both, or a computed percentage would replace it. The video
// bonus is deliberately left out of the reset, so it carries over to the next opening.
void AlliesEvolutionControl::ResetScreen() {
  ResetHeroMat1();
  ResetHeroMat2();
  ResetMainHero();
  SetText(lblHeroName, "");
  SetText(lblSuccessRate, kNoChanceText);
  StartReload();
  // A bonus held from an earlier opening is not watched for twice.
  if (btnAds) btnAds->interactable = services::MPHelper::checkInternetAvail() && pecentAdd == 0.0f;
}

void AlliesEvolutionControl::LoadLanguage() {
  // Holds pointers to the label members beside their text keys, so adding a caption takes one more
  // row. Labels that are not set are skipped by SetText.
  const std::pair<engine::ObjectRef<engine::ui::Text>*, const char*> labels[] = {
      {&langSuccesRate, "success_rate"},
      {&langEvolution, "evolution"},
      {&langSellectAllies, "sellect_allies"},
      {&langSelectMaterial, "sellect_allies_material"},
      {&langBuyMoreAllies, "buy_more_allies"},
      {&langNotes, "allies_evo_notes"},
      {&langBack, "back"},
      {&langYes, "yes"},
      {&langNo, "no"},
  };
  for (const auto& [label, key] : labels) SetText(*label, Localized(key));
}

// ---- Lists ----

void AlliesEvolutionControl::StartReload() {
  // One rebuild at a time: a second one would walk the cells while the first still makes them.
  StopRoutine(kReloadRoutine);
  // A hidden screen starts no routine; the next OnEnable comes back here through ResetScreen.
  if (gameObject()->activeInHierarchy()) StartRoutine(kReloadRoutine, ReloadListAllies());
}

void AlliesEvolutionControl::ReloadListAlliesFromBuyNew() {
  if (!isActiveAndEnabled()) return;  // the next opening rebuilds the list
  StartReload();
}

// Serves both the ally list and the material list, which differ only in the parent and the press
// handler. The flag `made` tells the caller whether a cell was newly instantiated, so the ally
// list pauses only for new cells.
HeroCellTabCastleUI* AlliesEvolutionControl::CellAt(
    std::vector<engine::ObjectRef<HeroCellTabCastleUI>>& cells, size_t i,
    const engine::ObjectRef<engine::GameObject>& parent,
    void (AlliesEvolutionControl::*onPress)(HeroCellTabCastleUI*), bool* made) {
  *made = false;
  if (i < cells.size() && cells[i]) {
    cells[i]->gameObject()->SetActive(true);
    return cells[i].Get();
  }
  const std::string& name = alliesCell.empty() ? std::string(LineUpScreens::kHeroCellTemplate) : alliesCell;
  engine::GameObject* object = engine::Instantiate(name, parent ? parent->transform() : transform());
  object->transform()->SetLocalScale({1.0f, 1.0f});
  object->transform()->SetLocalPosition({0.0f, 0.0f});
  auto* cell = object->GetComponent<HeroCellTabCastleUI>();
  // A template without the hero cell component is a setup error that no later step could work
  // around, so it throws instead of returning null.
  if (!cell) throw std::logic_error("AlliesEvolutionControl: template " + name + " has no hero cell");
  if (auto* button = object->GetComponent<engine::ui::Button>()) {
    // The cell's own tap belongs to the castle screen; here a press chooses in this screen.
    button->onClick.RemoveAllListeners();
    // The listener keeps object references and not raw pointers, and tests both on each press,
    // since the button may outlive what it refers to.
    const engine::ObjectRef<AlliesEvolutionControl> screen = this;
    const engine::ObjectRef<HeroCellTabCastleUI> pressed = cell;
    button->onClick.AddListener([screen, pressed, onPress] {
      if (screen && pressed) (screen.Get()->*onPress)(pressed.Get());
    });
  }
  object->SetActive(true);
  // An empty reference inside the list is replaced in place, which keeps cell `i` matched with
  // ally `i`; otherwise the list grows by one.
  if (i < cells.size()) {
    cells[i] = cell;
  } else {
    cells.emplace_back(cell);
  }
  *made = true;
  return cell;
}

engine::Routine AlliesEvolutionControl::ReloadListAllies() {
  data::PlayerModel* player = Player();
  // A copy of the map, though its entries still share the player's row objects. The material list
  // checks ownership against this copy, so it relies on a reload having run.
  listAllyHeroesDB =
      player ? player->listAllyHeroesDB : std::map<int32_t, std::shared_ptr<data::AllyHeroesDBModel>>{};
  // Held by the routine itself, so the loop keeps walking the same allies across its waits even if
  // the player's list changes in between.
  std::vector<std::shared_ptr<CharacterModel>> allies =
      player ? player->OwnedAlliesWithRows() : std::vector<std::shared_ptr<CharacterModel>>{};
  // The castle's allies first, then the higher content ids; equal keys keep the owned order.
  std::stable_sort(allies.begin(), allies.end(), [](const auto& a, const auto& b) {
    if (a->equip != b->equip) return a->equip;
    // Among allies with the same castle state, content id 30 comes before content id 12.
    return a->charID > b->charID;
  });
  listAlliesHero.listCharacters = allies;

  for (size_t i = 0; i < allies.size(); ++i) {
    bool made = false;
    HeroCellTabCastleUI* cell =
        CellAt(listAlliesCell, i, _listAllies, &AlliesEvolutionControl::SelectHero, &made);
    // Named after the owned copy, so each cell can be found (and pressed) by its path.
    cell->gameObject()->name = "Ally" + std::to_string(allies[i]->index);
    cell->SetHeroData(allies[i]);
    // Reused cells cost no wait: with 4 cells present and 6 allies, the routine pauses only after
    // the fifth and the sixth.
    if (made) co_await engine::Wait(kCellWait);
  }
  for (size_t i = allies.size(); i < listAlliesCell.size(); ++i) Show(listAlliesCell[i], false);
}

// Collects the materials for the current preview, then lays them out without pausing, so the cells
// are ready when the choice returns. Without a player or a preview the list ends up empty, every
// old material cell is hidden and the alert text appears.
void AlliesEvolutionControl::GetListHeroMat() {
  listAlliesHeroMat.listCharacters.clear();
  data::PlayerModel* player = Player();
  if (player && nextHeroUpgrade) {
    for (const auto& ally : player->listSupportCharacter.listCharacters) {
      if (!ally) continue;
      const auto row = listAllyHeroesDB.find(ally->index);
      if (row == listAllyHeroesDB.end() || !row->second) continue;
      // Only other copies of the same kind that stand on no castle slot; any step will do.
      if (ally->charID != nextHeroUpgrade->charID || ally->index == nextHeroUpgrade->index || ally->equip)
        continue;
      // Writes the row's level into the player's shared record, so the cell shows the stored
      // level.
      ally->level = row->second->level;
      listAlliesHeroMat.listCharacters.push_back(ally);
    }
  }
  const auto& materials = listAlliesHeroMat.listCharacters;
  for (size_t i = 0; i < materials.size(); ++i) {
    bool made = false;
    HeroCellTabCastleUI* cell =
        CellAt(listAlliesCellMat, i, _listAlliesMat, &AlliesEvolutionControl::SelectHeroMat, &made);
    cell->gameObject()->name = "Mat" + std::to_string(materials[i]->index);
    cell->SetHeroData(materials[i]);
  }
  for (size_t i = materials.size(); i < listAlliesCellMat.size(); ++i) Show(listAlliesCellMat[i], false);
  SetText(lblAlert, materials.empty() ? kNoMaterialText : "");
}

// ---- Choosing ----

void AlliesEvolutionControl::ResetMainHero() {
  Show(heroUpgradate, false);
  Show(heroEvoNothing, true);
  // An empty record and not null, so later null tests on the preview pass even while nothing is
  // chosen. Code that needs a real choice must also look at the current cell, the materials or the
  // price.
  nextHeroUpgrade = std::make_shared<CharacterModel>();
  Mark(currentCell.Get(), false);
  currentCell = nullptr;
  SetText(lblCoinsEvo, kNoPriceText);
  SetText(lblGemEvo, kNoPriceText);
  Show(coinsEvoObj, true);
  Show(gemEvoObj, true);
  for (const auto& cell : listAlliesCellMat) Show(cell, false);
  SetText(lblAlert, Localized("allies_select_alert"));
}

// The slot is passed by value, but its fields are references to the screen's members, so the
// assignments here change the screen itself. The chance is recounted last, once the model is gone.
void AlliesEvolutionControl::ResetHeroMat(MatSlot slot) {
  Show(slot.view, false);
  slot.model = nullptr;
  Show(slot.nothing, true);
  Show(slot.remove, false);
  Mark(slot.cell.Get(), false);
  slot.cell = nullptr;
  UpgradeRateEvo();
}

void AlliesEvolutionControl::ResetHeroMat1() { ResetHeroMat(Slot1()); }

void AlliesEvolutionControl::ResetHeroMat2() { ResetHeroMat(Slot2()); }

void AlliesEvolutionControl::SelectHero(HeroCellTabCastleUI* cell) {
  if (!cell || currentCell.Get() == cell) return;
  const std::shared_ptr<CharacterModel> ally = cell->GetCurrentHero();
  if (!ally) return;
  // The step counts from one, so it equals the list size at the top: with 5 tiers an ally at step
  // 5 is refused, while one at step 4 previews step 5. A refusal leaves the earlier choice and its
  // materials untouched.
  if (ally->evolutionLevel >= static_cast<int32_t>(ally->evolutionList->size())) {
    shell::MainController::GetInstance()->ShowAlert("", kMaxEvolutionText);
    return;
  }
  Mark(currentCell.Get(), false);
  currentCell = cell;
  Mark(cell, true);

  // The step is raised on a copy; the owned ally keeps its real step until an attempt succeeds.
  nextHeroUpgrade = std::make_shared<CharacterModel>();
  nextHeroUpgrade->CopyDataFromOtherChar(*ally);
  nextHeroUpgrade->evolutionLevel += 1;
  if (heroUpgradate) heroUpgradate->SetHeroData(nextHeroUpgrade);
  SetText(lblHeroName, nextHeroUpgrade->name);

  // Materials placed for the previous ally may be of another kind, so both slots are emptied
  // before the list for the new preview is built.
  ResetHeroMat1();
  ResetHeroMat2();
  GetListHeroMat();

  const data::EvolutionLevel* price = PriceRow();
  const int32_t coins = price ? price->goldEvolution : 0;
  const int32_t gems = price ? price->gemEvolution : 0;
  SetText(lblCoinsEvo, price ? services::MPHelper::FormatGameMoney(coins) : kNoPriceText);
  SetText(lblGemEvo, price ? services::MPHelper::FormatGameMoney(gems) : kNoPriceText);
  // A currency that costs nothing is hidden. Without a price row both amounts count as 0, so both
  // objects are hidden.
  Show(coinsEvoObj, coins > 0);
  Show(gemEvoObj, gems > 0);

  Show(heroUpgradate, true);
  Show(heroEvoNothing, false);
  UpgradeRateEvo();
}

void AlliesEvolutionControl::PutHeroMat(MatSlot slot, HeroCellTabCastleUI* cell) {
  slot.cell = cell;
  Mark(cell, true);
  Show(slot.view, true);
  // The model is kept beside the cell because the chance and the consumption read the model, while
  // the cell serves for marking and for spotting repeated taps.
  slot.model = cell->GetCurrentHero();
  Show(slot.nothing, false);
  Show(slot.remove, true);
  if (slot.view) slot.view->SetHeroData(slot.model);
}

void AlliesEvolutionControl::SelectHeroMat(HeroCellTabCastleUI* cell) {
  if (!cell || !cell->GetCurrentHero()) return;
  if (heroMatCell1 && heroMatCell2) return;
  // A material fills one slot only: a tap on the one already placed leaves it where it is.
  if (heroMatCell1.Get() == cell || heroMatCell2.Get() == cell) return;
  // Slot 1 is preferred whenever it is free, so after removing the first material with the second
  // still placed, the next tap refills slot 1.
  PutHeroMat(heroMatCell1 ? Slot2() : Slot1(), cell);
  UpgradeRateEvo();
}

// ---- Chance ----

float AlliesEvolutionControl::GetPecentEvo(const std::shared_ptr<CharacterModel>& material) const {
  if (!material || !nextHeroUpgrade) return 0.0f;
  const int32_t target = nextHeroUpgrade->evolutionLevel;
  const int32_t step = material->evolutionLevel;
  // The target is already one above the ally's own step. For an ally at step 2 the target is 3: a
  // material at step 3 gives 100, one at step 2 gives 50 and one at step 1 gives 20.
  if (step >= target) return 100.0f;
  switch (target - step) {
    case 1:
      return 50.0f;  // the ally's own step
    case 2:
      return 20.0f;
    case 3:
      return 10.0f;
    case 4:
      return 4.0f;
    default:
      return 0.0f;
  }
}

// Adds both slots and the bonus, capped at 100. Materials worth 50 and 20 with a bonus of 10 make
// 80, which fills the bar to 0.8 and takes the middle colour, because the high colour needs more
// than 80. Before any preview exists only the placeholder is written and the stored chance stays
// as it was.
void AlliesEvolutionControl::UpgradeRateEvo() {
  if (!nextHeroUpgrade) {
    SetText(lblSuccessRate, kNoChanceText);
    return;
  }
  const float sum = GetPecentEvo(mat1HeroModel) + GetPecentEvo(mat2HeroModel);
  totalPecent = std::min(sum + pecentAdd, 100.0f);
  if (lblSuccessRate) {
    lblSuccessRate->text = services::MPHelper::FormatTwoDecimals(totalPecent) + "%";
    lblSuccessRate->color = totalPecent > 80.0f ? kHighChance : totalPecent > 40.0f ? kMidChance : kLowChance;
  }
  if (imgProgress) imgProgress->fillAmount = totalPecent / 100.0f;
}

// ---- The attempt ----

const data::EvolutionLevel* AlliesEvolutionControl::PriceRow() const {
  if (!nextHeroUpgrade) return nullptr;
  return hero_tiers::TierRow(*nextHeroUpgrade, nextHeroUpgrade->evolutionLevel);
}

bool AlliesEvolutionControl::NothingToEvolve() const {
  // The material test is separate because the video bonus alone makes the chance 10, and an
  // attempt still needs at least one material.
  return totalPecent == 0.0f || (!mat1HeroModel && !mat2HeroModel);
}

bool AlliesEvolutionControl::PriceShort(const data::EvolutionLevel& price) const {
  const data::PlayerDataModel& player = *Player()->_playerdata;
  shell::MainController* app = shell::MainController::GetInstance();
  // Holding exactly the price is enough. When both currencies are short only the gem alert
  // appears, because the first shortage ends the check.
  if (player.diamond < price.gemEvolution) {
    app->ShowAlertNoGem("", "");
    return true;
  }
  if (player.money < price.goldEvolution) {
    app->ShowAlertNoCoins("", "");
    return true;
  }
  return false;
}

void AlliesEvolutionControl::EvolutionHeroAction() {
  if (NothingToEvolve()) return;
  const data::EvolutionLevel* price = PriceRow();
  if (!price) {
    engine::Log::Error("AlliesEvolutionControl: the chosen ally has no tier to evolve into");
    return;
  }
  if (PriceShort(*price)) return;
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  // Two materials at the ally's own step give 50 + 50, so they skip the question and evolve at
  // once.
  if (totalPecent >= 100.0f) {
    EvolitionHero();
    return;
  }
  SetText(lblAlertEvolution, services::MPHelper::FormatArgs(Localized("allies_evo_alert"),
                                                            {services::MPHelper::FormatFloat(totalPecent)}));
  if (!alertPercent) return;
  alertPercent->SetActive(true);
  if (auto* popup = alertPercent->GetComponent<shell::PopupController>()) popup->ShowPopup();
}

// Repeats the checks of the evolve button, because the confirmation popup may stand between the
// two and the balance or the choice may have changed by then.
void AlliesEvolutionControl::EvolitionHero() {
  if (NothingToEvolve() || !currentCell) return;
  // Holding the record here keeps it usable after ResetScreen has dropped the current cell.
  const std::shared_ptr<CharacterModel> ally = currentCell->GetCurrentHero();
  const data::EvolutionLevel* price = PriceRow();
  if (!ally || !price) return;
  const std::string heroID = std::to_string(ally->charID);
  // Taken before the outcome, so both events report the step aimed at: an ally at step 2 logs 3
  // even when the attempt fails and it drops to 1.
  const std::string evolutionLevel = std::to_string(static_cast<int64_t>(ally->evolutionLevel) + 1);
  if (PriceShort(*price)) return;

  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  data::PlayerDataModel& player = *Player()->_playerdata;
  shell::MainController* app = shell::MainController::GetInstance();
  {
    // The charge, the ally's new step and the spent materials reach the file together or not at all.
    data::PlayerManager::SaveBatch batch(*manager);
    player.DecreaseMoney(price->goldEvolution, data::CurrencyDestination::Castle);
    player.DecreaseDiamond(price->gemEvolution, data::CurrencyDestination::Castle);
    manager->SavePlayerData();
    if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();

    if (btnAds) btnAds->interactable = services::MPHelper::checkInternetAvail();
    // This attempt used the bonus: `totalPecent` still holds it.
    pecentAdd = 0.0f;

    const float draw = randomDraw();
    // At a full chance the limit is 1, the highest possible draw, so the attempt cannot fail. At
    // 70 percent a draw of 0.7 or less succeeds.
    const bool success = draw <= totalPecent / 100.0f;
    if (!success) {
      app->ShowAlert("", Localized("evo_fail"));
      platform::Analytics::Get().LogEvent(
          "evolution_allies",
          {{"hero_id", heroID}, {"evolution_level", evolutionLevel}, {"success", "0"}, {"region", "3"}});
      // Must run before ResetScreen, which empties both slots and with them the record of what to
      // spend.
      ConsumeMaterials();
      Invoke("HideParticle", kFailEffectTime, [this] { HideParticle(); });
      // Step 3 falls to 2, while step 1 stays at 1.
      ally->evolutionLevel = std::max(ally->evolutionLevel - 1, 1);
      SaveAllyEvolution(*ally);
      ResetScreen();
    } else {
      platform::Analytics::Get().LogEvent(
          "evolution_allies",
          {{"hero_id", heroID}, {"evolution_level", evolutionLevel}, {"success", "1"}, {"region", "0"}});
      ally->evolutionLevel += 1;
      SaveAllyEvolution(*ally);
      ConsumeMaterials();
      ResetScreen();
      Show(evoSuccessParticle, true);
      Invoke("HideParticle", kSuccessEffectTime, [this] { HideParticle(); });
      app->ShowAlert("", Localized("evo_success"));
      services::SoundManager::GetInstance()->PlaySound(services::SoundManager::EvolutionSound, kSoundVolume);
    }
  }
  // The other lists of allies lose the spent materials, and the castle counts an ally's new step.
  if (data::ScreenRefresh::reloadListAllies) data::ScreenRefresh::reloadListAllies();
  // The castle view is looked up in the scene and may be absent, in which case there is no total
  // to recount.
  if (CastleLineUpView* lineUp = FindSceneView<CastleLineUpView>()) lineUp->ReloadCP();
}

// Updates the live row in the player model before handing it to the save, so memory and storage
// get the same step. An ally without a row is only logged and its new step is not stored.
void AlliesEvolutionControl::SaveAllyEvolution(const CharacterModel& ally) {
  data::PlayerModel* player = Player();
  const auto row = player->listAllyHeroesDB.find(ally.index);
  if (row == player->listAllyHeroesDB.end() || !row->second) {
    engine::Log::Error("AlliesEvolutionControl: ally " + std::to_string(ally.index) + " has no row to save");
    return;
  }
  row->second->evolutionLevel = ally.evolutionLevel;
  data::PlayerManager::GetInstance()->SaveAllyHeroes(row->second);
}

void AlliesEvolutionControl::ConsumeMaterials() {
  data::PlayerModel* player = Player();
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  // The list holds its own shared copies of both models, so each record stays alive while it is
  // being removed from the player.
  for (const std::shared_ptr<CharacterModel>& material : {mat1HeroModel, mat2HeroModel}) {
    if (!material) continue;
    const auto row = player->listAllyHeroesDB.find(material->index);
    // A material without a row is not the player's to spend.
    if (row == player->listAllyHeroesDB.end() || !row->second) continue;
    // Uses the row, so it has to come before the erase that drops the map's entry. The owned
    // record goes last, after the row is out of storage and out of the map.
    manager->RemoveAllyHeroes(row->second, material);
    player->listAllyHeroesDB.erase(row);
    data::GameDataManager::GetInstance()->RemoveAlliesHero(material);
  }
}

void AlliesEvolutionControl::HideParticle() {
  Show(evoLoseParticle, false);
  Show(evoSuccessParticle, false);
}

// ---- Shop and video ----

void AlliesEvolutionControl::BuyMoreAllies() {
  if (appCalls.showPopupAlliesPack) appCalls.showPopupAlliesPack();
  platform::Analytics::Get().LogEvent("hero_pack_acvite", {});
}

void AlliesEvolutionControl::ShowVideoAds() {
  if (shop::admanager* ads = shop::admanager::instance()) ads->ShowRewardedVideAdGeneric(kVideoPlacement);
}

void AlliesEvolutionControl::RewardedVideoManagerVideoRewarded() {
  // A reward that arrives while the screen is disabled schedules no bonus.
  if (!isActiveAndEnabled()) return;
  Invoke("EndVideoAds", kAdvertDelay, [this] { EndVideoAds(); });
}

void AlliesEvolutionControl::EndVideoAds() {
  // Set, not added: a second video gives no more.
  pecentAdd = kAdvertBonus;
  if (btnAds) btnAds->interactable = false;
  // Recounts at once so the bonus counts without another tap: a chance of 50 becomes 60, and one
  // of 95 or more stops at 100.
  UpgradeRateEvo();
}

}  // namespace game::management

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/ListCharacter.h"
#include "game/shell/app/BaseGameController.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
struct AllyHeroesDBModel;
struct EvolutionLevel;
}  // namespace game::data

namespace game::management {

class HeroCellTabCastleUI;

/// The ally evolution screen: the player picks an owned ally, sees it at its next evolution step with
/// that step's price, and puts up to two other copies of the same ally kind into the material slots.
/// Each material adds to the success chance by how its step compares with the target step; a rewarded
/// video adds a flat 10 points once. The evolve action charges the price (gems tested before coins),
/// consumes both materials whatever the outcome and raises the ally one step, or on a failure lowers
/// it one step (never below the first). The charge, the ally's row and the removed materials' rows are
/// written in one frame's transaction. Every opening starts with nothing chosen. Main thread only.
class AlliesEvolutionControl : public engine::ComponentOf<AlliesEvolutionControl, shell::BaseGameController> {
 public:
  /// Texts that are not localized.
  static constexpr const char* kMaxEvolutionText = "Hero reach max eveolution";
  static constexpr const char* kNoMaterialText = "No hero avaiable";
  static constexpr const char* kNoChanceText = "--|--";
  static constexpr const char* kNoPriceText = "--";
  /// Seconds the ally list waits after each cell it had to make, so a long list builds over frames.
  static constexpr float kCellWait = 0.15f;
  /// Percentage points a watched video adds to the chance.
  static constexpr float kAdvertBonus = 10.0f;
  /// Seconds from a video's reward to the bonus.
  static constexpr float kAdvertDelay = 0.5f;
  /// Seconds the effects stay after a failed or a successful attempt.
  static constexpr float kFailEffectTime = 2.0f;
  static constexpr float kSuccessEffectTime = 5.0f;
  /// The rewarded-video placement of this screen (see `shop::admanager`).
  static constexpr int kVideoPlacement = 5;
  /// Volume of the evolution sound.
  static constexpr float kSoundVolume = 1.0f;
  /// Colours of the chance label: above 80, above 40, and the rest.
  static constexpr engine::Color kHighChance{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color kMidChance{1.0f, 0.64705884f, 0.0f, 1.0f};
  static constexpr engine::Color kLowChance{1.0f, 0.0f, 0.0f, 1.0f};

  /// The screen, from its start until it is gone; null otherwise.
  static AlliesEvolutionControl* GetInstance();

  /// The captions, the base start, the registration, then an empty choice and the ally list.
  void Start() override;
  /// A later opening starts again from nothing chosen, with the lists rebuilt (allies may have been
  /// gained, lost or put on the castle meanwhile).
  void OnEnable() override;
  /// Empties the new-ally marks.
  void OnDisable() override;
  /// Empties the new-ally marks and forgets the registration.
  void OnDestroy() override;

  /// Rebuilds the ally list from the owned allies that have a row: the castle's allies first, then by
  /// content id descending. Waits `kCellWait` after each cell it makes. Leaves the choice alone.
  engine::Routine ReloadListAllies();
  /// Starts the ally list's rebuild (the ally pack calls it after granting allies). While the screen
  /// is hidden nothing runs: its next opening rebuilds.
  void ReloadListAlliesFromBuyNew();
  /// Chooses the ally of an ally cell; an ally at its last step is refused with an alert.
  void SelectHero(HeroCellTabCastleUI* cell);
  /// Puts the ally of a material cell into the first free slot. A cell already in a slot stays where
  /// it is; with both slots filled nothing changes.
  void SelectHeroMat(HeroCellTabCastleUI* cell);
  /// Empties material slot 1 or 2 and recounts the chance.
  void ResetHeroMat1();
  void ResetHeroMat2();
  /// Drops the chosen ally: no preview, no prices, no material cells.
  void ResetMainHero();
  /// Recounts the chance from the slots and the bonus, and shows it on the label and the bar.
  void UpgradeRateEvo();
  /// The chance one material gives toward the preview's step; 0 for none.
  float GetPecentEvo(const std::shared_ptr<data::CharacterModel>& material) const;
  /// The evolve button: tests the price, then evolves at once at a full chance or asks first.
  void EvolutionHeroAction();
  /// The attempt itself (also the confirmation's accept).
  void EvolitionHero();
  /// Hides both effects.
  void HideParticle();
  /// Opens the ally pack offer.
  void BuyMoreAllies();
  /// The video's reward: the bonus, once.
  void EndVideoAds();
  /// The video was watched: the bonus follows after `kAdvertDelay` while the screen is shown.
  void RewardedVideoManagerVideoRewarded();
  /// The advert button: asks for a rewarded video of this screen's placement.
  void ShowVideoAds();
  /// Fills the fixed-text labels.
  void LoadLanguage();

  /// The draw of an attempt, uniform on [0, 1]; a test may fix it.
  std::function<float()> randomDraw = &engine::Random::value;

  /// The player's ally rows, as taken at the last list reload.
  std::map<int32_t, std::shared_ptr<data::AllyHeroesDBModel>> listAllyHeroesDB;
  /// The allies listed, in display order.
  data::ListCharacter listAlliesHero;
  /// The allies offered as material for the chosen one.
  data::ListCharacter listAlliesHeroMat;
  /// The cells made so far; reused, never destroyed.
  std::vector<engine::ObjectRef<HeroCellTabCastleUI>> listAlliesCell;
  std::vector<engine::ObjectRef<HeroCellTabCastleUI>> listAlliesCellMat;
  /// The chosen ally's cell, or none.
  engine::ObjectRef<HeroCellTabCastleUI> currentCell;
  /// The chosen ally one step up (a copy sharing its lists); an empty record while nothing is chosen.
  std::shared_ptr<data::CharacterModel> nextHeroUpgrade;
  /// The material cells in the slots, and their allies.
  engine::ObjectRef<HeroCellTabCastleUI> heroMatCell1;
  engine::ObjectRef<HeroCellTabCastleUI> heroMatCell2;
  std::shared_ptr<data::CharacterModel> mat1HeroModel;
  std::shared_ptr<data::CharacterModel> mat2HeroModel;
  /// The success chance in percent, 0 to 100.
  float totalPecent = 0.0f;
  /// The video bonus in percentage points, 0 or `kAdvertBonus`.
  float pecentAdd = 0.0f;

  /// The cell template and the parents of the two lists.
  std::string alliesCell;
  engine::ObjectRef<engine::GameObject> _listAllies;
  engine::ObjectRef<engine::GameObject> _listAlliesMat;
  /// The preview and what shows in its place while nothing is chosen.
  engine::ObjectRef<HeroCellTabCastleUI> heroUpgradate;
  engine::ObjectRef<engine::GameObject> heroEvoNothing;
  /// The slot views, their placeholders and their remove controls.
  engine::ObjectRef<HeroCellTabCastleUI> heroMat1;
  engine::ObjectRef<HeroCellTabCastleUI> heroMat2;
  engine::ObjectRef<engine::GameObject> matNothing1;
  engine::ObjectRef<engine::GameObject> matNothing2;
  engine::ObjectRef<engine::GameObject> btnRemoveMat1;
  engine::ObjectRef<engine::GameObject> btnRemoveMat2;
  engine::ObjectRef<engine::ui::Text> lblHeroName;
  engine::ObjectRef<engine::ui::Text> lblSuccessRate;
  engine::ObjectRef<engine::ui::Text> lblAlert;
  engine::ObjectRef<engine::ui::Text> lblCoinsEvo;
  engine::ObjectRef<engine::ui::Text> lblGemEvo;
  /// The confirmation's question.
  engine::ObjectRef<engine::ui::Text> lblAlertEvolution;
  /// The chance bar, a filled picture.
  engine::ObjectRef<engine::ui::Image> imgProgress;
  engine::ObjectRef<engine::GameObject> coinsEvoObj;
  engine::ObjectRef<engine::GameObject> gemEvoObj;
  engine::ObjectRef<engine::ui::Button> btnAds;
  engine::ObjectRef<engine::GameObject> evoSuccessParticle;
  engine::ObjectRef<engine::GameObject> evoLoseParticle;
  /// The confirmation popup, asked below a full chance.
  engine::ObjectRef<engine::GameObject> alertPercent;
  /// Fixed-text labels; each may be absent.
  engine::ObjectRef<engine::ui::Text> langSuccesRate;
  engine::ObjectRef<engine::ui::Text> langEvolution;
  engine::ObjectRef<engine::ui::Text> langSellectAllies;
  engine::ObjectRef<engine::ui::Text> langSelectMaterial;
  engine::ObjectRef<engine::ui::Text> langBuyMoreAllies;
  engine::ObjectRef<engine::ui::Text> langNotes;
  engine::ObjectRef<engine::ui::Text> langBack;
  engine::ObjectRef<engine::ui::Text> langYes;
  engine::ObjectRef<engine::ui::Text> langNo;

 private:
  /// The parts of one material slot.
  struct MatSlot {
    engine::ObjectRef<HeroCellTabCastleUI>& view;
    engine::ObjectRef<engine::GameObject>& nothing;
    engine::ObjectRef<engine::GameObject>& remove;
    engine::ObjectRef<HeroCellTabCastleUI>& cell;
    std::shared_ptr<data::CharacterModel>& model;
  };
  MatSlot Slot1() { return {heroMat1, matNothing1, btnRemoveMat1, heroMatCell1, mat1HeroModel}; }
  MatSlot Slot2() { return {heroMat2, matNothing2, btnRemoveMat2, heroMatCell2, mat2HeroModel}; }
  void ResetHeroMat(MatSlot slot);
  void PutHeroMat(MatSlot slot, HeroCellTabCastleUI* cell);

  /// Nothing chosen, empty slots, the list rebuilt: how each opening and each attempt leaves it.
  void ResetScreen();
  /// Restarts the list's rebuild, stopping one still running.
  void StartReload();
  /// Fills the material list for the preview's ally kind.
  void GetListHeroMat();
  /// Cell `i` of `cells` (made under `parent` when missing, its press calling `onPress`), shown.
  HeroCellTabCastleUI* CellAt(std::vector<engine::ObjectRef<HeroCellTabCastleUI>>& cells, size_t i,
                              const engine::ObjectRef<engine::GameObject>& parent,
                              void (AlliesEvolutionControl::*onPress)(HeroCellTabCastleUI*), bool* made);
  /// The tier row of the preview's step, bounds-checked: its price. Null when nothing is chosen or the
  /// ally's tiers lack it.
  const data::EvolutionLevel* PriceRow() const;
  /// Nothing to evolve: no chance, or no material.
  bool NothingToEvolve() const;
  /// Shows the alert of the first currency short of the price (gems first); true when one was short.
  bool PriceShort(const data::EvolutionLevel& price) const;
  /// Removes the slots' materials from the player: rows (and what they wore) and records.
  void ConsumeMaterials();
  /// Writes the ally's step into its row.
  static void SaveAllyEvolution(const data::CharacterModel& ally);

  bool started_ = false;
};

}  // namespace game::management

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/management/castle/CastleScreenViews.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CastleModel;
class CharacterModel;
struct CastleDBModel;
}  // namespace game::data

namespace game::management {

class HeroInCastleUI;
class HeroSupportDetailUI;
class HeroUIController;
class ListAlliesUI;
class ListMainHeroTabCastleUI;

/// The castle screen's line-up panel: the main hero's place and the four ally slots, as many slots
/// open as the castle's level allows. The player picks a place, then puts the hero or ally shown on the
/// screen's hero or ally panel into it (or takes an ally out); the choice is written to the castle row
/// at once and the player row through the player manager. The panel shows the line-up's combat power
/// ("Team CP"), counting to each new total, and hands the total to the leaderboard check and the
/// statistics row. Other screens reach it through `services::SingletonClass<CastleSlotUI>` or as the
/// scene's `CastleLineUpView`. Main thread only.
class CastleSlotUI : public engine::ComponentOf<CastleSlotUI>, public CastleLineUpView {
 public:
  /// Places by number: 0 the main hero, then the castle's slots 1 to 4.
  static constexpr int kPlaces = 5;
  /// The counter moves a tenth of the difference each step.
  static constexpr int64_t kCountSteps = 10;
  /// How far past the new total the counter may show before it lands on it.
  static constexpr int64_t kOvershoot = 10;
  /// The label reads this and the total.
  static constexpr const char* kTeamCpText = "Team CP {0}";

  /// Recounts the line-up's combat power.
  void OnEnable() override;

  /// Fills the five places from the castle row and the open slots of the castle's level step. A slot
  /// naming an ally the player no longer owns is shown empty and its column zeroed in memory (written
  /// with the next castle save). A level outside the castle's steps reads the nearest step; a castle
  /// without steps shows every ally slot locked.
  void LoadHeroSlotOnCastle() override;
  /// Picks place `slot` (0 to 4): its marker shows, and for the main place the main-hero list reloads.
  void SelectHeroInLineUp(int slot);
  /// Puts the hero shown on `_heroUI` into the main place (a hero the player does not own is refused).
  void EquipMainHero(HeroUIController* _heroUI);
  /// Puts the ally shown on `_heroUI` into the picked slot, or takes it out when it already stands in
  /// the line-up (it is then not moved to the picked slot).
  void EquipAlliesHero(HeroSupportDetailUI* _heroUI);
  /// Writes slot `slotID`'s column of the castle row (the ally's index, or 0 without one) and saves the
  /// row at once. `_curAllies` is not read. Numbers outside 1 to 4 change no column.
  void UpdateAllies(const std::shared_ptr<data::CharacterModel>& _curAllies,
                    const std::shared_ptr<data::CharacterModel>& _newAllies, int slotID);
  /// Recounts the line-up's combat power, shows it, posts it to the leaderboard check and writes it to
  /// the statistics row; nothing while the panel is hidden or has no total label.
  void ReloadCP() override;
  /// The slot widget of place `slot`, or null.
  HeroInCastleUI* Place(int slot) const;

  /// The places: the main hero, and the ally slots by their castle numbers.
  engine::ObjectRef<HeroInCastleUI> mainHero;
  engine::ObjectRef<HeroInCastleUI> leftHero1;
  engine::ObjectRef<HeroInCastleUI> rightHero1;
  engine::ObjectRef<HeroInCastleUI> leftHero2;
  engine::ObjectRef<HeroInCastleUI> rightHero2;
  /// Selection markers by place number.
  std::vector<engine::ObjectRef<engine::GameObject>> heroSelectObjs;
  /// The castle screen's main-hero list; found in the scene (shown or not) on first use when unset.
  engine::ObjectRef<ListMainHeroTabCastleUI> lisHeroUI;
  /// The castle screen's ally list; found in the scene (shown or not) on first use when unset.
  engine::ObjectRef<ListAlliesUI> listAlliesUI;
  /// The castle definition and row held by the castle manager.
  std::shared_ptr<data::CastleModel> curCastleModel;
  std::shared_ptr<data::CastleDBModel> curCastleDBModel;
  /// Slot number (1 to 4) to the index of the ally standing there, mirroring the row.
  std::map<int, int> listHeroID;
  /// "Team CP" and the line-up's combat power.
  engine::ObjectRef<engine::ui::Text> txtTotalCP;
  /// The total the label last set out to count towards; -1 until the first count.
  int64_t totalCp = -1;
  /// The place picked last, 0 to 4.
  int selectSlot = 0;

  /// The scene's main-hero list (cached), or null.
  ListMainHeroTabCastleUI* MainHeroList();
  /// The scene's ally list (cached), or null.
  ListAlliesUI* AlliesList();

 private:
  /// The counter: from `cur` toward `nextCp` in tenths of the difference, one step a frame.
  engine::Routine ChangeCPText(int64_t cur, int64_t nextCp);
  void ShowTotal(int64_t value);
  /// The ally slot widgets in slot order 1 to 4.
  std::array<HeroInCastleUI*, 4> AllySlots() const;

  engine::RoutineHandle ChangeCP;
};

}  // namespace game::management

#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace game::data {
class CharacterModel;
class ItemModel;
class LevelModel;
struct LevelSaveModel;
}  // namespace game::data

namespace game::shop {
class TreaSureModel;
}

namespace game::management {
class PopupCraftReward;
}

namespace game::shell {

class HeroSlotsView;

/// The popup host of a menu scene, on the scene's popup canvas: one dark filter behind the scene's
/// popups, the current popup (the one the back key closes), the heavier popups made on first use
/// from their templates, and a 1 s lock after each opening during which further opens and closes are
/// dropped, so a double tap never stacks two popups or closes one mid-opening. Main thread only.
class GamePopupController : public engine::ComponentOf<GamePopupController> {
 public:
  /// Seconds the host stays locked after an opening.
  static constexpr float kOpenLock = 1.0f;

  /// The host registered by the last scene that started one; null once that scene is gone.
  static GamePopupController* GetInstance();

  /// Matches the screen width when "isIphoneX" is 1 and the object has a canvas; registers itself.
  void Start() override;
  /// Lifts the opening lock: its routine ends with the host's object, and a host switched off and on
  /// again must not stay locked for good.
  void OnDisable() override;

  /// The scene's item popup for `item`; `heroScreen` (may be null) is the hero screen it was picked
  /// on, whose slot of the item's kind is shown beside it.
  void SelectItem(const std::shared_ptr<data::ItemModel>& item, HeroSlotsView* heroScreen);
  /// Closes the current popup (dropped while locked) and removes the filter at the end of the frame.
  void ClosePopup();
  /// When the current popup exists and is active: `ClosePopup` and true (also when the lock drops
  /// the close); otherwise false.
  bool CloseCurrentPopup();
  /// Hides the filter at once when it is active.
  void HideBlackFilter();
  /// Makes `popup` the current popup (screens that open their own).
  void SetCurPopup(engine::GameObject* popup);

  /// The evolution popup for `hero`, made on first use, as the current popup with the dark filter,
  /// filled with the hero and the hero panel on `heroScreen` (may be null). Dropped during the lock.
  void ShowPopupEvolutionHero(const std::shared_ptr<data::CharacterModel>& hero,
                              engine::GameObject* heroScreen);
  /// The stage popup of the home scene for `level` (its index entry `savedLevel`), made on first use,
  /// as the current popup with the dark filter. Dropped during the lock; a null level shows nothing.
  /// `levelCell` (the stage cell pressed) is not used.
  void ShowPopupRaidLevel(const std::shared_ptr<data::LevelModel>& level,
                          const std::shared_ptr<data::LevelSaveModel>& savedLevel,
                          engine::GameObject* levelCell);
  void ShowPopupStarBonus();
  /// The loot-box popup, as the current popup with the dark filter, showing `box` and opening `count`
  /// of them (bought, or the tutorial's with `tutorial`). Dropped during the lock.
  void ShowPopupLootBoxInfo(const std::shared_ptr<shop::TreaSureModel>& box, int count, bool tutorial);
  /// The same for a free daily box of the shop cell `freeBoxCell`.
  void ShowPopupLootBoxFreeInfo(const std::shared_ptr<shop::TreaSureModel>& box,
                                engine::GameObject* freeBoxCell);
  void ShowPopupDailyGift();
  void ShowPopupSetting();
  /// The offline-earnings popup, made on first use and filled with the coins per minute and the
  /// minutes. Not locked, not current, no filter.
  void ShowPoppupOfflieConInfo(int coinsPerMinute, int minutes);
  void ShowPopupTutorialEquipHero();
  void ShowPopupTutorialFight();
  void ShowPopupTutorialEquipItems();
  void ShowPopupCastle();
  /// Fills and shows the new-item reward popup (not current, no filter, no lock).
  void ShowPopupCraftReward(const std::shared_ptr<data::ItemModel>& item);
  /// Fills and shows the new-ally reward popup (not current, no filter, no lock).
  void ShowPopupAlliesReward(const std::shared_ptr<data::CharacterModel>& ally);

  /// The dark filter behind the current popup.
  engine::ObjectRef<engine::GameObject> blackFilter;
  /// The scene's item popup (its component implements `ItemPopupView`).
  engine::ObjectRef<engine::GameObject> popupItemDetail;
  /// The scene's loot-box popup; made from its template on first use when the scene has none.
  engine::ObjectRef<engine::GameObject> popupLootBoxInfo;
  std::string popupLootBoxInfoTemplate = "PopupLootBoxInfo";
  // Popups made on first use from their templates (a template not registered yet logs
  // "not available yet" and shows nothing).
  engine::ObjectRef<engine::GameObject> popupEvolutionHero;
  std::string popupEvolutionHeroTemplate = "PopupEvolutionHero";
  engine::ObjectRef<engine::GameObject> popupRaidLevel;
  std::string popupRaidLevelTemplate = "PopupRaidLevelScene";
  engine::ObjectRef<engine::GameObject> popupDailyGift;
  std::string popupDailyGiftTemplate = "PopupDailyGift";
  engine::ObjectRef<engine::GameObject> popupSetting;
  std::string popupSettingTemplate = "PopupSetting";
  engine::ObjectRef<engine::GameObject> popupTutorialEquipHero;
  std::string popupTutorialEquipHeroTemplate = "PopupTutorialHome";
  engine::ObjectRef<engine::GameObject> popupOfflineCoinInfo;
  std::string popupOfflineCoinInfoTemplate = "PopupOfflineCoinInfo";
  engine::ObjectRef<engine::GameObject> popupStarBonus;
  std::string popupStarBonusTemplate = "PopupStarBonus";
  /// The reward popups for a new item and a new ally.
  engine::ObjectRef<management::PopupCraftReward> _craftRewardPopup;
  engine::ObjectRef<management::PopupCraftReward> _alliesReward;
  /// The current popup; kept after it closes.
  engine::ObjectRef<engine::GameObject> curPopup;
  /// True during the first second after a popup opened.
  bool isOpen = false;

 private:
  /// Makes `popup` the current one, shows the filter, takes the lock and shows the popup.
  void LockedOpen(engine::GameObject* popup);
  /// Shows the filter and holds the lock for 1 s.
  engine::Routine ShowBlackFilter();
  /// Hides the filter at the end of the frame and lets its image catch touches again.
  engine::Routine HideBlackFilterAtEndOfFrame();
};

}  // namespace game::shell

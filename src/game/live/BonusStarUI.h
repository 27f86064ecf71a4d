#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/ItemBonusPackUI.h"

namespace game::live {

/// The star chest: each time the stars of all stages reach the next milestone, one chest of coins and
/// gems opens. The same component is the home screen's chest (the stars against the next milestone,
/// the chest picture, the pointing hand; `HomeController::_bonusStar`) and the chest popup
/// "PopupStarBonus" of the home scene's popup host (the chest's coins and gems, its claim). The player
/// row's `starBonus` counts the chests opened and is the next milestone's index.
class BonusStarUI : public engine::ComponentOf<BonusStarUI> {
 public:
  /// The popup's name in the popup registry.
  static constexpr const char* kTemplateName = "PopupStarBonus";
  /// The milestones; once every one is used the chest stays hidden.
  static constexpr int32_t kChests = 31;
  /// The tutorial step from which the chest shows.
  static constexpr int32_t kTutorialStep = 9;
  /// Seconds from a chest opened to the refresh of both chests.
  static constexpr float kReloadDelay = 2.5f;

  /// The stars chest `index` needs: 5, then 10 to 300 in steps of 10.
  static int32_t StarsNeeded(int32_t index);
  /// Chest `index`'s coins: 2000 for the first, else 20000 + 10000 × index.
  static int64_t CoinsOf(int32_t index);
  /// Chest `index`'s gems: 20 for the first, else 10 × index.
  static int64_t GemsOf(int32_t index);

  /// Refreshes the chest.
  void Start() override;
  /// The captions; in the popup, also the chest of the moment.
  void OnEnable() override;

  /// Hides the home chest once every milestone is used or during the tutorial (the popup, opened only
  /// from the home chest, closes through its host once every milestone is used); otherwise shows the stars,
  /// the hand at the first milestone, the picture and, in the popup, the chest's goods.
  void ReloadBonusUI();
  /// The home chest's press and the popup's claim: on the home chest the first chest opens at once
  /// when it can, and the popup opens otherwise; the popup's claim opens the chest.
  void ClaimBonus();
  /// Opens the chest when it can be opened: `starBonus` moves on and the goods are paid in one save.
  void ClaimStarBonus();
  /// Closes the popup host's current popup.
  void ClosePopup();

  /// Milestones by chest index, set when the component is made.
  std::array<int32_t, kChests> numbStar{};
  engine::ObjectRef<engine::ui::Text> lblNumbStar;
  /// Optional.
  engine::ObjectRef<engine::ui::Image> imgLooBox;
  /// Chest pictures by chest index (the last serves for later chests).
  std::vector<engine::Sprite> sprLootBox;
  /// Optional.
  engine::ObjectRef<engine::GameObject> btnHand;
  bool canBonus = false;
  // The popup's reward cells and claim button (absent on the home chest).
  engine::ObjectRef<shop::ItemBonusPackUI> itemBonusCoins;
  engine::ObjectRef<shop::ItemBonusPackUI> itemBonusGem;
  engine::ObjectRef<shop::ItemBonusPackUI> itemBonus;
  engine::ObjectRef<engine::ui::Button> btnClaim;
  engine::ObjectRef<engine::GameObject> contentUI;
  engine::ObjectRef<engine::ui::Text> langPrize;
  engine::ObjectRef<engine::ui::Text> langClaim;

  BonusStarUI();

 private:
  /// True for the popup, which has the reward cells.
  bool InPopup() const { return static_cast<bool>(itemBonusCoins); }
  void ShowHand(bool show);

  engine::Tween handPulse_;
  bool started_ = false;
};

}  // namespace game::live

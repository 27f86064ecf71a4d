#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::campaign {

class RaidRewardCell;

/// The raid reward popup's presenter: takes one reward at a time, pops a large copy of it in the middle
/// of the popup and flies it into its cell, which shows its content only once the copy has landed.
class RaidRewardShower : public engine::ComponentOf<RaidRewardShower> {
 public:
  /// Takes its own place in the popup as the point where rewards pop up.
  void Awake() override;

  /// Copies the cell's backdrop, frame, picture and amount and presents it, unless a reward is being
  /// presented already.
  void ShowReward(RaidRewardCell* cell);
  /// Presents the current target: back to the middle at the normal scale, up to the large scale, then
  /// down again while flying into the cell. Ignored while busy unless `force`; nothing without a target.
  void Show(bool force);
  /// Stops a presentation under way: no flight, no landing, the copy hidden, not busy.
  void Cancel();
  /// True while a reward is being presented.
  bool IsBusy() const { return _isBusy; }
  /// Takes the presenter's current place as the point where rewards pop up.
  void UpdateCenterPosition();

  /// The visible part of the presenter, and what it shows.
  engine::ObjectRef<engine::GameObject> _container;
  engine::ObjectRef<engine::ui::Image> _imgBg;
  engine::ObjectRef<engine::ui::Image> _imgBorder;
  engine::ObjectRef<engine::ui::Image> _imgItemIcon;
  engine::ObjectRef<engine::ui::Text> _txtAmount;
  /// The effect shown during the flight.
  engine::ObjectRef<engine::GameObject> _particle;

  float _scaleNormalUpValue = 1.0f;
  float _scaleUpValue = 3.0f;
  float _scaleUpDuration = 0.2f;
  float _scaleDownDuration = 0.2f;

  /// The point (in the popup) where rewards pop up.
  engine::Vector2 _centerPosistion;
  /// The cell the current reward flies to.
  engine::ObjectRef<RaidRewardCell> _targetTrans;

 private:
  void ShowCopy(bool show);
  /// The end of a flight: the cell shows its reward, the copy goes.
  void Land();

  bool _isBusy = false;
};

}  // namespace game::campaign

/*
 * Presents a raid reward by flying a large copy of it from the popup's middle into its cell.
 * ShowReward copies the cell's look and sets the target, Show starts the tween sequence, and Land
 * reveals the cell's content when that sequence completes. The busy flag spans the whole flight:
 * Show sets it, and Land or Cancel clears it.
 */
#include "game/campaign/map/RaidRewardShower.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campaign/map/RaidRewardCell.h"

namespace game::campaign {
namespace {

void Copy(engine::ObjectRef<engine::ui::Image>& image, const std::optional<engine::Sprite>& sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

void RaidRewardShower::Awake() { UpdateCenterPosition(); }

void RaidRewardShower::ShowReward(RaidRewardCell* cell) {
  // One reward at a time: a second one while the first flies would land in the wrong cell.
  if (!cell || _isBusy) return;
  Copy(_imgBg, cell->GetCurrentBG());
  Copy(_imgBorder, cell->GetCurrentBorder());
  Copy(_imgItemIcon, cell->GetCurrentIcon());
  if (_txtAmount) _txtAmount->text = cell->GetCurrentAmountText();
  _targetTrans = cell;
  Show(false);
}

void RaidRewardShower::Show(bool force) {
  if (_isBusy && !force) return;
  RaidRewardCell* target = _targetTrans.Get();
  if (!target) return;
  _isBusy = true;
  // A forced Show can interrupt a running flight, so the old sequence is ended before place and
  // scale are reset.
  engine::Tween::Kill(gameObject());
  engine::Transform* self = transform();
  self->SetLocalPosition(_centerPosistion);
  self->SetLocalScale({_scaleNormalUpValue, _scaleNormalUpValue});
  ShowCopy(true);

  // The cell is reached in the presenter's own parent's space, wherever the two sit in the popup.
  const engine::Transform* parent = self->parent();
  // Read once at the start, so a cell that moves during the flight is not followed.
  const engine::Vector2 cellAt = target->transform()->position();
  const engine::Vector2 end = parent ? parent->InverseTransformPoint(cellAt) : cellAt;
  // With the default values the copy grows from 1 to 3 in 0.2 s, then shrinks and flies at the
  // same time for another 0.2 s.
  engine::Tween::Sequence()
      .Append(engine::Tween::DOScale(self, _scaleUpValue, _scaleUpDuration).SetEase(engine::Ease::OutQuart))
      .Append(engine::Tween::DOScale(self, _scaleNormalUpValue, _scaleDownDuration))
      .Join(engine::Tween::DOLocalMove(self, end, _scaleDownDuration))
      .SetTarget(gameObject())
      .OnComplete([this] { Land(); });
}

void RaidRewardShower::Cancel() {
  engine::Tween::Kill(gameObject());
  ShowCopy(false);
  _isBusy = false;
}

void RaidRewardShower::UpdateCenterPosition() { _centerPosistion = transform()->localPosition(); }

void RaidRewardShower::ShowCopy(bool show) {
  if (_container) _container->SetActive(show);
  if (_particle) _particle->SetActive(show);
}

void RaidRewardShower::Land() {
  // The cell may be gone by now; the presenter is freed either way.
  if (RaidRewardCell* target = _targetTrans.Get()) target->ShowAllUI(true);
  _isBusy = false;
  ShowCopy(false);
}

}  // namespace game::campaign

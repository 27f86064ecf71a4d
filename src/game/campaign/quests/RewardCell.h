#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace game::data {
struct QuestBonusItem;
}

namespace game::campaign {

/// One reward of a quest task: its picture and "x" with the amount.
class RewardCell : public engine::ComponentOf<RewardCell> {
 public:
  engine::ObjectRef<engine::ui::Image> _imgItem;
  engine::ObjectRef<engine::ui::Text> _txtAmount;

  /// Shows `reward`: "x{numb}" and the picture of its entry from the picture registry (left as it is
  /// when there is no registry or the entry's kind has no picture).
  void Init(const data::QuestBonusItem& reward);
};

}  // namespace game::campaign

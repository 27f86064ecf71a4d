#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Image;
}

namespace game::data {
struct SkillModel;
}

namespace game::battle {

/// One buff icon of the battle screen's buff row.
class BuffInfoUI : public engine::ComponentOf<BuffInfoUI> {
 public:
  /// The icon's picture from the skill's icon reference; an empty reference keeps the picture.
  void Init(const data::SkillModel& skill);

  engine::ObjectRef<engine::ui::Image> _skillIcon;
};

}  // namespace game::battle

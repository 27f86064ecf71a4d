#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopupViews.h"

namespace game::management {

/// The hero preview as it stands until the animated preview exists: the hero's portrait and name.
class HeroPreviewPlaceholder : public engine::ComponentOf<HeroPreviewPlaceholder>,
                               public shell::HeroPreviewView {
 public:
  /// Shows the portrait (an ally's from the ally list, a main hero's from the main-hero list; none
  /// when the picture registry lacks it) and the name.
  void setHeroData(const std::shared_ptr<data::CharacterModel>& hero) override;

  /// The hero's portrait.
  engine::ObjectRef<engine::ui::Image> portrait;
  /// The hero's name.
  engine::ObjectRef<engine::ui::Text> lblName;
};

}  // namespace game::management

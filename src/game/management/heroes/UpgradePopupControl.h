#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game::management {

/// The frame of the upgrade popup: its back caption and its Heroes and Castle tabs, which switch
/// between the popup's panels. The panels' contents belong to the screens put into them.
class UpgradePopupControl : public engine::ComponentOf<UpgradePopupControl> {
 public:
  /// Writes the captions in the current language each time the popup opens.
  void OnEnable() override;
  /// Shows panel `index` of `listCanvas` and hides the others; an index past the list changes nothing.
  void ShowPanel(int index);

  engine::ObjectRef<engine::ui::Text> langBack;
  engine::ObjectRef<engine::ui::Text> langHeroes;
  engine::ObjectRef<engine::ui::Text> langCastle;
  /// The popup's panels in tab order: the heroes panel, then the castle panel.
  std::vector<engine::ObjectRef<engine::GameObject>> listCanvas;
};

}  // namespace game::management

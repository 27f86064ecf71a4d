#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Toggle.h"

namespace game::data {
class CharacterModel;
}

namespace game::management {

class HeroSupportDetailUI;

/// The app-wide ally detail popup: any ally definition, owned or not, in the ally detail panel at an
/// evolution step picked with star tabs. Each step shows a fresh copy of the ally at that step, so
/// the definition given is never changed. Main thread only.
class PopupAlliesDetailControl : public engine::ComponentOf<PopupAlliesDetailControl> {
 public:
  /// Shows `ally` at step 1 and switches the first star tab on; the tabs past the ally's steps are
  /// hidden. Throws `std::invalid_argument` for no ally.
  void SetAlliesData(const std::shared_ptr<data::CharacterModel>& ally);
  /// A star tab: shows a copy of the ally at step `star`.
  void OnSelectAlliesStar(int star);

  /// The ally detail panel.
  engine::ObjectRef<HeroSupportDetailUI> heroSupportDetailUI;
  /// The star tabs: tab i (from 0) shows step i + 1.
  std::vector<engine::ObjectRef<engine::ui::Toggle>> _twAlliesEvolution;
  /// The ally definition shown.
  std::shared_ptr<data::CharacterModel> curAllies;
  /// The step shown.
  int curEvolution = 1;

 private:
  /// Shows a new copy of `curAllies` at step `evolution`.
  void ShowCopy(int evolution);
};

}  // namespace game::management

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game::management {

/// A tab strip: one content panel and its selection mark shown at a time. Starts on tab 0, which the
/// scene shows first, so choosing tab 0 first changes nothing.
class ListItemTab : public engine::ComponentOf<ListItemTab> {
 public:
  /// Shows tab `t`'s mark and panel and hides every other; nothing when `t` is shown already.
  void OnSelectTab(int t);

  /// The selection mark of each tab.
  std::vector<engine::ObjectRef<engine::GameObject>> listITemTabSelect;
  /// The content panel of each tab.
  std::vector<engine::ObjectRef<engine::GameObject>> listITemTabContent;
  /// The tab shown.
  int curTabSelect = 0;
};

}  // namespace game::management

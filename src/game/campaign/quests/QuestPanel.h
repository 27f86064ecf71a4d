#pragma once

#include "engine/core/Component.h"

namespace game::campaign {

/// The home scene's quest window.
class QuestPanel : public engine::ComponentOf<QuestPanel> {};

}  // namespace game::campaign

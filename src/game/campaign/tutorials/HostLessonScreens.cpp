#include "game/campaign/tutorials/HostLessonScreens.h"

namespace game::campaign {

void HostLessonScreens::Register() {}

void HostLessonScreens::Build(const HomeLessonAnchors&) {}

}  // namespace game::campaign

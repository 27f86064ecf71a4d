#include "game/campaign/tutorials/ItemLessonScreens.h"

namespace game::campaign {

void ItemLessonScreens::Register() {}

void ItemLessonScreens::Build(const HomeLessonAnchors&) {}

}  // namespace game::campaign

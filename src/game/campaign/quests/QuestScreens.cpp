#include "game/campaign/quests/QuestScreens.h"

namespace game::campaign {

void QuestScreens::Register() {}

QuestPanel* QuestScreens::BuildQuestWindow(engine::Transform*, engine::ui::Button*) { return nullptr; }

}  // namespace game::campaign

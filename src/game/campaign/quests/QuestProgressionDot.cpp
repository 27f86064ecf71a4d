/*
 * Turns a dot state into visibility and a fill amount: the states that show the dot go through
 * Fill, which also switches the object back on, so a dot hidden earlier reappears.
 */
#include "game/campaign/quests/QuestProgressionDot.h"

#include <stdexcept>

#include "engine/ui/Image.h"

namespace game::campaign {

void QuestProgressionDot::SetState(DotState state, float doneFill) {
  switch (state) {
    case DotState::NotYet:
      Fill(0.0f);
      break;
    case DotState::Doing:
      Fill(doneFill);
      break;
    case DotState::Done:
      Fill(1.0f);
      break;
    case DotState::Invisable:
      gameObject()->SetActive(false);
      break;
    default:
      throw std::out_of_range("QuestProgressionDot::SetState: no dot state " +
                              std::to_string(static_cast<int>(state)) + " for \"state\"");
  }
  // Reached only after a matching case, so a rejected value leaves the earlier state recorded.
  state_ = state;
}

void QuestProgressionDot::Fill(float amount) {
  gameObject()->SetActive(true);
  if (engine::ui::Image* fill = _imgFill.Get()) fill->fillAmount = amount;
}

}  // namespace game::campaign

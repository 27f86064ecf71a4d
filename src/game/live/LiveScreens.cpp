#include "game/live/LiveScreens.h"

#include "game/live/EventScreens.h"

namespace game::live {

void LiveScreens::Register() {
  // The daily events.
  EventScreens::Register();

  // The thirty-day window and the seven-day gift.

  // The login calendar.

  // Offline earnings, push gifts and the star chest.
}

}  // namespace game::live

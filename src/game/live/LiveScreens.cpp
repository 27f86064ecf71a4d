#include "game/live/LiveScreens.h"

#include "game/live/EventScreens.h"
#include "game/live/OfflineCoinScreens.h"
#include "game/live/PushGiftScreens.h"
#include "game/live/StarChestScreens.h"

namespace game::live {

void LiveScreens::Register() {
  // The daily events.
  EventScreens::Register();

  // The thirty-day window and the seven-day gift.

  // The login calendar.

  // Offline earnings, push gifts and the star chest.
  OfflineCoinScreens::Register();
  PushGiftScreens::Register();
  StarChestScreens::Register();
}

}  // namespace game::live

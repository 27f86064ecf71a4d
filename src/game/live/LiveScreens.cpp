#include "game/live/LiveScreens.h"

#include "game/live/DailyGiftScreens.h"
#include "game/live/LoginCalendarScreens.h"
#include "game/live/SevenDayGiftScreens.h"

namespace game::live {

void LiveScreens::Register() {
  // The daily events.

  // The thirty-day window and the seven-day gift.
  DailyGiftScreens::Register();
  SevenDayGiftScreens::Register();

  // The login calendar.
  LoginCalendarScreens::Register();

  // Offline earnings, push gifts and the star chest.
}

}  // namespace game::live

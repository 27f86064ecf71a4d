#include "game/live/LiveScreens.h"

#include "game/live/BossHunterScreens.h"
#include "game/live/DailyGiftScreens.h"
#include "game/live/EventScreens.h"
#include "game/live/LoginCalendarScreens.h"
#include "game/live/OfflineCoinScreens.h"
#include "game/live/ProfileScreens.h"
#include "game/live/PushGiftScreens.h"
#include "game/live/SevenDayGiftScreens.h"
#include "game/live/StarChestScreens.h"
#include "game/live/TopUserScreens.h"

namespace game::live {

void LiveScreens::Register() {
  // The daily events.
  EventScreens::Register();

  // The thirty-day window and the seven-day gift.
  DailyGiftScreens::Register();
  SevenDayGiftScreens::Register();

  // The login calendar.
  LoginCalendarScreens::Register();

  // Offline earnings, push gifts and the star chest.
  OfflineCoinScreens::Register();
  PushGiftScreens::Register();
  StarChestScreens::Register();

  // The boss-hunter battle's victory popup.
  BossHunterScreens::Register();
  ProfileScreens::Register();  // the profile popup and the card's account question

  // The leaderboards.
  TopUserScreens::Register();
}

}  // namespace game::live

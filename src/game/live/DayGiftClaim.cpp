#include "game/live/DayGiftClaim.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;

// The mark's value while no claim is open.
constexpr int kNoMark = -1;

struct GiftKeys {
  const char* waiting;
  const char* mark;
  const char* name;
};

GiftKeys KeysOf(DayGift gift) {
  if (gift == DayGift::SevenDay)
    return {PlayerPreferDefined::Gift7DayLogin, PlayerPreferDefined::Gift7DayClaimDay, "seven-day gift"};
  return {PlayerPreferDefined::DailyGiftLogin, PlayerPreferDefined::DailyGiftClaimDay, "daily gift"};
}

int CounterOf(DayGift gift, const data::PlayerDataModel& player) {
  return gift == DayGift::SevenDay ? player.gift7day : player.loginDay;
}

int Mark(DayGift gift) { return PlayerPrefs::GetInt(KeysOf(gift).mark, kNoMark); }

/// The counter as the database holds it; none without a database or a player row.
std::optional<int> StoredCounter(DayGift gift) {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  if (!manager || !manager->ds) return std::nullopt;
  std::optional<data::PlayerDataModel> row = manager->ds->ReadFirst<data::PlayerDataModel>();
  if (!row) return std::nullopt;
  return CounterOf(gift, *row);
}

}  // namespace

bool DayGiftClaim::Waiting(DayGift gift) {
  return PlayerPrefs::GetInt(KeysOf(gift).waiting) == 1 && Mark(gift) == kNoMark;
}

bool DayGiftClaim::Begin(DayGift gift) {
  if (!Waiting(gift)) return false;
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  if (!manager || !manager->_playerdata) return false;
  const GiftKeys keys = KeysOf(gift);
  PlayerPrefs::SetInt(keys.mark, CounterOf(gift, *manager->_playerdata));
  PlayerPrefs::SetInt(keys.waiting, 0);
  // Now, not at the end of the frame: the mark must be on disk before the grant can be.
  PlayerPrefs::SaveIfChanged();
  return true;
}

void DayGiftClaim::Settle(DayGift gift) {
  // Queued after the claim's saves, so it runs once they have run.
  services::MainThreadDispatcher::Enqueue([gift] {
    const int mark = Mark(gift);
    if (mark == kNoMark) return;
    const std::optional<int> stored = StoredCounter(gift);
    if (stored && *stored != mark) {
      PlayerPrefs::DeleteKey(KeysOf(gift).mark);
      PlayerPrefs::Save();
      return;
    }
    engine::Log::Error(std::string("The ") + KeysOf(gift).name +
                       " could not be saved; it is offered again at the next start");
  });
}

bool DayGiftClaim::Take(DayGift gift, const std::function<void()>& grant) {
  if (!Begin(gift)) return false;
  data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
  const data::PlayerDataModel before = player;
  bool paid = false;
  try {
    // The grant and the moved counter reach the database in one write, or neither does.
    data::PlayerManager::SaveBatch together;
    grant();
    paid = true;
  } catch (const std::exception& error) {
    player = before;
    engine::Log::Error(std::string("The ") + KeysOf(gift).name + " failed: " + error.what());
  }
  Settle(gift);
  return paid;
}

void DayGiftClaim::Recover(DayGift gift) {
  const int mark = Mark(gift);
  if (mark == kNoMark) return;
  const std::optional<int> stored = StoredCounter(gift);
  const GiftKeys keys = KeysOf(gift);
  const bool written = stored && *stored != mark;
  if (!written) PlayerPrefs::SetInt(keys.waiting, 1);
  PlayerPrefs::DeleteKey(keys.mark);
  PlayerPrefs::Save();
}

}  // namespace game::live

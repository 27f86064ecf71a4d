#include "game/shop/UserDetailManager.h"

#include <array>
#include <sstream>

#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"

namespace game::shop {
namespace {

using Holder = services::SingletonHolder<UserDetailManager>;
using Catalog = UserDetailManager::UserCatalogDetail;
using Group = UserDetailManager::UserGroupTypeDetail;

// More rewarded adverts and spins than this make an advert watcher; below the lower mark a normal one.
constexpr int kAdsUserAbove = 30;
constexpr int kTrendAdsFrom = 16;
// Login days after which a non-paying player is an old player, or at least no longer a new one.
constexpr int kOldUserAfterDays = 4;
constexpr int kNormalUserAfterDays = 2;
// Past this zone every player plays hard; in the second zone, so does one past stage 7 by day 2.
constexpr int kHardCoreAfterZone = 2;
constexpr int kHardCoreEarlyZone = 2;
constexpr int kHardCoreEarlyMaxDays = 2;
constexpr int kHardCoreEarlyAfterStage = 7;
// Openings of the gem shop and alerts shown above which a slot is set for the rest of the run.
constexpr int kTrendIapAbove = 10;
constexpr int kNoGemAbove = 10;
constexpr int kNoCoinsAbove = 10;
// Dollars spent that open the spending groups.
constexpr float kVipMuchPay3From = 20.0f;
constexpr float kVipMuchPay2Above = 10.0f;
constexpr float kMuchPay3From = 40.0f;
constexpr float kMuchPay2From = 20.0f;
constexpr float kMuchPay1From = 10.0f;
constexpr float kPay3From = 5.0f;
constexpr float kPay2From = 2.0f;
// Adverts taken up to this count leave a non-paying player in the second group.
constexpr int kNoPay2UpTo = 5;
// A player still in the first zone with nothing spent and no advert taken keeps the stored group.
constexpr int kStoredGroupZone = 1;

constexpr std::array<const char*, 18> kCatalogNames = {
    "VipUser",     "IAPUser",   "AdsUser",  "HardCodeUSer", "PlayLessUser", "LowDevice",
    "HightDevice", "TableUser", "TrendIAP", "TrendADS",     "NewUser",      "OldUser",
    "Normal",      "Other",     "NoGem",    "NoCoins",      "LessAllies",   "LessItems"};

// What the classification reads of the player's rows; 0 when the rows are not loaded.
struct PlayerFacts {
  int vipLevel = 0;
  int loginDay = 0;
  int zoneID = 0;
  int stageID = 0;
  int userSubGroup = 0;
};

PlayerFacts ReadPlayer() {
  PlayerFacts facts;
  const std::shared_ptr<data::PlayerManager> manager = data::PlayerManager::_instance;
  if (!manager) return facts;
  if (const std::shared_ptr<data::PlayerDataModel>& row = manager->_playerdata) {
    facts.vipLevel = row->vipLevel;
    facts.loginDay = row->loginDay;
    facts.zoneID = row->zoneID;
    facts.stageID = row->stageID;
  }
  if (const std::shared_ptr<data::GameStatsDBModel>& stats = manager->_gameStatsDBModel)
    facts.userSubGroup = stats->userSubGroup;
  return facts;
}

Catalog PayerSlot(const PlayerFacts& player, float spent) {
  if (player.vipLevel > 1) return Catalog::VipUser;
  if (spent > 0.0f) return Catalog::IAPUser;
  if (player.loginDay > kOldUserAfterDays) return Catalog::OldUser;
  if (player.loginDay > kNormalUserAfterDays) return Catalog::Normal;
  return Catalog::NewUser;
}

Catalog AdsSlot(int totalUserAds) {
  if (totalUserAds > kAdsUserAbove) return Catalog::AdsUser;
  if (totalUserAds < kTrendAdsFrom) return Catalog::Normal;
  return Catalog::TrendADS;
}

Catalog PlayStyleSlot(const PlayerFacts& player) {
  const bool fastStart = player.zoneID == kHardCoreEarlyZone && player.loginDay <= kHardCoreEarlyMaxDays &&
                         player.stageID > kHardCoreEarlyAfterStage;
  if (player.zoneID > kHardCoreAfterZone || fastStart) return Catalog::HardCodeUSer;
  if (player.loginDay > player.zoneID) return Catalog::PlayLessUser;
  return Catalog::Normal;
}

Group SpendingGroup(const PlayerFacts& player, float spent, int totalUserAds) {
  if (player.vipLevel > 1) {
    if (spent >= kVipMuchPay3From) return Group::MuchPaySub3;
    if (spent > kVipMuchPay2Above) return Group::MuchPaySub2;
    return Group::MuchPaySub1;
  }
  if (spent >= kMuchPay3From) return Group::MuchPaySub3;
  if (spent >= kMuchPay2From) return Group::MuchPaySub2;
  if (spent >= kMuchPay1From) return Group::MuchPaySub1;
  if (spent >= kPay3From) return Group::PaySub3;
  if (spent >= kPay2From) return Group::PaySub2;
  if (spent > 0.0f) return Group::PaySub1;
  if (totalUserAds <= 0) return Group::NoPaySub1;
  if (totalUserAds <= kNoPay2UpTo) return Group::NoPaySub2;
  return Group::NoPaySub3;
}

}  // namespace

UserDetailManager* UserDetailManager::GetInstance() {
  std::unique_ptr<UserDetailManager>& held = Holder::Held();
  if (!held) {
    held = std::make_unique<UserDetailManager>();
    held->GetUserDetail();
  }
  return held.get();
}

void UserDetailManager::ResetInstance() { Holder::Reset(); }

void UserDetailManager::GetUserDetail() {
  using engine::PlayerPrefs;
  using services::PlayerPreferDefined;
  const int luckySpinNumb = PlayerPrefs::GetInt(PlayerPreferDefined::luckySpinNumb, 0);
  const int x2CoinsOnWin = PlayerPrefs::GetInt(PlayerPreferDefined::x2CoinsOnWin, 0);
  const int x2CoinsOnLose = PlayerPrefs::GetInt(PlayerPreferDefined::x2CoinsOnLose, 0);
  const int x2CoinsOffline = PlayerPrefs::GetInt(PlayerPreferDefined::x2CoinsOffline, 0);
  const int x2CoinsPush = PlayerPrefs::GetInt(PlayerPreferDefined::x2CoinsPush, 0);
  const float spent = PlayerPrefs::GetFloat(PlayerPreferDefined::totalMoneyBuy, 0.0f);
  const int numbOpenShop = PlayerPrefs::GetInt(PlayerPreferDefined::NumbOpenShop, 0);
  const int showPopupExchange = PlayerPrefs::GetInt(PlayerPreferDefined::ShowPopupExchange, 0);
  const int noGemCount = PlayerPrefs::GetInt(PlayerPreferDefined::NoGemCount, 0);
  const int noCoinsCount = PlayerPrefs::GetInt(PlayerPreferDefined::NoCoinsCount, 0);
  const PlayerFacts player = ReadPlayer();

  totalUserAds = luckySpinNumb + x2CoinsOnWin + x2CoinsOnLose + x2CoinsOffline + x2CoinsPush;
  _userCatalog2 = AdsSlot(totalUserAds);
  _userCatalog1 = PayerSlot(player, spent);
  _userCatalog3 = PlayStyleSlot(player);
  // Once a player has shown these leanings the offers keep treating them so for the run.
  if (numbOpenShop > kTrendIapAbove) _userCatalog4 = Catalog::TrendIAP;
  if (noGemCount > kNoGemAbove) _userCatalog5 = Catalog::NoGem;
  if (noCoinsCount > kNoCoinsAbove) _userCatalog6 = Catalog::NoCoins;

  userGroupTypeDetail = SpendingGroup(player, spent, totalUserAds);
  if (player.zoneID == kStoredGroupZone && totalUserAds == 0 && userGroupTypeDetail == Group::NoPaySub1) {
    // A beginner the game knows nothing about yet keeps the group stored with the statistics; a stored
    // value that names no group (a damaged or foreign row) is not taken.
    const int stored = player.userSubGroup;
    if (stored >= static_cast<int>(Group::NoPaySub1) && stored <= static_cast<int>(Group::MuchPaySub3))
      userGroupTypeDetail = static_cast<Group>(stored);
  }

  std::ostringstream log;
  log << "UserDetail luckySpinNumb " << luckySpinNumb << " x2CoinsOnWin " << x2CoinsOnWin << " x2CoinsOnLose "
      << x2CoinsOnLose << " x2CoinsOffline " << x2CoinsOffline << " x2CoinsPush " << x2CoinsPush
      << " totalUserAds " << totalUserAds << " totalMoneyBuy " << spent << " NumbOpenShop " << numbOpenShop
      << " ShowPopupExchange " << showPopupExchange << " NoGemCount " << noGemCount << " NoCoinsCount "
      << noCoinsCount << " catalog " << NameOf(_userCatalog1) << ' ' << NameOf(_userCatalog2) << ' '
      << NameOf(_userCatalog3) << ' ' << NameOf(_userCatalog4) << ' ' << NameOf(_userCatalog5) << ' '
      << NameOf(_userCatalog6) << " group " << static_cast<int>(userGroupTypeDetail);
  services::MPHelper::DebugLog(log.str());
}

float UserDetailManager::GetLuckySpinValue() {
  GetUserDetail();
  const online::RemoteSettingSaveGame* settings = online::RemoteSettingSaveGame::GetInstance();
  if (_userCatalog1 == Catalog::VipUser || _userCatalog1 == Catalog::IAPUser)
    return settings->LuckySpinPurchaseUser;
  if (_userCatalog2 == Catalog::AdsUser) return settings->LuckySpinADSUser;
  if (_userCatalog3 == Catalog::PlayLessUser) return settings->LuckySpinPlayLessUser;
  if (_userCatalog3 == Catalog::HardCodeUSer) return settings->LuckySpinHardCoreUser;
  return settings->LuckySpinNormalUser;
}

bool UserDetailManager::IsPayingGroup(UserGroupTypeDetail group) {
  return static_cast<int>(group) > static_cast<int>(Group::NoPaySub3);
}

std::string UserDetailManager::NameOf(UserCatalogDetail detail) {
  const int index = static_cast<int>(detail);
  if (index < 0 || index >= static_cast<int>(kCatalogNames.size())) return std::to_string(index);
  return kCatalogNames[static_cast<size_t>(index)];
}

}  // namespace game::shop

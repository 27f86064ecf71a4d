#include "game/shop/PackBonusManager.h"

#include <stdexcept>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/PreferenceCounter.h"
#include "game/services/SingletonHolder.h"
#include "game/shell/app/MainController.h"
#include "game/shop/UserDetailManager.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

using Holder = services::SingletonHolder<PackBonusManager>;
using Offer = PackBonusManager::Offer;

constexpr const char* kAlliesPackEvent = "hero_pack_proactive";

// Wins count only once the tutorial is over.
constexpr int kTutorialDone = 9;
// A win offer every 4th counted win in the first zone, every 3rd elsewhere.
constexpr int kFirstZoneWinEvery = 4;
constexpr int kWinEvery = 3;
// A loss offer every (6 - zone)th counted loss in the first three zones, every 3rd elsewhere.
constexpr int kLossEveryBase = 6;
constexpr int kLastZoneOfLossBase = 3;
constexpr int kLossEvery = 3;
// The zones up to this one get the epic hero packs, those beyond the legendary ones.
constexpr int kLastEpicZone = 3;

// The packs the offers choose from.
constexpr int kEpicPackOfHero1 = 40;       // 41, 42 for main heroes 2 and 3
constexpr int kLegendaryPackOfHero1 = 43;  // 44, 45 for main heroes 2 and 3
constexpr int kEpicFallbackPack = 46;
constexpr int kLegendaryFallbackPack = 47;
constexpr int kPayingPlayerPack = 48;
constexpr int kBoughtFallbackPack = 49;
constexpr int kHero3Pack = 50;
constexpr int kFirstSaleOffPack = 300;
constexpr int kLastWinSaleOffPack = 308;
constexpr int kLastLossSaleOffPack = 312;
// The hero the packs are matched to is 1, 2 or 3; the third one is also sold on its own.
constexpr int kLastPackHero = 3;
constexpr int kHero3 = 3;
// The VIP level of a player without the subscription.
constexpr int kNoVipLevel = 1;
// The closing draw (1 to 9) that turns the offer into the ally-pack popup.
constexpr int kAlliesDrawA = 4;
constexpr int kAlliesDrawB = 8;

// A uniform integer from `from` to `to`, both ends included.
int RandomBetween(int from, int to) { return engine::Random::Range(from, to + 1); }

data::PlayerManager& Manager() {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  if (!manager->_playerdata) throw std::logic_error("pack offers: the player's data is not loaded");
  return *manager;
}

bool OwnsHero3(const data::PlayerManager& manager) { return manager.GetMainHeroWithID(kHero3) != nullptr; }

bool IsOnline() { return services::MPHelper::checkInternetAvail(); }

Offer PackOffer(int pack) { return {Offer::Kind::Pack, pack}; }

// The first offers of a series: paying players the subscription (or their own pack once subscribed),
// the others a sale-off pack.
Offer FirstOffer(const data::PlayerManager& manager, int lastSaleOffPack) {
  UserDetailManager* user = UserDetailManager::GetInstance();
  if (UserDetailManager::IsPayingGroup(user->userGroupTypeDetail)) {
    if (manager._playerdata->vipLevel == kNoVipLevel) return {Offer::Kind::Subscribe, 0};
    return PackOffer(kPayingPlayerPack);
  }
  return PackOffer(RandomBetween(kFirstSaleOffPack, lastSaleOffPack));
}

// The closing draw: now and then the ally packs instead of the chosen pack.
Offer Finish(int pack) {
  const int draw = RandomBetween(1, 9);
  if (draw == kAlliesDrawA || draw == kAlliesDrawB) return {Offer::Kind::AlliesPack, 0};
  return PackOffer(pack);
}

bool IsFallbackPack(int pack) {
  return pack == kEpicFallbackPack || pack == kLegendaryFallbackPack || pack == kPayingPlayerPack;
}

}  // namespace

PackBonusManager* PackBonusManager::GetInstance() {
  PackBonusManager* held = Holder::GetOrMake([] { return std::make_unique<PackBonusManager>(); });
  held->numbWin = engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::NumbWin, 0);
  held->numbLose = engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::NumbLose, 0);
  return held;
}

void PackBonusManager::ResetInstance() { Holder::Reset(); }

void PackBonusManager::CheckShowBonusPackOnWin(int zoneID) { ShowOffer(ChooseOfferOnWin(zoneID)); }

void PackBonusManager::CheckShowBonusPackOnlose(int zoneID) { ShowOffer(ChooseOfferOnlose(zoneID)); }

Offer PackBonusManager::ChooseOfferOnlose(int zoneID) {
  // An offline battle is not counted at all.
  if (!IsOnline()) return {};
  data::PlayerManager& manager = Manager();
  numbLose = services::IncrementPreference(services::PlayerPreferDefined::NumbLose);
  UserDetailManager::GetInstance()->GetUserDetail();

  const int every = zoneID >= 1 && zoneID <= kLastZoneOfLossBase ? kLossEveryBase - zoneID : kLossEvery;
  if (numbLose % every != 0) return {};
  if (numbLose == every || numbLose == 3 * every) return FirstOffer(manager, kLastLossSaleOffPack);

  bonusPackBuy = engine::PlayerPrefs::GetString(services::PlayerPreferDefined::BonusPackHasBuy, "");
  const data::PlayerDataModel& player = *manager._playerdata;
  const bool epic = player.zoneID <= kLastEpicZone;
  int pack = kEpicFallbackPack;
  // Without the third hero, only every other loss offers a hero pack; the rest offer that hero.
  if (OwnsHero3(manager) || RandomBetween(1, 4) % 2 == 1) {
    if (player.mainHero >= 1 && player.mainHero <= kLastPackHero) {
      pack = (epic ? kEpicPackOfHero1 : kLegendaryPackOfHero1) + player.mainHero - 1;
      if (IsBought(pack)) pack = epic ? kEpicFallbackPack : kLegendaryFallbackPack;
    }
  } else {
    pack = kHero3Pack;
  }
  if (IsFallbackPack(pack) && IsBought(pack)) pack = kBoughtFallbackPack;
  return Finish(pack);
}

Offer PackBonusManager::ChooseOfferOnWin(int zoneID) {
  if (!IsOnline()) return {};
  data::PlayerManager& manager = Manager();
  if (manager._playerdata->Tutorial < kTutorialDone) return {};
  UserDetailManager::GetInstance()->GetUserDetail();
  numbWin = services::IncrementPreference(services::PlayerPreferDefined::NumbWin);

  const int every = zoneID == 1 ? kFirstZoneWinEvery : kWinEvery;
  if (numbWin % every != 0) return {};
  if (numbWin == every || numbWin == 3 * every) return FirstOffer(manager, kLastWinSaleOffPack);

  // Read afresh, so a pack bought in an earlier run (or since the last loss) is not offered again.
  bonusPackBuy = engine::PlayerPrefs::GetString(services::PlayerPreferDefined::BonusPackHasBuy, "");
  const int choice = RandomBetween(1, 6);
  int pack = kHero3Pack;
  if (choice % 2 != 0 || OwnsHero3(manager)) {
    switch (choice) {
      case 1:
        pack = kEpicFallbackPack;
        break;
      case 2:
        pack = kLegendaryFallbackPack;
        break;
      case 3:
      case 4:
        pack = kPayingPlayerPack;
        break;
      default:
        pack = manager._playerdata->zoneID <= kLastEpicZone ? GetBonusPackEpic() : GetBonusPackLegend();
        break;
    }
    // A hero pack from the lookups has had its own bought test.
    if (IsFallbackPack(pack) && IsBought(pack)) pack = kBoughtFallbackPack;
  }
  return Finish(pack);
}

void PackBonusManager::ShowOffer(const Offer& offer) {
  switch (offer.kind) {
    case Offer::Kind::None:
      return;
    case Offer::Kind::Pack:
      shell::MainController::GetInstance()->ShowPopupBonusIAPPack(offer.pack);
      return;
    case Offer::Kind::Subscribe:
      shell::MainController::GetInstance()->ShowPopupSubscribe();
      return;
    case Offer::Kind::AlliesPack:
      shell::MainController::GetInstance()->showPopupAlliesPack();
      platform::Analytics::Get().LogEvent(kAlliesPackEvent, {});
      return;
  }
}

int PackBonusManager::GetBonusPackEpic() {
  const int hero = Manager()._playerdata->mainHero;
  if (hero < 1 || hero > kLastPackHero) return kLegendaryFallbackPack;
  const int pack = kEpicPackOfHero1 + hero - 1;
  return IsBought(pack) ? kEpicFallbackPack : pack;
}

int PackBonusManager::GetBonusPackLegend() {
  const int hero = Manager()._playerdata->mainHero;
  if (hero < 1 || hero > kLastPackHero) return kLegendaryFallbackPack;
  const int pack = kLegendaryPackOfHero1 + hero - 1;
  return IsBought(pack) ? kLegendaryFallbackPack : pack;
}

bool PackBonusManager::IsBought(int packID) const {
  // Whole ids only: the list holding 346 has not bought pack 46.
  const std::string wanted = std::to_string(packID);
  std::string_view rest = bonusPackBuy;
  while (!rest.empty()) {
    const size_t hash = rest.find('#');
    const std::string_view id = rest.substr(0, hash);
    if (id == wanted) return true;
    if (hash == std::string_view::npos) break;
    rest.remove_prefix(hash + 1);
  }
  return false;
}

}  // namespace game::shop

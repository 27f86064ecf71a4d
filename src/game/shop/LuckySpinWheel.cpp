/*
 * Runs both lucky-spin wheels: it draws and shows the prizes, chooses the slot, turns the disc and
 * pays or shows the result when it rests. Enabling a normal wheel draws its prizes and works out
 * the wait; a button or a watched video then leads through `SpinLuckySpin` to `startWheel`,
 * `Update` moves the disc, and `finishWheel` pays, counts the spin and sets the buttons again. A
 * golden spin arrives with its slot already decided and paid for, so the wheel just plays it and
 * shows the prize. `isWheel` guards the whole path: while it is true, no second spin starts.
 */
#include "game/shop/LuckySpinWheel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameConstant.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/TimeText.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/GameTextAssets.h"
#include "game/data/records/InAppModel.h"
#include "game/data/records/ItemModel.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/services/TextCase.h"
#include "game/shell/app/MainController.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/PopupClaimIAPUI.h"
#include "game/shop/UserDetailManager.h"
#include "game/shop/admanager.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;
using Holder = services::ComponentHolder<LuckySpinWheel>;
using Rules = LuckySpinRules;

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

// Gives for example "FREE    X3" from `ShowSpinButtons`, where the gap is four spaces, and "FREE
// X2" after a free spin, if the language text is "FREE".
std::string FreeSpinLabel(int count, const char* gap) {
  return Localized("FREE") + gap + "X" + std::to_string(count);
}

// The coin slot's place in `coinsLucky`, or -1 for another slot.
int CoinIndex(int slot) {
  const auto& slots = Rules::kCoinSlots;
  auto found = std::find(slots.begin(), slots.end(), slot);
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// The gem slot's place in `kGemsLucky`, or -1 for another slot: slot 7 gives 1, which stands for
// 40 gems.
int GemIndex(int slot) {
  const auto& slots = Rules::kGemSlots;
  auto found = std::find(slots.begin(), slots.end(), slot);
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// The item and ally prizes are looked up in the game's content, which a popup opened on its own
// (outside a started game) does not have.
bool ContentLoaded() { return data::GameTextAssets::GetInstance() != nullptr; }

// A missing item counts as Common, so `NormalSlot` can still draw with its default ranges when the
// content is not loaded.
data::GameItemsType RarityOf(const std::shared_ptr<data::ItemModel>& item) {
  return item ? item->gameItemType : data::GameItemsType::Common;
}

// A reward entry of an item prize: its kind by the item's type, any other type counting as a weapon.
data::BonusItems ItemEntry(const data::ItemModel& item) {
  using Kind = data::BonusItems::BonusItemType;
  data::BonusItems entry;
  switch (item.itemType) {
    case data::ItemType::Armor:
      entry.bonusItemTypes = Kind::ItemArmor;
      break;
    case data::ItemType::Artifact:
      entry.bonusItemTypes = Kind::ItemArtifact;
      break;
    default:
      entry.bonusItemTypes = Kind::ItemWeapon;
      break;
  }
  entry.numbItems = 1;
  entry.itemID = item.itemID;
  entry.itemName = item.name;
  return entry;
}

// Null when there is no player manager yet, so callers need their own default; both use zone 0.
data::PlayerDataModel* Player() {
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
  return manager ? manager->_playerdata.get() : nullptr;
}

// Coins and gems of a wheel: added, saved, the bar refreshed and the amounts shown.
void PayMoney(int64_t coins, int64_t gems) {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  {
    // The inner block makes the batch end before the bar is refreshed and the popup opens.
    data::PlayerManager::SaveBatch batch(*manager);
    manager->_playerdata->IncreaseMoney(static_cast<int>(coins), data::CurrencyDestination::SellItem);
    manager->_playerdata->IncreaseDiamond(static_cast<int>(gems), data::CurrencyDestination::SellItem);
    manager->SavePlayerData();
  }
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  shell::MainController::GetInstance()->ShowPopupAddMoney(coins, gems, 0, 0, "");
}

void SetPicture(engine::ObjectRef<engine::ui::Image>& image, const engine::Sprite* sprite,
                const std::string& fallbackLabel, engine::Color fallbackColor) {
  if (!image) return;
  // The sprite is copied into the image, so callers may pass the address of a local one, as
  // `ShowAllySlot` does with its fallback. The image's own colour is reset to white because the
  // fallback colour is already part of the drawn sprite.
  image->sprite =
      sprite ? *sprite : engine::Sprite::Make(engine::SpriteShape::RoundedRect, fallbackColor, fallbackLabel);
  image->color = engine::Color::White();
}

}  // namespace

LuckySpinWheel* LuckySpinWheel::ins() { return Holder::Get(); }

void LuckySpinWheel::Awake() {
  // The first normal wheel to wake is the one `ins()` returns. A golden wheel stays out of it, so
  // code that reaches for the wheel through `ins()` is not handed the golden one from here.
  if (!goldenSpin && !Holder::Held()) Holder::Held() = this;
  // The count starts at 1 because it is the number of the spin to come, not of spins done. `Boost`
  // therefore acts on the 3rd spin and then on the 7th, 14th and so on.
  totalSpin = PlayerPrefs::GetInt(PlayerPreferDefined::luckySpinNumb, 1);
  totalSpinToday = PlayerPrefs::GetInt(PlayerPreferDefined::totalSpinToday, 0);
}

void LuckySpinWheel::OnDestroy() {
  if (Holder::Get() == this) Holder::Held() = nullptr;
}

void LuckySpinWheel::OnEnable() {
  if (!goldenSpin) {
    CheckPrizeLuckySpin();
    const engine::Clock::TimePoint now = engine::Clock::Now();
    // With no saved date the start is taken as an hour ago, which leaves 60 − 3600 = −3540 seconds
    // and so no wait. A spin 20 seconds ago leaves 40. A text that does not parse gives 0, also no
    // wait.
    timeOpen =
        PlayerPrefs::GetString(kLuckyspinDate, data::TimeText::FormatDateTime(now - std::chrono::hours(1)));
    _timeCounterReset = Rules::SecondsLeft(data::TimeText::ParseDateTime(timeOpen), now);
    ShowSpinButtons();
  }
  CheckCounterLuckySpin();
  if (lblSpin) lblSpin->text = services::UpperCase(Localized("spin"));
  // A wheel still turning shows its golden box itself in `ClaimPrizeGoldSpin`, so owed boxes are
  // opened here only when it is at rest.
  if (!isWheel) OpenOwedBoxes();
}

void LuckySpinWheel::CheckPrizeLuckySpin() {
  remoteConfigPrize = UserDetailManager::GetInstance()->GetLuckySpinValue();
  const data::PlayerDataModel* player = Player();
  const int zone = player ? player->zoneID : 0;
  for (size_t i = 0; i < coinsLucky.size(); ++i) {
    // The amounts are stored so that the coins paid are the ones shown. With multiplier 1.5, base
    // 12000 and zone 5 the zone factor is 5 / 2 + 1 = 3, which gives 54000.
    coinAmounts_[i] = Rules::CoinAmount(remoteConfigPrize, coinsLucky[i], zone);
    if (i < lblCoinsLucky.size() && lblCoinsLucky[i])
      lblCoinsLucky[i]->text = services::MPHelper::FormatGameMoney(static_cast<double>(coinAmounts_[i]));
  }
  // Index 3 is the last coin slot, slot 11.
  if (lblBigWin) lblBigWin->text = services::MPHelper::FormatGameMoney(static_cast<double>(coinAmounts_[3]));

  heroUnlockSlot3 = engine::Random::Range(Rules::kFirstPrizeAlly, Rules::kLastPrizeAlly + 1);
  // Draws again until the two allies differ. There are five ids, 5 to 9, so another one can always
  // come up; if the range were cut to a single id, this loop would not end.
  do {
    heroUnlockSlot5 = engine::Random::Range(Rules::kFirstPrizeAlly, Rules::kLastPrizeAlly + 1);
  } while (heroUnlockSlot5 == heroUnlockSlot3);
  ShowAllySlot(0, heroUnlockSlot3);
  ShowAllySlot(1, heroUnlockSlot5);

  // Unlike the allies, the two item slots may hold the same item. The drawn prizes stay until the
  // wheel is enabled again, so several spins in a row play for the same ones.
  itemUnlockSlot1 = Rules::DrawPrizeItem();
  itemUnlockSlot6 = Rules::DrawPrizeItem();
  if (ContentLoaded()) {
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    _itemsSlot1 = hub->GetItemWithId(itemUnlockSlot1);
    _itemsSlot6 = hub->GetItemWithId(itemUnlockSlot6);
  } else {
    engine::Log::Error("LuckySpinWheel: the game's content is not loaded; the item slots stay empty");
    _itemsSlot1.reset();
    _itemsSlot6.reset();
  }
  ShowItemSlot(0, _itemsSlot1);
  ShowItemSlot(1, _itemsSlot6);
}

void LuckySpinWheel::ShowAllySlot(int index, int32_t allyID) {
  const std::shared_ptr<data::CharacterModel> ally =
      ContentLoaded() ? data::GameDataManager::GetInstance()->GetAlliesHeroWithID(allyID) : nullptr;
  const std::string name = ally ? ally->name : "Ally " + std::to_string(allyID);
  const engine::Sprite* portrait = nullptr;
  if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance()) {
    const std::vector<engine::Sprite>& portraits = art->GetListImgSupport();
    if (allyID >= 1 && static_cast<size_t>(allyID) <= portraits.size())
      portrait = &portraits[static_cast<size_t>(allyID - 1)];
  }
  // Without the registry the ally's drawn portrait is still found by its picture name.
  engine::Sprite fallback =
      engine::Sprite::Make(engine::SpriteShape::RoundedRect, engine::Color::FromBytes(90, 160, 110), name);
  // The name has to be set after `Make` and before `SetPicture` copies the sprite. Portraits are
  // stored by id − 1, so ally 5 uses entry 4; an id outside the list ends up with this fallback.
  fallback.name = "Ally_" + std::to_string(allyID);
  SetPicture(imgAllies[static_cast<size_t>(index)], portrait ? portrait : &fallback, name, fallback.color);
  if (auto& label = lblAllies[static_cast<size_t>(index)]) label->text = name;
}

void LuckySpinWheel::ShowItemSlot(int index, const std::shared_ptr<data::ItemModel>& item) {
  const std::string name = item ? item->name : std::string();
  const engine::Sprite* picture = nullptr;
  if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance())
    picture = art->GetItemSprite(item.get());
  // Rarity values are clamped to 0 to 3 to stay inside the colour list, so anything above 3 takes
  // the last of these colours. A colour text that cannot be parsed gives white.
  const std::string& colour = data::GameConstant::colorItemBoder[static_cast<size_t>(
      std::clamp(static_cast<int>(RarityOf(item)), 0, 3))];
  const engine::Color rarity = engine::Color::Parse(colour).value_or(engine::Color::White());
  SetPicture(imgItemUnlock[static_cast<size_t>(index)], picture, name, rarity);
  if (auto& label = lblItemPrize[static_cast<size_t>(index)]) {
    label->text = name;
    label->color = rarity;
  }
}

int64_t LuckySpinWheel::CoinsOfSlot(int slot) const {
  const int index = CoinIndex(slot);
  return index < 0 ? 0 : coinAmounts_[static_cast<size_t>(index)];
}

// ---- The allowance and the wait ----

void LuckySpinWheel::ShowButton(engine::ObjectRef<engine::ui::Button>& button, bool show) {
  if (button) button->gameObject()->SetActive(show);
}

void LuckySpinWheel::ShowWait(bool show) {
  if (timeSpin) timeSpin->SetActive(show);
}

void LuckySpinWheel::ShowSpinButtons() {
  const int free = PlayerPrefs::GetInt(PlayerPreferDefined::FreeSpin);
  ShowButton(btnFreeSpin, free > 0);
  if (free > 0 && btnFreeSpin)
    if (auto* label = btnFreeSpin->GetComponentInChildren<engine::ui::Text>(true))
      label->text = FreeSpinLabel(free, "    ");
  ShowButton(btnSpin, free == 0);
}

// Decides between the spin buttons and the wait panel. It must run after `_timeCounterReset` is
// set, as `OnEnable` and `finishWheel` do. The wait applies to a normal wheel with
// `adsHardCorePlayer` on, and during it both spin buttons are hidden. In the other normal cases
// `ShowSpinButtons` runs last and has the final word on which button is seen.
void LuckySpinWheel::CheckCounterLuckySpin() {
  ShowButton(btnFreeSpin, false);
  if (!online::RemoteSettingSaveGame::GetInstance()->adsHardCorePlayer || goldenSpin) {
    ShowButton(btnSpin, true);
    ShowWait(false);
    if (goldenSpin) return;
    ShowSpinButtons();
    return;
  }
  UserDetailManager* classes = UserDetailManager::GetInstance();
  classes->GetUserDetail();
  using Catalog = UserDetailManager::UserCatalogDetail;
  const bool paying =
      classes->_userCatalog1 == Catalog::VipUser || classes->_userCatalog1 == Catalog::IAPUser;
  const data::PlayerDataModel* player = Player();
  const int allowance =
      Rules::Allowance(paying, player ? player->zoneID : 0,
                       online::RemoteSettingSaveGame::GetInstance()->listNumbLuckySpinByZone);
  // Values of 0 or less mean the wait is over, and values above 60 come from a saved time later
  // than now; neither holds the player back. With an allowance of 3, a third spin made 20 seconds
  // ago leaves 40 and waits, while after two spins the button is shown at once.
  const bool waiting = _timeCounterReset >= 1 && _timeCounterReset <= Rules::kWaitSeconds;
  if (totalSpinToday < allowance || !waiting) {
    ShowButton(btnSpin, true);
    ShowWait(false);
  } else {
    ShowButton(btnSpin, false);
    ShowWait(true);
    // A countdown still running is stopped first, since two of them would both lower
    // `_timeCounterReset` and the wait would pass at double speed.
    if (counter_.IsRunning()) StopRoutine(counter_);
    if (gameObject()->activeInHierarchy()) counter_ = StartRoutine(CounterTimerReset());
    return;
  }
  ShowSpinButtons();
}

engine::Routine LuckySpinWheel::CounterTimerReset() {
  // Taken before the loop lowers the count. It is true for the wait that begins right after a
  // spin; a popup reopened with 45 seconds left does not offer the golden wheel.
  const bool fromFull = _timeCounterReset == Rules::kWaitSeconds;
  if (lblTime) lblTime->text = services::MPHelper::ForMatTimeCounter(_timeCounterReset);
  while (_timeCounterReset > 0) {
    co_await engine::WaitRealtime(1.0f);
    _timeCounterReset -= 1;
    if (lblTime) lblTime->text = services::MPHelper::ForMatTimeCounter(_timeCounterReset);
    // The wait ends when the count reaches 1, so a full one lasts 59 ticks and "1" is the last
    // number written before the panel is hidden.
    if (_timeCounterReset < 2) {
      ShowButton(btnSpin, true);
      ShowWait(false);
      _timeCounterReset = 0;
      PlayerPrefs::SetString(kLuckyspinDate, data::TimeText::FormatDateTime(engine::Clock::Now()));
      PlayerPrefs::Save();
      ShowSpinButtons();
      co_return;
    }
    // Ten seconds into a full wait the golden wheel is offered; it takes this popup's place.
    if (fromFull && _timeCounterReset == Rules::kWaitSeconds - 10) {
      shell::MainController::GetInstance()->ShowPopupLuckySpinGold();
      co_return;
    }
  }
}

// ---- Buttons ----

void LuckySpinWheel::SpinAction() {
  if (isWheel) return;
  if (!services::MPHelper::checkInternetAvail()) {
    shell::MainController::GetInstance()->ShowAlert("Offline", "No internet connection");
    return;
  }
  // Set before the video is requested, because `RewardVideoSpin` ignores a reward this wheel has
  // not asked for.
  videoAsked_ = true;
  if (admanager* ads = admanager::GetInstance()) ads->ShowRewardedVideAdGeneric(kVideoPlacement);
  platform::Analytics::Get().LogEvent("lucky_spin_click_spin", {});
}

void LuckySpinWheel::SpinFreeAction() {
  if (isWheel) return;
  const int free = PlayerPrefs::GetInt(PlayerPreferDefined::FreeSpin);
  shell::HomeController* home = shell::HomeController::GetInstance();
  // The count is read again from the preferences, so a button left visible after the last free
  // spin was used corrects itself here and starts nothing.
  if (free <= 0) {
    ShowButton(btnFreeSpin, false);
    ShowButton(btnSpin, true);
    if (home) home->ShowNotifiLuckySpin(false);
    return;
  }
  // The spin is started before the count is lowered. `isWheel` was checked above, so
  // `SpinLuckySpin` does not turn the call away and a free spin is not taken for nothing.
  SpinLuckySpin();
  const int left = free - 1;
  PlayerPrefs::SetInt(PlayerPreferDefined::FreeSpin, left);
  PlayerPrefs::Save();
  if (btnFreeSpin)
    if (auto* label = btnFreeSpin->GetComponentInChildren<engine::ui::Text>(true))
      label->text = FreeSpinLabel(left, " ");
  if (home) home->ShowNotifiLuckySpin(left > 0);
}

void LuckySpinWheel::GoldenSpinAction() {
  shell::MainController::GetInstance()->ShowPopupLuckySpinGold();
  platform::Analytics::Get().LogEvent("press_golden_spin", {});
}

void LuckySpinWheel::ShowItem1Detail() {
  if (_itemsSlot1) shell::MainController::GetInstance()->ShowItemDetail(_itemsSlot1);
}

void LuckySpinWheel::ShowItem2Detail() {
  if (_itemsSlot6) shell::MainController::GetInstance()->ShowItemDetail(_itemsSlot6);
}

// ---- Spins ----

void LuckySpinWheel::RewardVideoSpin() {
  if (!videoAsked_) return;
  // Cleared first, so one requested video gives at most one spin.
  videoAsked_ = false;
  if (!gameObject()->activeInHierarchy()) return;
  // A reward that arrives while the disc turns is remembered, and `finishWheel` starts its spin
  // once the disc rests.
  if (isWheel) {
    videoSpinWaiting_ = true;
    return;
  }
  SpinLuckySpin();
}

void LuckySpinWheel::SpinLuckySpin() {
  if (isWheel) return;
  const float r = engine::Random::value();
  // The result is fixed before the disc moves; the turn merely shows it. A draw of 0.25 lands on
  // slot 1 when that slot's item is Common (slot 0 ends at 0.2), but on slot 0 when it is
  // Legendary (slot 0 ends at 0.398). `Boost` may then move slots 0 to 5 up to 6 to 10, going by
  // the spin count before this spin is added.
  int slot = Rules::NormalSlot(r, RarityOf(_itemsSlot1), RarityOf(_itemsSlot6));
  slot = Rules::Boost(slot, totalSpin);
  startWheel(slot);
  platform::Analytics::Get().LogEvent("lucky_spin_success", {{"rewared_id", std::to_string(slot)},
                                                             {"total_spin", std::to_string(totalSpin)}});
  data::PlayerManager::GetInstance()->SaveCurrentLuckySpinQuest(0, 1);
}

void LuckySpinWheel::SpinGoldLuckyspin(const GoldenSpin& spin) {
  if (isWheel) return;
  // Stored after the `isWheel` check, so a second call cannot replace the spin whose prize is
  // still to be shown.
  goldenShown_ = spin;
  startWheel(spin.slot);
  platform::Analytics::Get().LogEvent("golden_spin_success", {});
}

void LuckySpinWheel::startWheel(int curSpinItem) {
  if (isWheel) return;
  // Checked before anything changes, so a bad slot leaves the wheel idle and its buttons usable.
  if (curSpinItem < 0 || curSpinItem >= (goldenSpin ? Rules::kGoldenSlots : Rules::kSlots))
    throw std::out_of_range("LuckySpinWheel::startWheel: no slot " + std::to_string(curSpinItem));
  if (btnGoldSpin) btnGoldSpin->interactable = false;
  _curSpinItem = curSpinItem;
  // Recorded only; the angle and speed below come from the slot, not from this force.
  force = (goldenSpin ? luckySpinForceGolden : luckySpinForce)[static_cast<size_t>(curSpinItem)];
  // Slot i sits i slot-widths anticlockwise of the pointer at rotation 0: the wheel turns clockwise
  // through whole turns and then back those widths.
  payOnRest_ = true;
  spinAngle_ = -(static_cast<float>(kSpinTurns) * 360.0f + static_cast<float>(curSpinItem) * SlotDegrees());
  spinElapsed_ = 0.0f;
  // Slowing evenly to zero, the disc averages half its start speed, so it must start at twice the
  // angle divided by the time.
  spinStartSpeed_ = 2.0f * spinAngle_ / kSpinSeconds;
  angularVelocity = spinStartSpeed_;
  if (_rigbody) _rigbody->transform()->SetLocalRotation(0.0f);
  isWheel = true;
}

void LuckySpinWheel::SpinWithForce(float spinForce) {
  if (isWheel) return;
  force = spinForce;
  // This turn is for show: it pays nothing and counts no spin. The force is used as degrees, so
  // the disc rests |force| degrees clockwise of its start; with a force of 0 it stops at the next
  // `Update`.
  payOnRest_ = false;
  spinAngle_ = -std::fabs(spinForce);
  spinElapsed_ = 0.0f;
  spinStartSpeed_ = 2.0f * spinAngle_ / kSpinSeconds;
  angularVelocity = spinStartSpeed_;
  if (_rigbody) _rigbody->transform()->SetLocalRotation(0.0f);
  isWheel = true;
}

// 30 degrees on the normal wheel, 45 on the golden one. The screen builder places the slots with
// the same value, so the drawn ring and the resting angle agree.
float LuckySpinWheel::SlotDegrees() const {
  return 360.0f / static_cast<float>(goldenSpin ? Rules::kGoldenSlots : Rules::kSlots);
}

float LuckySpinWheel::Rotation() const { return _rigbody ? _rigbody->transform()->localRotation() : 0.0f; }

void LuckySpinWheel::Update() {
  if (!isWheel) return;
  // Even deceleration from the start speed to rest in kSpinSeconds: it travels exactly spinAngle_.
  spinElapsed_ = std::min(spinElapsed_ + engine::Time::unscaledDeltaTime(), kSpinSeconds);
  // Halfway through the time the disc has covered three quarters of its angle. The elapsed time is
  // capped at `kSpinSeconds`, because past that point the formula would turn the disc back.
  const float slowing = spinStartSpeed_ / kSpinSeconds;
  const float angle = spinStartSpeed_ * spinElapsed_ - 0.5f * slowing * spinElapsed_ * spinElapsed_;
  // At the end the speed is set to exactly 0, which makes the comparison below dependable, and the
  // disc is put on `spinAngle_` itself to drop rounding errors.
  angularVelocity = spinElapsed_ >= kSpinSeconds ? 0.0f : spinStartSpeed_ - slowing * spinElapsed_;
  if (_rigbody) _rigbody->transform()->SetLocalRotation(spinElapsed_ >= kSpinSeconds ? spinAngle_ : angle);
  if (angularVelocity == 0.0f) {
    if (payOnRest_) {
      finishWheel();
    } else {
      isWheel = false;
    }
  }
}

void LuckySpinWheel::finishWheel() {
  // Cleared first, because the waiting video spin started at the end of this method would
  // otherwise be refused.
  isWheel = false;
  bool allyPrize = false;
  if (goldenSpin) {
    ClaimPrizeGoldSpin();
    if (online::SaveGameTavrelManager* cloudSave = online::SaveGameTavrelManager::Instance)
      cloudSave->CheckData();
  } else {
    allyPrize = PayNormalPrize(_curSpinItem);
  }
  // Counted after paying, for golden spins as well as normal ones. The totals must be raised
  // before `CheckCounterLuckySpin`: with an allowance of 3, the day's third spin makes
  // `totalSpinToday` 3 and starts the 60-second wait set below.
  totalSpin += 1;
  totalSpinToday += 1;
  PlayerPrefs::SetInt(PlayerPreferDefined::luckySpinNumb, totalSpin);
  PlayerPrefs::SetInt(PlayerPreferDefined::totalSpinToday, totalSpinToday);
  if (!goldenSpin) {
    _timeCounterReset = Rules::kWaitSeconds;
    timeOpen = data::TimeText::FormatDateTime(engine::Clock::Now());
    PlayerPrefs::SetString(kLuckyspinDate, timeOpen);
  }
  PlayerPrefs::Save();
  if (!goldenSpin) CheckCounterLuckySpin();
  if (btnGoldSpin) btnGoldSpin->interactable = true;
  // The ally's own popup shows it; the wheel makes way.
  if (allyPrize)
    if (auto* popup = GetComponent<shell::PopupController>()) popup->ClosePopup();
  if (videoSpinWaiting_ && !allyPrize) {
    videoSpinWaiting_ = false;
    SpinLuckySpin();
  }
}

// Pays slot `slot` and returns true only for an ally, whose popup takes the wheel's place. Coin,
// gem, item and ally slots do not overlap and together cover 0 to 11. Slot 7, for example, pays 40
// gems and also sets `player_happy`.
bool LuckySpinWheel::PayNormalPrize(int slot) {
  if (const int coin = CoinIndex(slot); coin >= 0) {
    PayMoney(coinAmounts_[static_cast<size_t>(coin)], 0);
  } else if (const int gem = GemIndex(slot); gem >= 0) {
    PayMoney(0, Rules::kGemsLucky[static_cast<size_t>(gem)]);
  }
  if (std::find(Rules::kHappySlots.begin(), Rules::kHappySlots.end(), slot) != Rules::kHappySlots.end())
    PlayerPrefs::SetInt(PlayerPreferDefined::player_happy, 1);
  data::GameItemManager* items = data::GameItemManager::GetInstance();
  if (slot == Rules::kItemSlot1 || slot == Rules::kItemSlot6) {
    const std::shared_ptr<data::ItemModel>& item = slot == Rules::kItemSlot1 ? _itemsSlot1 : _itemsSlot6;
    if (!item) {
      engine::Log::Error("LuckySpinWheel: the item of slot " + std::to_string(slot) +
                         " is not in the content; nothing paid");
      return false;
    }
    data::BonusItems entry = ItemEntry(*item);
    items->ClaimBonusItem(entry, true);
    return false;
  }
  if (slot == Rules::kAllySlot3 || slot == Rules::kAllySlot5) {
    data::BonusItems entry;
    entry.bonusItemTypes = data::BonusItems::BonusItemType::AllyHero;
    // Uses the ids drawn in `CheckPrizeLuckySpin`, so the ally given is the one shown on the slot.
    entry.itemID = slot == Rules::kAllySlot3 ? heroUnlockSlot3 : heroUnlockSlot5;
    entry.numbItems = 1;
    items->ClaimBonusItem(entry, true);
    return true;
  }
  return false;
}

void LuckySpinWheel::ClaimPrizeGoldSpin() {
  if (!goldenShown_) return;
  // Copied before the reset, which ends the stored spin; clearing it keeps the same prize from
  // being shown twice.
  const GoldenSpin spin = *goldenShown_;
  goldenShown_.reset();
  const GoldenPrize prize = GoldenPrize::OfSlot(spin.slot, spin.k);
  // Paid with the purchase: only shown here.
  if (prize.coins > 0 || prize.gems > 0) {
    if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
    shell::MainController::GetInstance()->ShowPopupAddMoney(prize.coins, prize.gems, 0, 0, "");
  }
  if (!prize.packs.empty()) {
    // The packs are merged into a new model, which leaves the catalogue's own lists unchanged. The
    // jackpot with k = 1 shows the entries of packs 44 and 41 in one list; a pack that is not
    // found is skipped.
    auto shown = std::make_shared<data::InAppModel>();
    for (int32_t packID : prize.packs)
      if (auto pack = ListIAPManager::GetInstance()->GetInAppModelWithPackID(packID))
        shown->listBonusItems.insert(shown->listBonusItems.end(), pack->listBonusItems.begin(),
                                     pack->listBonusItems.end());
    if (popupClaim && !shown->listBonusItems.empty()) {
      popupClaim->ShowBonusPack(shown);
      popupClaim->gameObject()->SetActive(true);
    }
  }
  // The ledger decides whether the box is still due under this transaction, so a box already taken
  // through `OpenOwedBoxes` does not open again here.
  if (prize.boxes > 0 && GoldenSpinLedger::TakeOwedBox(spin.transactionID)) {
    if (auto box = LootBoxManager::GetInstance()->GetTreaSureModelWithID(GoldenPrize::kLootBoxID))
      shell::MainController::GetInstance()->OpenLootBox(box, 1);
  }
}

void LuckySpinWheel::OpenOwedBoxes() {
  // The ids are held in a list of their own, so taking boxes from the ledger inside the loop does
  // not disturb the iteration.
  const std::vector<std::string> owed = GoldenSpinLedger::OwedBoxes();
  if (owed.empty()) return;
  // Looked up before any box is taken: if the loot box is not available, the debts stay in the
  // ledger for the next time a wheel is enabled.
  auto box = LootBoxManager::GetInstance()->GetTreaSureModelWithID(GoldenPrize::kLootBoxID);
  if (!box) return;
  for (const std::string& id : owed)
    if (GoldenSpinLedger::TakeOwedBox(id)) shell::MainController::GetInstance()->OpenLootBox(box, 1);
}

}  // namespace game::shop

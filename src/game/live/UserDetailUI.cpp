/*
 * Draws the profile card from the player row and the log-in row and runs its account buttons.
 * ReloadUserData is the hub: showing the card, a log-in change, an unlink and the opening of the
 * conflict popup all go through it, so a change to a row becomes visible only after it runs.
 * Linking, downloading and overwriting are handed to the cloud-save manager. The account question
 * arrives by event or, if it was left pending, when the card is enabled, and both ways end in
 * ShowPopupConfirm.
 */
#include "game/live/UserDetailUI.h"

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/records/LevelModel.h"
#include "game/live/ProfilePicture.h"
#include "game/online/GoogleSigninController.h"
#include "game/online/LoginSeverControler.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/online/TopUserManager.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupConfirmController.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Analytics.h"

namespace game::live {
namespace {

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

// Does nothing when the reference yields no label, so callers write to optional labels without
// checking them first.
void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* shown = label.Get()) shown->text = text;
}

template <class T>
void SetShown(const engine::ObjectRef<T>& target, bool shown) {
  if (T* object = target.Get()) {
    // A game object is switched directly, a component through the object that carries it. The
    // branch not taken is discarded at compile time, so T needs only the calls of its own branch.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      object->SetActive(shown);
    } else {
      object->gameObject()->SetActive(shown);
    }
  }
}

// Changes only whether the button can be pressed; whether it is visible is SetShown's matter.
void SetUsable(const engine::ObjectRef<engine::ui::Button>& button, bool usable) {
  if (engine::ui::Button* shown = button.Get()) shown->interactable = usable;
}

// The download of the account's social picture, one at a time.
constexpr const char* kAvatarRoutine = "SocialAvatar";

void LogEvent(const char* name) { platform::Analytics::Get().LogEvent(name, {}); }

// Reports a missing manager itself, so callers only test for null and decide whether their
// remaining steps still make sense.
online::SaveGameTavrelManager* Scheduler() {
  online::SaveGameTavrelManager* scheduler = online::SaveGameTavrelManager::Instance;
  if (!scheduler) engine::Log::Error("UserDetailUI: no cloud-save manager; the account action is skipped");
  return scheduler;
}

// The log-in row, loaded when the player's rows have not been yet.
data::PlayerSaveLoginDBModel* LoginRow() {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  if (!players->_playerSaveLoginDBModel)
    players->_playerSaveLoginDBModel = players->GetPlayerSaveLoginDBModel();
  // The player manager keeps the row and callers only borrow it: what UnlinkStep writes through
  // this pointer changes the manager's own row.
  return players->_playerSaveLoginDBModel.get();
}

}  // namespace

services::ResetOnNewRun<engine::ObjectRef<UserDetailUI>> UserDetailUI::instance;

void UserDetailUI::Awake() {
  // Subscribed here rather than in OnEnable, so a card that is hidden after waking still follows
  // log-in changes. Each subscription needs its matching removal in OnDestroy.
  online::SaveGameController::onLoginChanged += engine::Bind(this, &UserDetailUI::ReloadUserData);
  online::LoginSeverControler::onAskCloudChoice += engine::Bind(this, &UserDetailUI::OnAskCloudChoice);
}

void UserDetailUI::Start() { Register(); }

void UserDetailUI::OnEnable() {
  ReloadUserData();
  // Start registers only once; repeating it here lets a card that is shown again take the place
  // back from another card.
  Register();
  SetText(langUnlink, Localized("account_unlink"));
  // A choice left open (the card was not shown when the log-in asked, or the game was closed before
  // the player chose) is asked now.
  if (online::SaveGameController::CloudChoicePending() && IsLoggedIn()) ShowPopupConfirm();
}

void UserDetailUI::OnDestroy() {
  online::SaveGameController::onLoginChanged -= engine::Bind(this, &UserDetailUI::ReloadUserData);
  online::LoginSeverControler::onAskCloudChoice -= engine::Bind(this, &UserDetailUI::OnAskCloudChoice);
  // Another card may have registered since, and its registration must survive the end of this one.
  if (instance.Get() == this) instance = nullptr;
}

void UserDetailUI::Register() {
  if (!profileOnTopUser) instance = this;
}

bool UserDetailUI::IsLoggedIn() {
  const data::PlayerSaveLoginDBModel* row = LoginRow();
  return row && row->login > 0;
}

// The empty test must come first, because front() on an empty string is undefined. So "" and
// "g123" give false, and "1045" gives true.
bool UserDetailUI::IsSocialId(const std::string& fbId) { return !fbId.empty() && fbId.front() != 'g'; }

int UserDetailUI::AvatarIndex(int mainHero, int count) {
  if (mainHero <= 0 || count <= 0) return -1;
  // Heroes count from 1 and wrap round when there are fewer pictures than heroes: with 3 pictures,
  // hero 3 gives index 2 and hero 4 gives (4 - 1) % 3 = 0.
  return (mainHero - 1) % count;
}

void UserDetailUI::ReloadUserData() {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  const data::PlayerDataModel* player = players->_playerdata.get();
  // Without a player row the card is left exactly as it was last drawn, buttons included.
  if (!player) {
    engine::Log::Error("UserDetailUI: no player row; the card is not filled");
    return;
  }
  SetText(lblTotalStar, std::to_string(data::GameStageManager::GetInstance()->GetTotalStar()));
  SetText(lblLevel, std::to_string(data::LevelNumber(player->zoneID, player->stageID)));
  // The mark starts at VIP level 2; levels 0 and 1 show none.
  SetShown(iconVip, player->vipLevel > 1);

  const data::PlayerSaveLoginDBModel* row = LoginRow();
  const bool loggedIn = row && row->login > 0;
  if (!loggedIn) {
    SetText(lblUserName, player->name);
    SetText(lblUserName2, player->name);
    // Each branch sets both the shown and the hidden parts, because the same card may have been
    // drawn in the other state before.
    SetShown(lblNotes, true);
    SetText(lblNotes, profileOnTopUser ? kJoinTopUser : Localized("link_account"));
    SetShown(lblWarning, true);
    SetShown(btnUnlink, false);
    SetShown(btnLinkFb, true);
    SetShown(btnLinkGoogle, true);
    SetShown(btnLinkApple, false);
    SetText(lblRank, kNotRank);
  } else {
    // The row can be read without a check here: loggedIn is true only when it exists.
    SetText(lblUserName, row->userName);
    SetText(lblUserName2, row->userName);
    if (profileOnTopUser) {
      SetShown(lblNotes, false);
    } else {
      SetShown(lblNotes, true);
      SetText(lblNotes, Localized("account_linked"));
    }
    SetShown(lblWarning, false);
    SetShown(btnUnlink, true);
    SetShown(btnLinkFb, false);
    SetShown(btnLinkGoogle, false);
    SetShown(btnLinkApple, false);
  }
  // The hero's picture stands until the account's own picture has come.
  ShowDefaultAvatar(player->mainHero);
  if (loggedIn) LoadSocialAvatar(row->fbId);

  // Without the service's address or key a log-in cannot work: the card says why, and its link
  // buttons stay put rather than start one.
  const bool configured = online::SaveGameConfig::IsConfigured();
  SetShown(lblOffline, !configured);
  if (!configured) SetText(lblOffline, online::SaveGameConfig::OfflineReason());
  SetUsable(btnLinkFb, configured);
  SetUsable(btnLinkGoogle, configured);
}

void UserDetailUI::ShowDefaultAvatar(int mainHero) {
  engine::ui::Image* avatar = imgAvatar.Get();
  const int index = AvatarIndex(mainHero, static_cast<int>(avatarDefault.size()));
  // AvatarIndex gives -1 for no hero or an empty picture list, so an index that passes this test
  // lies inside avatarDefault.
  if (!avatar || index < 0) return;
  avatar->sprite = avatarDefault[static_cast<size_t>(index)];
  avatar->color = engine::Color::White();
}

void UserDetailUI::LoadSocialAvatar(const std::string& fbId) {
  // Stopped before the checks below, so that even a refresh that starts no download ends the
  // earlier one, which might otherwise put a previous account's picture on the card.
  StopRoutine(kAvatarRoutine);
  // A platform account ("g" followed by its id) has no picture on the social network: the hero's
  // picture stays. A card that is hidden or offline asks nothing either.
  if (!imgAvatar || !IsSocialId(fbId) || !services::MPHelper::checkInternetAvail() ||
      !gameObject()->activeInHierarchy())
    return;
  StartRoutine(kAvatarRoutine, ProfilePicture::Load(fbId, imgAvatar));
}

void UserDetailUI::LinkAccountWithFb() {
  // ReloadUserData already hides or disables the button in these cases; the test here also covers
  // a call that does not come from it.
  if (IsLoggedIn() || !online::SaveGameConfig::IsConfigured()) return;
  online::SaveGameTavrelManager* scheduler = Scheduler();
  if (!scheduler) return;
  scheduler->LoginWithFb();
  LogEvent("login_facebook");
}

void UserDetailUI::LinkAccountWithGG() {
  if (IsLoggedIn() || !online::SaveGameConfig::IsConfigured()) return;
  online::SaveGameTavrelManager* scheduler = Scheduler();
  if (!scheduler) return;
  scheduler->LoginWithGG();
  // Reached only once the log-in was handed to the manager, so skipped attempts are not counted.
  LogEvent("login_google");
}

void UserDetailUI::UnLinkAccount() {
  // The answer may come after the card is gone, so the callback holds a reference it can test
  // instead of a bare this.
  engine::ObjectRef<UserDetailUI> self = this;
  shell::MainController::GetInstance()->ShowPopupConfirm(
      "", Localized("unlink_account_msg"), Localized("unlink"),
      [self] {
        if (UserDetailUI* card = self.Get()) card->UnlinkStep();
      },
      {}, shell::PopupConfirmController::Look::Destructive);
}

void UserDetailUI::UnlinkStep() {
  // The account's name stays in the row, so a later link through the same account finds it.
  data::PlayerSaveLoginDBModel* row = LoginRow();
  row->sessionKey.clear();
  row->userId.clear();
  // This is what makes IsLoggedIn false, so it has to precede the refreshes below, or the cards
  // would still be drawn as linked.
  row->login = 0;
  row->fbId.clear();
  data::PlayerManager::GetInstance()->SavePlayerSaveLoginDBModel();
  // Without an account there is no cloud copy left to choose.
  online::SaveGameController::SetCloudChoicePending(false);
  // Without a manager only this step is skipped; the row is already saved and the popup and cards
  // are still brought up to date.
  if (online::SaveGameTavrelManager* scheduler = Scheduler()) scheduler->UnlinkAccount();

  if (engine::GameObject* confirm = shell::MainController::GetInstance()->popupConfirm.Get();
      confirm && confirm->activeSelf()) {
    if (auto* popup = confirm->GetComponent<shell::PopupController>()) {
      popup->ClosePopup();
    } else {
      confirm->SetActive(false);
    }
  }

  ReloadUserData();
  // This card was refreshed just above, so the loop passes it over.
  for (UserDetailUI* card : engine::FindObjectsOfType<UserDetailUI>())
    if (card != this) card->ReloadUserData();

  // The platform account is signed out too, so the next link may pick another one.
  if (auto* signIn = engine::FindObjectOfType<online::GoogleSigninController>(true)) signIn->OnSignOut();
}

void UserDetailUI::ShowPopupProfile() {
  shell::MainController::GetInstance()->ShowPopupProfile();
  LogEvent("show_popup_profile");
}

void UserDetailUI::GetNewDataAction() {
  LogEvent("get_save_data");
  CloseConfirmPopup();
  if (online::SaveGameTavrelManager* scheduler = Scheduler()) scheduler->GetNewDataAction();
  const data::PlayerDataModel* player = data::PlayerManager::GetInstance()->_playerdata.get();
  online::TopUserManager* tops = online::TopUserManager::GetInstance();
  // The level check needs the player row and is skipped without one; the star check runs either
  // way.
  if (player) tops->CheckTopLevel(player->stageID, player->zoneID);
  tops->CheckTopStar();
}

void UserDetailUI::OverWriteAction() {
  CloseConfirmPopup();
  if (online::SaveGameTavrelManager* scheduler = Scheduler()) scheduler->OverWriteAction();
  LogEvent("overwrite_data");
}

void UserDetailUI::ShowPopupConfirm() {
  engine::GameObject* popup = popupConfirmp.Get();
  // A hidden card opens nothing. If the choice is still pending, OnEnable asks it the next time
  // the card is shown.
  if (!popup || !gameObject()->activeInHierarchy()) return;
  ReloadUserData();
  popup->SetActive(true);
  popup->transform()->SetAsLastSibling();
  // The popup is already active here, so one without a popup component still appears, only without
  // the component's own opening step.
  if (auto* controller = popup->GetComponent<shell::PopupController>()) controller->ShowPopup();
}

void UserDetailUI::OnAskCloudChoice() {
  // Every living card listens to the event, so this test keeps several cards from opening their
  // popups for one question.
  if (instance.Get() == this) ShowPopupConfirm();
}

void UserDetailUI::CloseConfirmPopup() {
  engine::GameObject* popup = popupConfirmp.Get();
  // An already closed popup is left alone, so ClosePopup is not run a second time on it.
  if (!popup || !popup->activeSelf()) return;
  if (auto* controller = popup->GetComponent<shell::PopupController>()) {
    controller->ClosePopup();
  } else {
    popup->SetActive(false);
  }
}

}  // namespace game::live

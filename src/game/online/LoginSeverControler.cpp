/*
 * Links an account in two steps: a sign-in with the social network or the platform account fills
 * `FBId` and `UserName`, then `LoginServer` posts them to the game service. Both ways meet there,
 * and `PostRequest` hands the answer to `ProgressDataLogin`, which either starts the upload for a
 * new account or leaves the cloud choice to the player. The flags `loginOnce` and `loginPosting_`
 * hold off a second social log-in and a second post. Callbacks given to the social SDK hold an
 * `ObjectRef`, so an answer arriving after the component is destroyed does nothing.
 */
#include "game/online/LoginSeverControler.h"

#include <atomic>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "game/data/PlayerManager.h"
#include "game/online/GameServicePost.h"
#include "game/online/GoogleSigninController.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "platform/Analytics.h"
#include "platform/Device.h"

namespace game::online {
namespace {

// The preference is written under one constant here and published under the other, so the build
// stops if the two spellings drift apart.
static_assert(std::string_view(LoginSeverControler::KEY_LOGINED_FACE) ==
              services::PlayerPreferDefined::loginfacebooked);

// The offline game service is reported once a run, not at every tap.
std::atomic<bool>& OfflineReported() {
  static services::ResetOnNewRun<std::atomic<bool>> reported;
  return reported;
}

// The app shell's loading overlay and alert, as it has set them (a run without the shell shows nothing).
void ShowLoading(bool show) {
  if (SaveGameController::screens.ShowPopupLoading) SaveGameController::screens.ShowPopupLoading(show);
}

void ShowAlert(const std::string& title, const std::string& content) {
  if (SaveGameController::screens.ShowAlert) SaveGameController::screens.ShowAlert(title, content);
}

// The in-memory account-login row of the player's data.
std::shared_ptr<data::PlayerSaveLoginDBModel> LoginRow() {
  // Loaded at first use and then shared: `PlayerSaveModel::ParseData` fills and saves this same
  // row.
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  if (!players->_playerSaveLoginDBModel)
    players->_playerSaveLoginDBModel = players->GetPlayerSaveLoginDBModel();
  return players->_playerSaveLoginDBModel;
}

}  // namespace

services::ResetOnNewRun<engine::Event<>> LoginSeverControler::onAskCloudChoice;

void LoginSeverControler::LoginFacebook() {
  if (platform::Device::Get().InternetReachability() == platform::NetworkReachability::NotReachable) return;
  platform::SocialNetwork& sdk = platform::SocialNetwork::Get();
  if (!sdk.IsLoggedIn()) {
    CallFBLogin();
    return;
  }
  // A session the SDK already holds links without its log-in screen.
  ShowLoading(true);
  sdk.ActivateApp();
  FBId = sdk.CurrentUserId();
  // The name is not known yet, so the row gets the id alone until `DisplayUsername` runs.
  KeepAccountInRow(false);
  engine::ObjectRef<LoginSeverControler> self(this);
  sdk.GraphQuery(kNameQuery, [self](const platform::SocialGraphResult& answer) {
    if (LoginSeverControler* controller = self.Get()) controller->DisplayUsername(answer);
  });
}

void LoginSeverControler::CallFBLogin() { StartRoutine(CallFBLoginTask()); }

engine::Routine LoginSeverControler::CallFBLoginTask() {
  // Real time: the SDK's own screens stop the game's clock while they cover it.
  while (!platform::SocialNetwork::Get().IsInitialized()) co_await engine::WaitRealtime(kInitPollSeconds);
  // Checked after the wait: two taps while the SDK starts leave two routines waiting; the first to
  // wake sets the flag and the other ends here.
  if (loginOnce) co_return;
  loginOnce = true;
  engine::ObjectRef<LoginSeverControler> self(this);
  platform::SocialNetwork::Get().LogInWithReadPermissions(
      {kReadPermission}, [self](const std::optional<platform::SocialLoginResult>& result) {
        if (LoginSeverControler* controller = self.Get()) controller->HandleResult(result);
      });
}

void LoginSeverControler::HandleResult(const std::optional<platform::SocialLoginResult>& result) {
  // Cleared for every outcome, so a cancelled or failed log-in can be tried again.
  loginOnce = false;
  if (!result || !result->error.empty() || result->cancelled || result->rawResult.empty()) return;
  platform::SocialNetwork& sdk = platform::SocialNetwork::Get();
  FBId = sdk.CurrentUserId();
  KeepAccountInRow(false);
  engine::ObjectRef<LoginSeverControler> self(this);
  sdk.GraphQuery(kNameQuery, [self](const platform::SocialGraphResult& answer) {
    if (LoginSeverControler* controller = self.Get()) controller->DisplayUsername(answer);
  });
}

void LoginSeverControler::DisplayUsername(const platform::SocialGraphResult& result) {
  // Set before the error is looked at, because the game-service log-in follows in either case.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::loginfacebooked, 1);
  engine::PlayerPrefs::Save();
  if (!result.error.empty()) {
    // The log-in goes on with the name held before.
    ShowLoading(false);
  } else {
    // With exceptions off, malformed text gives a discarded value that is not an object, so the
    // old name stays. A reply without "name" keeps it too, while a "name" that yields no text
    // empties it.
    const nlohmann::json answer = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (answer.is_object() && answer.contains("name")) UserName = AnswerText(answer, "name").value_or("");
  }
  KeepAccountInRow(true);
  LoginServer();
}

void LoginSeverControler::LoginWithGG() {
  if (!googleSigninController) googleSigninController = GoogleSigninController::GetInstance();
  // A second subscription would run the handler twice for one sign-in; the flag prevents that and
  // tells `OnDestroy` whether there is one to remove.
  if (!googleSubscribed_) {
    GoogleSigninController::OnLoginGoogleListener +=
        engine::Bind(this, &LoginSeverControler::OnLoginGoogleListener);
    googleSubscribed_ = true;
  }
  if (GoogleSigninController* signIn = googleSigninController.Get()) signIn->OnSignIn();
}

void LoginSeverControler::OnLoginGoogleListener(bool, const std::optional<platform::PlatformUser>& user) {
  if (!user) return;
  // The prefix keeps the two kinds of account apart in one field: platform id 123 becomes "g123",
  // while a social id 123 stays as it is.
  FBId = "g" + user->userId;
  UserName = user->displayName;
  KeepAccountInRow(true);
  LoginServer();
}

void LoginSeverControler::OnDestroy() {
  if (googleSubscribed_)
    GoogleSigninController::OnLoginGoogleListener -=
        engine::Bind(this, &LoginSeverControler::OnLoginGoogleListener);
  googleSubscribed_ = false;
}

void LoginSeverControler::LoginServer() { LoginServerWithID(FBId, UserName); }

void LoginSeverControler::LoginServerWithID(std::string userID, std::string userName) {
  if (loginPosting_) {
    // The answer on its way settles the link; a second one would link twice.
    engine::Log::Info("Game-service log-in already on its way; not sent again");
    return;
  }
  if (!SaveGameConfig::IsConfigured()) {
    ShowLoading(false);
    // `exchange` returns the former value, so the error is logged at the first call and skipped
    // afterwards.
    if (!OfflineReported().exchange(true))
      engine::Log::Error("Game-service log-in not sent: " + SaveGameConfig::OfflineReason());
    return;
  }
  RequestForm form = Request::Login(userID, userName, SaveGameConfig::deviceType);
  StartRoutine(PostRequest(SaveGameConfig::URL_LOGIN(), std::move(form)));
}

// Both parameters are taken by value: the routine can outlive its caller's locals while it waits,
// and a reference to them would dangle.
engine::Routine LoginSeverControler::PostRequest(std::string url, RequestForm form) {
  loginPosting_ = true;
  engine::net::WebRequest request = GameServicePost::Post(url, form);
  const engine::net::WebResponse& answer = co_await request;
  // Cleared before the answer is judged, so a transport error or a refusal leaves the way open for
  // another attempt.
  loginPosting_ = false;
  if (answer.transportError) {
    engine::Log::Error("Game-service log-in failed: " + answer.error);
    ShowLoading(false);
    co_return;
  }
  ProgressDataLogin(answer.body);
  co_await engine::WaitRealtime(kOverlayAfterAnswerSeconds);
  ShowLoading(false);
}

void LoginSeverControler::ProgressDataLogin(const std::string& dataJson) {
  const nlohmann::json answer = nlohmann::json::parse(dataJson, nullptr, false);
  if (!answer.is_object()) {
    engine::Log::Error("Game-service log-in: the answer is not a JSON object; ignored");
    return;
  }
  // A standard exception from the parsing or from a listener ends here, so `PostRequest` goes on
  // to hide the overlay.
  try {
    if (!IsAcceptedLogin(answer)) {
      engine::Log::Info("Game-service log-in refused: the answer is not status 0 with a user id");
      return;
    }
    platform::Analytics::Get().LogEvent("login_success", {});
    if (SaveGameController* controller = SaveGameController::Instance) controller->CanSaveData = true;
    // Must come before the test below, as this call is what reads `UserNew` from the answer.
    SaveGameController::PlayerSave.ParseData(answer);
    if (SaveGameController::PlayerSave.UserNew) {
      // A new account has no cloud copy to choose: the local tables become it.
      SaveGameController::SetCloudChoicePending(false);
      ShowAlert("", kLinkedText);
      if (SaveGameController* controller = SaveGameController::Instance) controller->SaveGameFirstTime();
    } else {
      // Nothing goes up over the cloud copy until the player has chosen.
      SaveGameController::SetCloudChoicePending(true);
      // Raised after the pending mark is set, so a listener that settles the choice at once is not
      // overruled.
      onAskCloudChoice.Raise();
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Game-service log-in answer not handled: ") + e.what());
  }
}

void LoginSeverControler::KeepAccountInRow(bool withName) {
  std::shared_ptr<data::PlayerSaveLoginDBModel> row = LoginRow();
  row->fbId = FBId;
  if (withName) row->userName = UserName;
}

}  // namespace game::online

/*
 * Runs the social-network log-in on top of the platform SDK and fetches what the game shows of the
 * player and friends. `OnEnable` starts the SDK; a session it kept, or a new log-in that reaches
 * `HandleResult`, ends in `LoggedSuccefull`, which raises `Loginface` and asks for the picture and
 * the first name. Both the player's and the friends' pictures pass through `DownloadPicture`,
 * which hands the finished texture to a callback. The results live in statics, while SDK callbacks
 * that need the component hold an `ObjectRef` and look it up when the answer comes.
 */
#include "game/online/FacebookController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ImageDecoder.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::online {
namespace {

// The header spells the key out as its own literal, and this check stops the build if it drifts
// from the name `LoggedSuccefull` writes under.
static_assert(std::string_view(FacebookController::kLoggedKey) ==
              services::PlayerPreferDefined::Facebook_Logged);

using nlohmann::json;

// The first "url" of an answer's "data" object ("" when there is none).
std::string DataUrl(const json& holder) {
  // Each level is tested before it is read, because `operator[]` on a const json object requires
  // the key to exist. Text that failed to parse arrives here as a discarded value, which is no
  // object, so it also ends as "".
  if (!holder.is_object() || !holder.contains("data") || !holder["data"].is_object()) return {};
  const json& data = holder["data"];
  if (!data.contains("url") || !data["url"].is_string()) return {};
  return data["url"].get<std::string>();
}

// Copies the decoded pixels one by one into a new texture of the same size.
std::shared_ptr<engine::Texture2D> TextureOf(const engine::PixelImage& image) {
  auto texture = std::make_shared<engine::Texture2D>(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Rows are stored one after another: in an image 128 wide, the pixel x = 3, y = 2 is at 2 *
      // 128 + 3 = 259. The casts below keep the low 8 bits of each shift, so 0xFF336699 gives red
      // 0x33, green 0x66, blue 0x99 and alpha 0xFF.
      const uint32_t argb = image.argb[static_cast<size_t>(y) * static_cast<size_t>(image.width) + x];
      texture->SetPixel(
          x, y,
          engine::Color::FromBytes(static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                                   static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)));
    }
  }
  texture->Apply();
  return texture;
}

}  // namespace

services::ResetOnNewRun<engine::Event<>> FacebookController::Loginface;
// A second name for the holder's own reference, so assigning `THIS` in `Awake` or `OnDestroy`
// changes what the holder holds.
engine::ObjectRef<FacebookController>& FacebookController::THIS = FacebookController::Holder::Held();
services::ResetOnNewRun<std::string> FacebookController::userID;
services::ResetOnNewRun<std::string> FacebookController::userName;
services::ResetOnNewRun<std::shared_ptr<engine::Texture2D>> FacebookController::profilePic;
services::ResetOnNewRun<std::vector<FriendData>> FacebookController::Friends;

void FacebookController::Awake() {
  // An empty reference lets this instance register; only a different, still registered one turns
  // it away.
  if (THIS && THIS.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  THIS = this;
  engine::DontDestroyOnLoad(gameObject());
}

void FacebookController::OnEnable() {
  // An instance turned away by `Awake` must not start the SDK, even if it is enabled before its
  // object is gone.
  if (THIS.Get() != this) return;
  FacebookEnable = true;
  CallFBInit();
}

void FacebookController::OnDestroy() {
  // A turned-away duplicate is destroyed too, and must not clear the registration of the instance
  // that stays.
  if (THIS.Get() == this) THIS = nullptr;
}

void FacebookController::Update() {
  // The request of `Share` is carried out here, a frame later, as the SDK wants it out of the tap.
  if (!LoginEnable) return;
  // Cleared before the call, so one `Share` leads to one log-in and not to one in each frame.
  LoginEnable = false;
  CallFBLogin();
}

void FacebookController::CallFBInit() {
  platform::SocialNetwork& sdk = platform::SocialNetwork::Get();
  if (sdk.IsInitialized()) {
    OnInitComplete();
    return;
  }
  // The SDK may answer after this component is gone, so the callback carries a reference it can
  // test instead of `this`.
  engine::ObjectRef<FacebookController> self(this);
  sdk.Init(
      [self] {
        if (FacebookController* controller = self.Get()) controller->OnInitComplete();
      },
      [](bool isGameShown) {
        services::MPHelper::DebugLog(std::string("Is game shown: ") + (isGameShown ? "1" : "0"));
      });
}

void FacebookController::OnInitComplete() {
  // A session kept from an earlier run goes the same way as a fresh log-in, so listeners of
  // `Loginface` need not tell them apart.
  if (platform::SocialNetwork::Get().IsLoggedIn()) LoggedSuccefull();
}

void FacebookController::CallFBLogin() { StartRoutine(CallFBLoginTask()); }

engine::Routine FacebookController::CallFBLoginTask() {
  // Real time: the SDK's own screens stop the game's clock while they cover it.
  while (!platform::SocialNetwork::Get().IsInitialized()) co_await engine::WaitRealtime(kInitPollSeconds);
  // Tested after the wait, not before: when two calls wait for the SDK together, the first to
  // resume sets the flag and the second leaves here.
  if (loginOnce) co_return;
  loginOnce = true;
  engine::ObjectRef<FacebookController> self(this);
  platform::SocialNetwork::Get().LogInWithReadPermissions(
      {"public_profile", "email", "user_friends"},
      [self](const std::optional<platform::SocialLoginResult>& result) {
        if (FacebookController* controller = self.Get()) controller->HandleResult(result);
      });
}

void FacebookController::CallFBLoginForPublish() { StartRoutine(CallFBLoginForPublishTask()); }

engine::Routine FacebookController::CallFBLoginForPublishTask() {
  while (!platform::SocialNetwork::Get().IsInitialized()) co_await engine::WaitRealtime(kInitPollSeconds);
  engine::ObjectRef<FacebookController> self(this);
  platform::SocialNetwork::Get().LogInWithPublishPermissions(
      {"publish_actions"}, [self](const std::optional<platform::SocialLoginResult>& result) {
        if (FacebookController* controller = self.Get()) controller->HandleResult(result);
      });
}

void FacebookController::CallFBLogout() { platform::SocialNetwork::Get().LogOut(); }

void FacebookController::Share() {
  // A user who is already logged in leaves both flags untouched, so `Update` has nothing to carry
  // out.
  if (platform::SocialNetwork::Get().IsLoggedIn()) return;
  LoginEnable = true;
  loginForSharing = true;
}

void FacebookController::HandleResult(const std::optional<platform::SocialLoginResult>& result) {
  // Cleared ahead of every early return, so a failed or cancelled log-in does not block the next
  // one in `CallFBLoginTask`.
  loginOnce = false;
  if (!result) {
    lastResponse = "Null Response\n";
    return;
  }
  if (!result->error.empty()) {
    status = "Error - Check log for details";
    lastResponse = "Error Response:\n" + result->error;
    return;
  }
  if (result->cancelled) {
    status = "Cancelled - Check log for details";
    lastResponse = "Cancelled Response:\n" + result->rawResult;
    return;
  }
  // Without an error or a cancellation, an answer with no text is still not taken as a log-in;
  // `status` keeps its earlier value.
  if (result->rawResult.empty()) {
    lastResponse = "Empty Response\n";
    return;
  }
  status = "Success - Check log for details";
  lastResponse = "Success Response:\n" + result->rawResult;
  LoggedSuccefull();
}

void FacebookController::LoggedSuccefull() {
  // Listeners run before the ids below are set, so during the event `userID` still has its earlier
  // value. The listeners in `FireBaseHandler` read the access token from the SDK instead.
  Loginface.Raise();
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::Facebook_Logged, 1);
  engine::PlayerPrefs::Save();
  if (facebookButton) facebookButton->SetActive(false);
  const std::string id = platform::SocialNetwork::Get().CurrentUserId();
  facebookPlayerID = id;
  userID = id;
  GetPicture(id);
  GetUserName();
}

void FacebookController::GetPicture(const std::string& id) {
  engine::ObjectRef<FacebookController> self(this);
  // With `redirect=false` the graph answers with JSON that holds the picture's address, not with
  // the image, which is why a second request follows.
  platform::SocialNetwork::Get().GraphQuery(
      "/" + id + "/picture?g&width=128&height=128&redirect=false",
      [self](const platform::SocialGraphResult& answer) {
        FacebookController* controller = self.Get();
        if (!controller || !answer.error.empty()) return;
        // The last argument turns parse exceptions off, so malformed text becomes a discarded
        // value and `DataUrl` returns "".
        const std::string url = DataUrl(json::parse(answer.rawResult, nullptr, false));
        if (url.empty()) return;
        controller->StartRoutine(controller->DownloadPicture(
            url, [](std::shared_ptr<engine::Texture2D> picture) { profilePic = std::move(picture); }));
      });
}

void FacebookController::GetUserName() {
  platform::SocialNetwork::Get().GraphQuery(kNameQuery, [](const platform::SocialGraphResult& answer) {
    // A failed or malformed answer leaves `userName` as it was.
    if (!answer.error.empty()) return;
    const json data = json::parse(answer.rawResult, nullptr, false);
    if (data.is_object() && data.contains("first_name") && data["first_name"].is_string())
      userName = data["first_name"].get<std::string>();
  });
}

// Translates between two ids: the answer names friends by `FacebookID`, while pictures are stored
// by the game's `userID`. An entry with id "77" that matches a friend whose `userID` is "u5"
// starts a download stored under "u5".
void FacebookController::GetFriendsPicture() {
  engine::ObjectRef<FacebookController> self(this);
  platform::SocialNetwork::Get().GraphQuery(kFriendsQuery, [self](const platform::SocialGraphResult& answer) {
    FacebookController* controller = self.Get();
    if (!controller) return;
    if (!answer.error.empty()) {
      engine::Log::Info("friends' pictures: " + answer.error);
      return;
    }
    if (answer.rawResult.empty()) return;
    const json data = json::parse(answer.rawResult, nullptr, false);
    if (!data.is_object() || !data.contains("data") || !data["data"].is_array()) return;
    for (const json& entry : data["data"]) {
      // A malformed entry is skipped by itself, and the rest of the list is still used.
      if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
      const std::string facebookId = entry["id"].get<std::string>();
      const std::string url = entry.contains("picture") ? DataUrl(entry["picture"]) : std::string();
      if (url.empty()) continue;
      const std::vector<FriendData>& friends = Friends;
      auto known = std::find_if(friends.begin(), friends.end(),
                                [&](const FriendData& f) { return f.FacebookID == facebookId; });
      // Only friends already in `Friends` get a download, so `AddFriend` has to come before this
      // query's answer.
      if (known != friends.end()) controller->GetPictureByURL(url, known->userID);
    }
  });
}

void FacebookController::GetPictureByURL(const std::string& url, const std::string& friendUserID) {
  // The callback keeps the friend's id, not a pointer into `Friends`, since `AddFriend` may move
  // the elements while the download runs.
  StartRoutine(DownloadPicture(url, [friendUserID](std::shared_ptr<engine::Texture2D> picture) {
    SetPicture(friendUserID, std::move(picture));
  }));
}

void FacebookController::AddFriend(const FriendData& friendData) {
  std::vector<FriendData>& friends = Friends;
  // Duplicates are judged by `userID` alone; a known friend's entry is kept as it is, not updated.
  const bool known = std::any_of(friends.begin(), friends.end(),
                                 [&](const FriendData& f) { return f.userID == friendData.userID; });
  if (!known) friends.push_back(friendData);
}

void FacebookController::SetPicture(const std::string& friendUserID,
                                    std::shared_ptr<engine::Texture2D> picture) {
  // If the id is no longer in the list, the picture is simply dropped.
  for (FriendData& known : Friends.Value()) {
    if (known.userID == friendUserID) {
      known.picture = std::move(picture);
      return;
    }
  }
}

// Both parameters are taken by value because the routine outlives the call that starts it. `store`
// is called only at the very end, so each early return keeps the picture there was.
engine::Routine FacebookController::DownloadPicture(
    std::string url, std::function<void(std::shared_ptr<engine::Texture2D>)> store) {
  // Only a safe address is fetched (https, or this machine), and only a picture's worth of bytes.
  if (!engine::net::WebRequest::IsAllowedAddress(url)) {
    engine::Log::Info("social-network picture: the address is not https; not downloaded");
    co_return;
  }
  engine::net::WebOptions options;
  // The limit is 512 * 1024 = 524288 bytes.
  options.maxBodyBytes = kPictureMaxBytes;
  engine::net::WebRequest request = engine::net::WebRequest::Get(url, options);
  const engine::net::WebResponse& answer = co_await request;
  // The status is looked at only when the transport itself worked; a missing picture is then
  // logged as "status 404".
  if (answer.transportError || answer.status != 200) {
    engine::Log::Info("social-network picture: not downloaded: " +
                      (answer.transportError ? answer.error : "status " + std::to_string(answer.status)));
    co_return;
  }
  std::shared_ptr<const engine::PixelImage> image = engine::ImageDecoder::Decode(answer.body);
  if (!image) {
    engine::Log::Info("social-network picture: the download is not a picture; the old one stays");
    co_return;
  }
  store(TextureOf(*image));
}

}  // namespace game::online

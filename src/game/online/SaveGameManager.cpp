/*
 * Uploads and fetches a player's saved data as named blobs, and unpacks fetched blobs into JSON
 * rows. A load runs from LoadGameDataFromServer through GetRequest to ProgressLoadData, which
 * keeps the blob in KeyGameStageDBModel; GetModelData reads only that map, so a load must have
 * succeeded first. A save runs from SaveGame through SendDataGameToServer, which waits for the
 * upload slot mSaveState, to PostRequest and ProgresResponseSaveData. Request results are reported
 * through the two listener events, not returned by the routines.
 */
#include "game/online/SaveGameManager.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "game/online/GameServicePost.h"
#include "game/online/Key.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameController.h"
#include "game/online/ZipDataToolbox.h"
#include "game/services/StringToolbox.h"
#include "platform/Device.h"

namespace game::online {
namespace {

// The upload slot is looked at this often (real time: uploads go on while the game is paused).
constexpr float kSlotPollSeconds = 0.1f;
// Separates the row pieces of a blob's inner text; not a Base64 character.
constexpr char kPieceSeparator = '#';

// Without the service's address or signing key nothing is sent; the reason goes to the log once a run,
// not at every attempt.
bool ServiceReady() {
  if (SaveGameConfig::IsConfigured()) return true;
  static bool told = false;
  if (!told) {
    told = true;
    engine::Log::Info("SaveGameManager: cloud save is offline: " + SaveGameConfig::OfflineReason());
  }
  return false;
}

// Accepts a JSON integer or a string that is an integer from end to end: "12" gives 12, while
// "12a", " 12", "" and the fraction 1.5 give nothing.
std::optional<std::int64_t> WholeNumberOf(const nlohmann::json& value) {
  // Unsigned values must be tested first, because is_number_integer is also true for them and
  // reading one above the signed maximum as int64 would turn it negative.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(n);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
  }
  return std::nullopt;
}

}  // namespace

// Gives nothing for a discarded parse result too, since that is not an object; callers can pass
// unparsable bodies straight in.
std::optional<int> AnswerStatus(const nlohmann::json& answer) {
  if (!answer.is_object()) return std::nullopt;
  auto status = answer.find(Key::STATUS);
  if (status == answer.end()) return std::nullopt;
  const std::optional<std::int64_t> n = WholeNumberOf(*status);
  // Without the range check a status of 4294967296 would narrow to 0 and pass for success.
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*n);
}

// An integer is returned as its digits, so 42 and "42" read the same. An empty string comes back
// as an empty string, not as nothing, so callers must test for it.
std::optional<std::string> AnswerText(const nlohmann::json& answer, const char* field) {
  if (!answer.is_object()) return std::nullopt;
  auto value = answer.find(field);
  if (value == answer.end()) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number_integer()) return value->dump();
  return std::nullopt;
}

bool IsAcceptedLogin(const nlohmann::json& answer) {
  const std::optional<std::string> userId = AnswerText(answer, Key::USER_ID);
  // A missing status compares unequal to 0, so it is refused without a separate test.
  return AnswerStatus(answer) == 0 && userId && !userId->empty();
}

// A reference to the holder's own pointer, not a copy: assigning Instance here changes what the
// holder hands out.
SaveGameManager*& SaveGameManager::Instance = Holder::Held();

SaveGameManager::~SaveGameManager() {
  // A duplicate destroyed by Awake also comes through here and must not unregister the instance
  // that stays.
  if (Instance == this) Instance = nullptr;
}

void SaveGameManager::Awake() {
  if (Instance == nullptr) {
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
  } else if (Instance != this) {
    engine::Destroy(gameObject());
  }
}

// With no network it ends without raising OnLoadGameListener, so a caller must not rely on the
// event alone to learn that the load is over.
engine::Routine SaveGameManager::LoadGameDataFromServer(std::string keyName) {
  if (platform::Device::Get().InternetReachability() == platform::NetworkReachability::NotReachable)
    co_return;
  co_await GetRequest(SaveGameConfig::URL_GET_CONFIG(),
                      Request::GetConfig(SaveGameController::PlayerSave.UserId, keyName));
}

engine::Routine SaveGameManager::GetRequest(std::string url, RequestForm form) {
  const std::string key = form.Get(Key::KEY_NAME).value_or("");
  if (!ServiceReady()) {
    OnLoadGameListener.Raise(SaveGameConfig::OfflineReason(), key, false);
    co_return;
  }
  engine::net::WebRequest request = GameServicePost::Post(url, form);
  const engine::net::WebResponse& answer = co_await request;
  if (answer.transportError) {
    OnLoadGameListener.Raise(answer.error, key, false);
  } else {
    ProgressLoadData(key, answer.body);
  }
}

void SaveGameManager::ProgressLoadData(const std::string& key, const std::string& dataJson) {
  // With exceptions off, a malformed body becomes a discarded value, which leaves the status empty
  // and is reported as "Fail".
  const nlohmann::json answer = nlohmann::json::parse(dataJson, nullptr, /*allow_exceptions=*/false);
  const std::optional<int> status = AnswerStatus(answer);
  if (!status) {
    OnLoadGameListener.Raise("Fail", key, false);
    return;
  }
  if (*status == 99) {
    OnLoadGameListener.Raise("99", key, false);
    return;
  }
  if (*status != 0) {
    OnLoadGameListener.Raise("status:" + std::to_string(*status), key, false);
    return;
  }
  auto data = answer.find(Key::KEY_DATA);
  if (data == answer.end() || !data->is_string()) {
    // Accepted, but with no blob to keep: nothing can be restored from it.
    OnLoadGameListener.Raise("Fail", key, false);
    return;
  }
  // Stored before the event so that a listener can call GetModelData for this key at once. A newer
  // blob replaces the older one; a failed load leaves the older one in place.
  KeyGameStageDBModel[key] = data->get<std::string>();
  OnLoadGameListener.Raise("Success", key, true);
}

// Posts the pairs one after another in the given order. A failed post only shows in
// OnSaveGameListener and does not stop the pairs after it. The list is taken by value so that it
// lives in the routine across the waits.
engine::Routine SaveGameManager::SaveGame(std::vector<std::pair<std::string, std::string>> values) {
  for (auto& [keyName, keyData] : values) {
    // The service checks the signature over an empty name and data (the user id and the reference
    // only): the form is signed that way and the two fields are filled in afterwards, in their places.
    RequestForm form = Request::SetConfig(SaveGameController::PlayerSave.UserId, "", "");
    form.Set(Key::KEY_NAME, keyName);
    form.Set(Key::KEY_DATA, std::move(keyData));
    co_await SendDataGameToServer(std::move(form));
  }
}

engine::Routine SaveGameManager::SendDataGameToServer(RequestForm form) {
  while (mSaveState == SaveState::Begining || mSaveState == SaveState::Progressing)
    co_await engine::WaitRealtime(kSlotPollSeconds);
  co_await PostRequest(SaveGameConfig::URL_SET_CONFIG(), std::move(form));
}

// Does not look at the slot itself; the waiting is done in SendDataGameToServer, so calling this
// directly can overlap a running upload.
engine::Routine SaveGameManager::PostRequest(std::string url, RequestForm form) {
  const std::string key = form.Get(Key::KEY_NAME).value_or("");
  if (!ServiceReady()) {
    OnSaveGameListener.Raise(SaveGameConfig::OfflineReason(), key, false);
    co_return;
  }
  // Claimed only after the service check, so the offline exit above never touches a slot held by
  // another upload.
  mSaveState = SaveState::Begining;
  // The slot is freed however the post ends, also when a listener throws or the routine is stopped.
  struct FreeSlot {
    // Refers to the manager's own member, so the manager must outlive this routine's frame.
    SaveState& state;
    ~FreeSlot() { state = SaveState::Ended; }
  } freeSlot{mSaveState};
  engine::net::WebRequest request = GameServicePost::Post(url, form);
  const engine::net::WebResponse& answer = co_await request;
  if (answer.transportError) {
    OnSaveGameListener.Raise(answer.error, key, false);
  } else {
    // Listeners run while the slot is still taken, so a save started from inside one waits for at
    // least one poll.
    ProgresResponseSaveData(key, answer.body);
  }
}

void SaveGameManager::ProgresResponseSaveData(const std::string& key, const std::string& dataJson) {
  const nlohmann::json answer = nlohmann::json::parse(dataJson, nullptr, /*allow_exceptions=*/false);
  const std::optional<int> status = AnswerStatus(answer);
  if (!status) {
    OnSaveGameListener.Raise("Fail", key, false);
  } else if (*status == 0) {
    // Here the message is the whole answer body, unlike a load, which reports "Success".
    OnSaveGameListener.Raise(dataJson, key, true);
  } else if (*status == 99) {
    OnSaveGameListener.Raise("99", key, false);
  } else {
    OnSaveGameListener.Raise("status:" + std::to_string(*status), key, false);
  }
}

// Returns nothing when the key has no blob, decoding throws or no piece can be read. An empty list
// means the blob decoded but held no pieces. If only some pieces fail, they are dropped and the
// rest returned, so the count may be lower than what was stored.
std::optional<std::vector<nlohmann::json>> SaveGameManager::GetModelData(const std::string& key) const {
  auto blob = KeyGameStageDBModel.find(key);
  if (blob == KeyGameStageDBModel.end()) return std::nullopt;
  std::string inner;
  try {
    inner = services::StringToolbox::Base64ZipDecodeString(blob->second);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  std::vector<nlohmann::json> rows;
  bool anyPiece = false;
  // For "A##B" the pieces are "A", an empty one that is skipped, and "B"; start goes 0, 2, 3, 5
  // and the loop ends because 5 is past the size 4.
  for (size_t start = 0; start < inner.size();) {
    size_t end = inner.find(kPieceSeparator, start);
    if (end == std::string::npos) end = inner.size();
    const std::string_view piece(inner.data() + start, end - start);
    if (!piece.empty()) {
      anyPiece = true;
      if (std::optional<nlohmann::json> row = ZipDataToolbox::LoadZipJsonData(key, piece)) {
        rows.push_back(std::move(*row));
      }
    }
    start = end + 1;
  }
  if (anyPiece && rows.empty()) return std::nullopt;
  return rows;
}

}  // namespace game::online

#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/online/Request.h"
#include "game/services/SingletonHolder.h"

namespace game::online {

/// The "status" of a game-service answer, read as text and parsed as a 32-bit integer (the service
/// sends a number or a numeric text); nothing when the answer has none or it is not a whole number.
std::optional<int> AnswerStatus(const nlohmann::json& answer);
/// A field of an answer as text: a text as it is, a whole number in decimal; nothing otherwise.
std::optional<std::string> AnswerText(const nlohmann::json& answer, const char* field);
/// True for a log-in answer that links the account: status 0 and a non-empty "userId" (the id every
/// later request carries). A missing status is not acceptance.
bool IsAcceptedLogin(const nlohmann::json& answer);

/// The steps of an upload, as the client announces them to a listener (nothing calls them yet).
class ISaveGame {
 public:
  virtual ~ISaveGame() = default;
  virtual void OnBeginingSave() = 0;
  virtual void OnProgressingSave() = 0;
  virtual void OnEndedSave() = 0;
};

/// The HTTP client of the game service's stored values (one blob per cloud-saved table): downloads one
/// value at a time, uploads strictly one at a time (the upload slot `mSaveState`), and reports every
/// outcome through its two events. Lives on the kept online-services object; a second manager removes
/// its own object.
class SaveGameManager : public engine::ComponentOf<SaveGameManager>, public ISaveGame {
 public:
  /// The upload slot: writes wait while it is `Begining` or `Progressing`.
  enum class SaveState { None = 0, Begining = 1, Progressing = 2, Ended = 3 };

  using Holder = services::SingletonHolder<SaveGameManager, services::ResetScope::Run, SaveGameManager*>;
  /// The registered client, or null before its object exists.
  static SaveGameManager*& Instance;

  ~SaveGameManager() override;
  /// Registers the first client; a later one removes its own object.
  void Awake() override;

  /// Outcome of one upload: message, the value's name, success.
  engine::Event<const std::string&, const std::string&, bool> OnSaveGameListener;
  /// Outcome of one download: message, the value's name, success.
  engine::Event<const std::string&, const std::string&, bool> OnLoadGameListener;
  /// Downloaded blobs by table name ("keyName" -> "keyData"); a later download of a name replaces it.
  std::map<std::string, std::string> KeyGameStageDBModel;
  /// The upload slot.
  SaveState mSaveState = SaveState::None;

  /// Downloads one stored value; offline (no reachability) it ends at once and reports nothing.
  engine::Routine LoadGameDataFromServer(std::string keyName);
  /// Posts a read form and handles its answer (a network error reports the transport's text; with no
  /// service set up nothing is posted and the reason is reported).
  engine::Routine GetRequest(std::string url, RequestForm form);
  /// Handles a read answer: "Fail" (not an object, no "status"), "99", "status:N", or the blob stored
  /// and "Success".
  void ProgressLoadData(const std::string& key, const std::string& dataJson);
  /// Uploads every (name, value) pair in order, each after the previous one has ended.
  engine::Routine SaveGame(std::vector<std::pair<std::string, std::string>> values);
  /// Waits for the upload slot (looking every 0.1 s), then posts one write form.
  engine::Routine SendDataGameToServer(RequestForm form);
  /// Posts a write form and handles its answer; the slot is freed whatever happened.
  engine::Routine PostRequest(std::string url, RequestForm form);
  /// Handles a write answer: "Fail", the whole answer with success, "99" or "status:N".
  void ProgresResponseSaveData(const std::string& key, const std::string& dataJson);
  /// The rows of the downloaded blob `key` as JSON objects of its table, in order, damaged pieces
  /// skipped. Nothing when no blob of that name was downloaded, the blob does not unpack, or it holds
  /// pieces and none of them decodes (so a damaged blob never empties a table); the blob of a table
  /// without rows (Z of the empty text) gives an empty list.
  std::optional<std::vector<nlohmann::json>> GetModelData(const std::string& key) const;

  void OnBeginingSave() override {}
  void OnProgressingSave() override {}
  void OnEndedSave() override {}
};

}  // namespace game::online

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::online {

/// The fields of one game-service request, in the order they are sent.
class RequestForm {
 public:
  using Field = std::pair<std::string, std::string>;

  /// Appends a field.
  void Add(std::string name, std::string value);
  /// Replaces the value of the field `name` where it stands, or appends it when the form lacks it.
  void Set(const std::string& name, std::string value);
  /// The value of the field `name`, if the form has it.
  std::optional<std::string> Get(const std::string& name) const;
  /// The fields in sending order.
  const std::vector<Field>& Fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

/// Builders of the signed game-service forms. Every form carries a time-stamp reference (in the
/// "sessionKey" field) and, last, a "mac": the SHA-1 of the signing key followed by the form's signed
/// fields and the reference. The signing key is a deployment setting shared with the service (the
/// environment setting STONEWATCH_GAME_SERVICE_KEY); it is never logged or sent.
class Request {
 public:
  /// Name of the environment setting that holds the signing key.
  static constexpr const char* kSigningKeySetting = "STONEWATCH_GAME_SERVICE_KEY";

  Request() = delete;

  /// The signing key; empty when the setting is absent.
  static std::string MAC_Key();
  /// The reference of a request: the local date and time now as "yyyyddMMHHmmss" (day before month).
  static std::string GenReference();
  /// SHA-1 of the UTF-8 bytes of `text` as 40 upper-case hexadecimal digits.
  static std::string GenMacSignature(const std::string& text);
  /// The log-in: "fbToken", "deviceName" (its UTF-8 bytes as given, nothing refused), "deviceType",
  /// "pushToken" (the stored push token,
  /// "" when none), "sessionKey" (the reference), "version" (the app's version), "mac"; signed over the
  /// key, the account id and the reference.
  static RequestForm Login(const std::string& fbToken, const std::string& deviceName, int deviceType);
  /// The read of one stored value: "userId", "keyName", "sessionKey", "mac"; signed over the key, the
  /// value's name and the reference.
  static RequestForm GetConfig(const std::string& userId, const std::string& keyName);
  /// The write of one stored value: "userId", "keyName", "keyData", "sessionKey", "mac"; signed over the
  /// key, the name, the value, the user id and the reference. The cloud save builds it over an empty
  /// name and value and then sets both in place, because that is the signature the service checks.
  static RequestForm SetConfig(const std::string& userId, const std::string& keyName,
                               const std::string& keyData);
  /// The read of a leaderboard: "userId" ("-1" when empty), "deviceType", "type", "sessionKey", "mac";
  /// signed over the key, the type and the reference.
  static RequestForm GetTopUser(const std::string& userId, int type);
  /// The score post: "userId", "sessionKey" (the reference), "type", "point", "mac"; signed over the
  /// key, type, point, user id and reference.
  static RequestForm SendTopUser(const std::string& userId, int type, int64_t point);
};

}  // namespace game::online

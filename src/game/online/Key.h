#pragma once

namespace game::online {

/// Field names of the game-service forms and answers, as they travel on the wire.
struct Key {
  static constexpr const char* SESSION_KEY = "sessionKey";
  static constexpr const char* USER_ID = "userId";
  static constexpr const char* STATUS = "status";
  static constexpr const char* USER_NEW = "userNew";
  static constexpr const char* FB_TOKEN = "fbToken";
  static constexpr const char* DEVICE_NAME = "deviceName";
  static constexpr const char* DEVICE_TYPE = "deviceType";
  static constexpr const char* USER_NAME = "userName";
  static constexpr const char* MAC = "mac";
  static constexpr const char* KEY_NAME = "keyName";
  static constexpr const char* KEY_DATA = "keyData";
  static constexpr const char* KEY_TYPE = "type";
  static constexpr const char* KEY_LIST = "list";
  static constexpr const char* KEY_RANK = "rank";
  static constexpr const char* KEY_POINT = "point";
  static constexpr const char* KEY_DATE = "date";
  static constexpr const char* KEY_COUNTRY = "country";
  static constexpr const char* KEY_PUSH_TOKEN = "pushToken";
  static constexpr const char* KEY_YOUR_RANK = "yourRank";
  static constexpr const char* VERSION = "version";
};

}  // namespace game::online

#pragma once

#include <string>

namespace game::online {

/// The hosted backend's project values and the guest account's settings. Each is an environment
/// setting read when asked for; none is compiled in, and an unset one reads as "". The guest
/// password is no setting: it is a random secret made for this install.
struct FireBaseConfig {
  /// The project's API key (39 characters).
  static constexpr const char* kApiKeySetting = "STONEWATCH_HOSTED_API_KEY";
  /// The application id.
  static constexpr const char* kAppIdSetting = "STONEWATCH_HOSTED_APP_ID";
  /// The project id.
  static constexpr const char* kProjectIdSetting = "STONEWATCH_HOSTED_PROJECT_ID";
  /// The web client id the platform sign-in asks the backend's id token for.
  static constexpr const char* kWebClientIdSetting = "STONEWATCH_HOSTED_WEB_CLIENT_ID";
  /// The domain of the guest accounts' e-mails ("guests.example.org").
  static constexpr const char* kGuestDomainSetting = "STONEWATCH_GUEST_EMAIL_DOMAIN";
  /// The display name a new guest account is given.
  static constexpr const char* kGuestDisplayNameSetting = "STONEWATCH_GUEST_DISPLAY_NAME";
  /// The file of the app data folder that keeps the guest password (the owner's alone).
  static constexpr const char* kGuestSecretFile = "hosted_guest_secret";

  static std::string API_KEY();
  static std::string APP_ID();
  static std::string PROJECT_ID();
  static std::string WEB_CLIENT_ID();
  static std::string GuestEmailDomain();
  static std::string DefaultDisplayName();

  /// The guest account's password: 32 random bytes as hex, made on first use and kept in
  /// `kGuestSecretFile`, so every later start signs in to the same account. Throws
  /// std::runtime_error when it can be neither read nor made.
  static std::string GuestPassword();
};

}  // namespace game::online

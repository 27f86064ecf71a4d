#pragma once

#include <string>

namespace platform {

/// A user signed in to the hosted backend's authentication service.
struct HostedUser {
  /// The backend's id of the user; the hosted database keeps the user's values under it.
  std::string userId;
  /// The name shown for the user ("" when none was given).
  std::string displayName;
  /// The address of the user's picture ("" when none).
  std::string photoUrl;

  bool operator==(const HostedUser&) const = default;
};

}  // namespace platform

#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/HostedDatabase.h"

namespace platform {

/// The realtime database's data as one JSON tree: objects are nodes with children, strings are text
/// values, and anything else (a number, say) is a value that is not text. Shared by the local file
/// store and the test double; not thread-safe on its own.
class HostedDatabaseTree {
 public:
  /// The keys of `path` ("user/ItemsDBModel/12" → three keys); empty when the path is empty or has an
  /// empty key, or a key with one of the characters the backend refuses (. # $ [ ]).
  static std::vector<std::string> Keys(const std::string& path);

  /// What a read of `path` finds.
  HostedSnapshot Read(const std::vector<std::string>& keys) const;
  /// Stores `value` at `keys`, making the nodes above it (a text in the way becomes a node).
  void Write(const std::vector<std::string>& keys, nlohmann::json value);
  /// Removes the node at `keys` and the nodes above it that it leaves empty.
  void Remove(const std::vector<std::string>& keys);

  /// The whole tree (an object).
  nlohmann::json root = nlohmann::json::object();
};

}  // namespace platform

#pragma once

#include <string>

namespace game::services {

/// A content text asset: the whole text of one content file and the name it is known by.
struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace game::services

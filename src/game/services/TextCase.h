#pragma once

#include <string>
#include <string_view>

namespace game::services {

/// `text` (UTF-8) in capitals, as captions and titles show it in every language the game offers: the
/// letters of the Latin scripts (Vietnamese included) and of Russian are raised; scripts without
/// letter case (Chinese, Japanese, Korean, Thai) pass unchanged, and so do bytes that are not
/// well-formed UTF-8.
std::string UpperCase(std::string_view text);

}  // namespace game::services

#pragma once

namespace game::services {

/// Adds 1 to the count kept in the preference `key` (0 when absent), saves the preferences and
/// returns the new count.
int IncrementPreference(const char* key);

}  // namespace game::services

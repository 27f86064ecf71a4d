/*
 * Demangles type names through the C++ ABI, falling back to the raw name on failure.
 */
#include "game/services/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game::services {

std::string SingletonTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so std::free must release it.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace game::services

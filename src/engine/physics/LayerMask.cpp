/*
 * Keeps one table of names, indexed by layer number, that the lookups and masks read. A layer
 * without a name holds an empty string, and registration keeps names and layers one to one. Masks
 * are built by looking a name up and then shifting a single bit.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
  // Built on first use, so the two defaults are in place before the first lookup.
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> initial{};
    initial[0] = "Default";
    initial[5] = "UI";
    return initial;
  }();
  return names;
}

}  // namespace

void LayerMask::Register(const std::string& name, int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    throw std::invalid_argument("layer " + std::to_string(layer) + " for \"" + name + "\" is outside 0..31");
  }
  if (name.empty()) throw std::invalid_argument("a layer needs a name");
  auto& names = Names();
  // All checks come before the write, so a refused registration leaves the table as it was.
  const int existing = NameToLayer(name);
  if (existing >= 0 && existing != layer) {
    throw std::invalid_argument("layer name \"" + name + "\" is already layer " + std::to_string(existing));
  }
  if (!names[static_cast<std::size_t>(layer)].empty() && names[static_cast<std::size_t>(layer)] != name) {
    throw std::invalid_argument("layer " + std::to_string(layer) + " is already \"" +
                                names[static_cast<std::size_t>(layer)] + "\"");
  }
  names[static_cast<std::size_t>(layer)] = name;
}

int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    // Unnamed entries are skipped; otherwise an empty name would match the first unnamed layer.
    if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // An unknown name gives -1, which LayerBit turns into 0.
  for (std::string_view name : names) mask |= LayerBit(NameToLayer(name));
  return mask;
}

int LayerMask::LayerBit(int layer) {
  if (layer < 0 || layer >= kLayerCount) return 0;
  // Shifted as unsigned because layer 31 lands on the sign bit of an int; layer 5 gives 32.
  return static_cast<int>(1u << static_cast<unsigned>(layer));
}

void LayerMask::ResetToDefaults() {
  auto& names = Names();
  for (auto& n : names) n.clear();
  names[0] = "Default";
  names[5] = "UI";
}

}  // namespace engine

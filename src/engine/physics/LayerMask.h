#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The named physics layers (0..31) of the game ("Enemy", "Hero", "Castle", ...). A game object's
/// `layer` is one of these numbers; queries take a mask with one bit per layer. Layer 0 is "Default"
/// and layer 5 is "UI" from the start; the game registers the rest at start-up.
class LayerMask {
 public:
  /// Number of layers.
  static constexpr int kLayerCount = 32;
  /// A mask that takes every layer.
  static constexpr int kAllLayers = -1;

  /// Names layer `layer`; throws std::invalid_argument for a layer outside 0..31, an empty name, or a
  /// name or layer already taken by another registration (registering the same pair again is fine).
  static void Register(const std::string& name, int layer);
  /// The layer called `name`, or -1 when there is none.
  static int NameToLayer(std::string_view name);
  /// The name of `layer`, or "" when it has none.
  static std::string LayerToName(int layer);
  /// The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  /// The mask with only `layer` set (0 for a layer outside 0..31).
  static int LayerBit(int layer);
  /// Forgets every name except "Default" and "UI" (tests).
  static void ResetToDefaults();
};

}  // namespace engine

#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Object.h"

namespace engine::detail {

/// While a live object is being cloned: which original became which copy, and which handles were
/// copied, so handles that point inside the cloned branch can be pointed at the copies (engine use).
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  /// The clone being made, or null.
  static CloneContext*& current();
  /// Points every noted handle whose target was copied at the copy.
  void Retarget();

  std::unordered_map<const Object*, Object*> copies;
  std::unordered_set<std::shared_ptr<ObjectLife>*> slots;

 private:
  CloneContext* previous_;
};

}  // namespace engine::detail

#include "game/heroes/EvolutionStars.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game::heroes {

namespace {

/// Where the first star of a row stands (before its first step) and how far apart the stars are.
struct StarRow {
  float start;
  float step;
};

/// The star row of evolution level `evolution` (2 or more).
StarRow StarRowFor(int32_t evolution) {
  switch (evolution) {
    case 2:
      return {-0.75f, 0.5f};
    case 3:
      return {-1.0f, 0.5f};
    case 4:
      return {-1.25f, 0.5f};
    default:
      return {0.0f, 0.0f};
  }
}

}  // namespace

void ShowEvolutionStars(engine::GameObject* parent,
                        const std::vector<engine::ObjectRef<engine::GameObject>>& stars, int32_t evolution,
                        bool hideStarsWithRow) {
  if (parent == nullptr) return;
  if (evolution < 2) {
    if (hideStarsWithRow) {
      for (const engine::ObjectRef<engine::GameObject>& star : stars)
        if (star) star->SetActive(false);
    }
    parent->SetActive(false);
    return;
  }
  // A hero shown again after one without stars brings the row back.
  parent->SetActive(true);
  const StarRow row = StarRowFor(evolution);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    engine::GameObject* star = stars[i].Get();
    if (star == nullptr) continue;
    const bool shown = i < static_cast<std::size_t>(evolution);
    if (shown) star->transform()->SetLocalPosition({row.start + row.step * static_cast<float>(i + 1), 0.0f});
    star->SetActive(shown);
  }
}

}  // namespace game::heroes

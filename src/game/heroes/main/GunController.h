#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game::heroes {

/// A gun on a hero's figure, kept for the figures that carry one. It fires nothing in battle: its
/// volley is never started; it only notes where it stands when it starts.
class GunController : public engine::ComponentOf<GunController> {
 public:
  /// What the gun would fire.
  enum class GunType : int32_t { TypeNormal = 1, TypeCorner = 2, TypeRocket = 3, TypeLazer = 4 };

  /// Notes the gun's own placement.
  void Start() override { _trans = transform(); }

  /// Template of the gun's bullet.
  std::string bullet;
  GunType gunType = GunType::TypeNormal;
  int32_t gunLevel = 1;
  /// Seconds between two shots of a volley.
  float rate = 0.15f;
  float counterTime = 0.0f;

 private:
  /// The gun's own transform, once started.
  engine::Transform* _trans = nullptr;
};

}  // namespace game::heroes

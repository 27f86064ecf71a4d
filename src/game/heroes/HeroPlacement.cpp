#include "game/heroes/HeroPlacement.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace game::heroes {

engine::GameObject* PlaceHeroTemplate(const std::string& templateName, const char* what, int heroId,
                                      engine::Transform* place) {
  if (!engine::Templates::Has(templateName)) {
    throw std::runtime_error(std::string("the template \"") + templateName + "\" of " + what + " " +
                             std::to_string(heroId) + " is not registered");
  }
  // The hero wakes where it stands: on its place on the castle, at the place's own size.
  engine::GameObject* object = engine::Instantiate(templateName, place, place->position());
  object->transform()->SetLocalScale(engine::Vector2::one());
  object->SetActive(true);
  return object;
}

}  // namespace game::heroes

#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::heroes {

/// Creates a hero's battle object from `templateName` as a child of `place`, standing on it at the
/// place's own size, switched on. A template that is not registered is a content error: it throws
/// `std::runtime_error` naming the template and the hero (`what` and `heroId`, e.g. "ally", 3).
engine::GameObject* PlaceHeroTemplate(const std::string& templateName, const char* what, int heroId,
                                      engine::Transform* place);

}  // namespace game::heroes

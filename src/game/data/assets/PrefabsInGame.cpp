/*
 * Hands out template names by 1-based id from one shared registry. Start overwrites the holder's
 * slot, while GetInstance fills it only when empty; both list getters rely on Element for the
 * range check.
 */
#include "game/data/assets/PrefabsInGame.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/services/SingletonHolder.h"

namespace game::data {

namespace {

using Holder = services::ComponentHolder<PrefabsInGame>;

// With 3 names held, id 3 reads index 2, while 0 and 4 throw. The reference points into the list,
// so it is good only until that list changes.
const std::string& Element(const std::vector<std::string>& list, int id, const char* listName) {
  if (id < 1 || id > static_cast<int>(list.size())) {
    throw std::out_of_range(std::string("PrefabsInGame: ") + listName + " has no template for id " +
                            std::to_string(id) + " (" + std::to_string(list.size()) + " held)");
  }
  return list[static_cast<size_t>(id - 1)];
}

}  // namespace

PrefabsInGame* PrefabsInGame::GetInstance() {
  // Taken by reference, so the assignment below fills the holder itself.
  auto& registered = Holder::Held();
  if (!registered) registered = engine::GameObject::Create("PrefabsInGame")->AddComponent<PrefabsInGame>();
  return registered.Get();
}

void PrefabsInGame::Start() { Holder::Held() = this; }

const std::string& PrefabsInGame::GetMainHero(int heroId) const {
  return Element(prefabsMainHero, heroId, "prefabsMainHero");
}

const std::string& PrefabsInGame::GetPrefabsSupport(int supportId) const {
  return Element(prefabsSupport, supportId, "prefabsSupport");
}

}  // namespace game::data

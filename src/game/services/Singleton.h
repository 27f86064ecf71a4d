#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "game/services/MPHelper.h"
#include "game/services/SingletonHolder.h"

namespace game::services {

/// The readable, namespace-qualified name of a type ("game::online::FireBaseHandler").
std::string SingletonTypeName(const std::type_info& type);

/// The one component of type T that the game keeps for the whole run (the online services' sign-in,
/// account and cloud-save components). `Singleton<T>::Instance()` finds it in the loaded scenes or makes
/// it on a new object kept across scene switches. A type may also derive from it:
/// `class GoogleSigninController : public engine::ComponentOf<GoogleSigninController,
/// Singleton<GoogleSigninController>>`.
///
/// A destroyed instance is forgotten and the next call finds or makes a new one; only while the app is
/// quitting does the accessor refuse to make one (returning null), so shutting down leaves no stray
/// objects behind. The registration is T's `ComponentHolder`, so the run's reset forgets it.
template <class T>
class Singleton : public engine::Component {
 public:
  /// The instance of T: the one registered, else the first active T in the loaded scenes, else a new one
  /// on an object named "(singleton) " and T's full name, kept across scenes. Null while the app quits.
  /// Main thread only.
  static T* Instance();

  /// True while the running app is quitting: no instance is made then.
  static bool applicationIsQuitting();

 private:
  static engine::ObjectRef<T>& Registered() { return ComponentHolder<T>::Held(); }
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }
};

template <class T>
bool Singleton<T>::applicationIsQuitting() {
  engine::App* app = engine::App::TryCurrent();
  return app == nullptr || app->quitRequested();
}

template <class T>
T* Singleton<T>::Instance() {
  static_assert(std::is_base_of_v<engine::Component, T>, "Singleton<T>: T must be a component");
  const std::string typeName = SingletonTypeName(typeid(T));
  if (applicationIsQuitting()) {
    engine::Log::Error("[Singleton] Instance '" + typeName +
                       "' already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }
  // Recursive, so a T whose set-up asks for its own instance does not lock itself out.
  std::lock_guard<std::recursive_mutex> guard(Lock());
  engine::ObjectRef<T>& instance = Registered();
  if (!instance) {
    instance = engine::FindObjectOfType<T>();
    if (engine::FindObjectsOfType<T>().size() > 1) {
      engine::Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
          "the scene might fix it.");
    } else if (!instance) {
      engine::GameObject* object = engine::GameObject::Create("(singleton) " + typeName);
      instance = object->template AddComponent<T>();
      engine::DontDestroyOnLoad(object);
      MPHelper::DebugLog("[Singleton] An instance of " + typeName + " is needed in the scene, so '" +
                         object->name + "' was created with DontDestroyOnLoad.");
    } else {
      MPHelper::DebugLog("[Singleton] Using instance already created: " + instance->gameObject()->name);
    }
  }
  return instance.Get();
}

}  // namespace game::services

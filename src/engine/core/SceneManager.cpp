/*
 * Keeps one process-wide table of scene builders and turns load and unload requests into entries
 * on the running app's `sceneOps` queue. No scene is built or destroyed here; entries are appended
 * in call order. Registering and looking up builders needs no app, while the requests, events and
 * active scene go through `App::Current()`.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/AppState.h"

namespace engine {
namespace {

// Built on first call, so a scene registered during static initialization finds the table ready
// whatever the order of source files.
std::map<std::string, SceneBuilder>& Builders() {
  static std::map<std::string, SceneBuilder> builders;
  return builders;
}

App::State& CurrentState() { return App::Current().state(); }

}  // namespace

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
  if (!builder) throw std::invalid_argument("SceneManager::RegisterScene: empty builder for '" + name + "'");
  Builders()[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return Builders().count(name) > 0; }

std::vector<std::string> SceneManager::SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

// The reference points into the map: registering other names leaves it valid, but registering
// `name` again replaces the builder behind it.
const SceneBuilder& SceneManager::Builder(const std::string& name) {
  const auto it = Builders().find(name);
  if (it == Builders().end()) throw std::out_of_range("no scene registered as '" + name + "'");
  return it->second;
}

void SceneManager::LoadScene(const std::string& name) {
  Builder(name);  // fail now, at the caller, for an unknown name
  App::State::SceneOp op;
  op.name = name;
  CurrentState().sceneOps.push_back(std::move(op));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  Builder(name);
  App::State::SceneOp op;
  op.name = name;
  op.async = true;
  op.operation = std::make_shared<AsyncOperation>();
  // The caller and the queued entry share one operation; the handle is copied first because `op`
  // is moved from on the next line.
  std::shared_ptr<AsyncOperation> handle = op.operation;
  CurrentState().sceneOps.push_back(std::move(op));
  return handle;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadActiveSceneAsync() {
  App::State::SceneOp op;
  op.unload = true;
  op.async = true;
  op.operation = std::make_shared<AsyncOperation>();
  std::shared_ptr<AsyncOperation> handle = op.operation;
  CurrentState().sceneOps.push_back(std::move(op));
  return handle;
}

// Zero and negative counts become 1.
void SceneManager::SetAsyncLoadFrames(int frames) { CurrentState().asyncLoadFrames = std::max(1, frames); }

Scene& SceneManager::GetActiveScene() { return *CurrentState().active; }

Event<Scene&>& SceneManager::sceneLoaded() { return CurrentState().sceneLoaded; }

Event<const std::string&>& SceneManager::sceneUnloaded() { return CurrentState().sceneUnloaded; }

}  // namespace engine

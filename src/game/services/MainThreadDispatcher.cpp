#include "game/services/MainThreadDispatcher.h"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/SingletonHolder.h"

namespace game::services {
namespace {

struct ExecutionQueue {
  std::mutex lock;
  std::deque<std::function<void()>> actions;
};

ExecutionQueue& Queue() {
  static ExecutionQueue queue;
  return queue;
}

using Holder = services::ComponentHolder<MainThreadDispatcher>;

}  // namespace

MainThreadDispatcher* MainThreadDispatcher::Instance() {
  if (!Exists()) {
    engine::GameObject* object = engine::GameObject::Create("MainThreadDispatcher");
    MainThreadDispatcher* dispatcher = object->AddComponent<MainThreadDispatcher>();
    Holder::Held() = dispatcher;
  }
  return Holder::Get();
}

bool MainThreadDispatcher::Exists() { return static_cast<bool>(Holder::Held()); }

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  ExecutionQueue& queue = Queue();
  std::lock_guard<std::mutex> guard(queue.lock);
  queue.actions.push_back(std::move(action));
}

void MainThreadDispatcher::ClearQueue() {
  std::deque<std::function<void()>> dropped;
  {
    ExecutionQueue& queue = Queue();
    std::lock_guard<std::mutex> guard(queue.lock);
    dropped.swap(queue.actions);
  }
  // The actions are destroyed here, outside the lock, in case what they hold queues something as it goes.
}

void MainThreadDispatcher::Awake() {
  if (!Exists()) Holder::Held() = this;
}

void MainThreadDispatcher::Start() {
  engine::DontDestroyOnLoad(gameObject());
  Holder::Held() = this;
}

namespace {

void Drain() {
  ExecutionQueue& queue = Queue();
  // One action at a time is taken under the lock and run without it, so an action may queue another
  // (it runs in this same drain) and worker threads are never held up by a long action. An action that
  // throws is already off the queue; the rest wait for the next frame.
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard<std::mutex> guard(queue.lock);
      if (queue.actions.empty()) return;
      action = std::move(queue.actions.front());
      queue.actions.pop_front();
    }
    if (action) action();
  }
}

}  // namespace

void MainThreadDispatcher::Update() { Drain(); }

void MainThreadDispatcher::RunQueued() { Drain(); }

void MainThreadDispatcher::OnDestroy() {
  if (Holder::Held() != this) return;
  Holder::Reset();
  // The last dispatcher goes when the app closes: the writes still queued run now rather than being
  // lost, or being left for whatever app runs next in this process. There is no next frame to leave
  // the rest for, so a write that fails is reported and the ones after it (other tables' writes and
  // their cloud-save marks) still reach the database.
  for (;;) {
    try {
      Drain();
      return;
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MainThreadDispatcher: a queued action failed while closing: ") +
                         e.what());
    } catch (...) {
      engine::Log::Error("MainThreadDispatcher: a queued action failed while closing: unknown error");
    }
  }
}

}  // namespace game::services

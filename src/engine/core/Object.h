#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Object;

namespace detail {
/// Shared between an engine object and every handle to it; cleared when the object is destroyed.
struct ObjectLife {
  Object* object = nullptr;
};
}  // namespace detail

/// Base of everything the engine owns and hands out by pointer (game objects and components): a
/// unique instance id and a life record that checked handles (`ObjectRef`) read.
class Object {
 public:
  Object();
  /// A copy is a new object: it gets its own id and life record.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// Unique id of this object for the whole run (never reused); physics bodies carry it.
  uint64_t GetInstanceID() const { return id_; }

  /// The shared life record behind `ObjectRef` (engine use).
  const std::shared_ptr<detail::ObjectLife>& life() const { return life_; }

 private:
  uint64_t id_;
  std::shared_ptr<detail::ObjectLife> life_;
};

}  // namespace engine

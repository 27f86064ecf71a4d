#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Thrown when code reaches through an `ObjectRef` whose object has been destroyed.
class MissingObjectError : public std::logic_error {
 public:
  MissingObjectError();
};

namespace detail {
/// Clone support: while a live object is being cloned, copies of handles are noted so that handles
/// pointing inside the cloned hierarchy can be pointed at the copies afterwards (engine use).
void NoteRefCopied(std::shared_ptr<ObjectLife>* slot);
/// A noted handle went away before the clone finished (engine use).
void NoteRefGone(std::shared_ptr<ObjectLife>* slot);
/// True while a clone is being made (engine use).
bool CloneInProgress();
}  // namespace detail

/// A checked handle to a game object or component. It reads as absent (null) once its object has
/// been destroyed, so code that keeps a target across frames sees "gone" instead of crashing.
/// When a live object is cloned, handles held by its components that point inside the cloned
/// hierarchy are pointed at the matching copies (a turret's handle to its own barrel follows the
/// copy); handles to objects outside it keep their target. Raw pointers are copied as they are.
template <class T>
class ObjectRef {
 public:
  /// An empty handle.
  ObjectRef() = default;
  /// An empty handle.
  ObjectRef(std::nullptr_t) {}
  /// A handle to `object` (null gives an empty handle).
  ObjectRef(T* object) : life_(object ? object->life() : nullptr) {}
  /// A handle to a derived type's object.
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  ObjectRef(const ObjectRef<U>& other) : ObjectRef(other.Get()) {}
  ObjectRef(const ObjectRef& other) : life_(other.life_) { Note(); }
  ObjectRef(ObjectRef&& other) noexcept : life_(std::move(other.life_)) {
    other.Forget();
    Note();
  }
  ObjectRef& operator=(const ObjectRef& other) {
    life_ = other.life_;
    return *this;
  }
  ObjectRef& operator=(ObjectRef&& other) noexcept {
    life_ = std::move(other.life_);
    return *this;
  }
  ~ObjectRef() { Forget(); }

  /// The object, or null when the handle is empty or the object was destroyed.
  T* Get() const {
    static_assert(std::is_base_of_v<Object, T>, "ObjectRef holds game objects and components");
    return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr;
  }
  /// True while the object exists.
  explicit operator bool() const { return Get() != nullptr; }
  /// The object; throws `MissingObjectError` when it is absent.
  T* operator->() const { return Checked(); }
  /// The object; throws `MissingObjectError` when it is absent.
  T& operator*() const { return *Checked(); }
  /// Empties the handle.
  void Reset() { life_.reset(); }

  /// Same object (two absent handles compare equal).
  template <class U>
  bool operator==(const ObjectRef<U>& other) const {
    return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
  }
  /// Same object as a plain pointer.
  bool operator==(const T* other) const { return Get() == other; }
  /// True when absent.
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  T* Checked() const {
    T* object = Get();
    if (!object) throw MissingObjectError();
    return object;
  }
  void Note() {
    if (life_ && detail::CloneInProgress()) detail::NoteRefCopied(&life_);
  }
  void Forget() {
    if (detail::CloneInProgress()) detail::NoteRefGone(&life_);
  }

  std::shared_ptr<detail::ObjectLife> life_;
};

}  // namespace engine

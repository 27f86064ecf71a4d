/*
 * Keeps a per-thread stack of clone contexts that collects handles copied during a clone, then
 * points those whose target was cloned at the copy.
 */
#include "engine/core/ObjectRef.h"

#include "engine/core/CloneContext.h"

namespace engine {

MissingObjectError::MissingObjectError() : std::logic_error("the object behind this handle was destroyed") {}

namespace detail {

void NoteRefCopied(std::shared_ptr<ObjectLife>* slot) {
  if (CloneContext* context = CloneContext::current()) context->slots.insert(slot);
}

void NoteRefGone(std::shared_ptr<ObjectLife>* slot) {
  if (CloneContext* context = CloneContext::current()) context->slots.erase(slot);
}

bool CloneInProgress() { return CloneContext::current() != nullptr; }

CloneContext*& CloneContext::current() {
  static thread_local CloneContext* context = nullptr;
  return context;
}

CloneContext::CloneContext() : previous_(current()) { current() = this; }

// Contexts must end in reverse order of creation, since each puts back the one it replaced.
CloneContext::~CloneContext() { current() = previous_; }

void CloneContext::Retarget() {
  for (std::shared_ptr<ObjectLife>* slot : slots) {
    // Empty handles and handles to destroyed objects are left alone.
    if (!*slot || !(*slot)->object) continue;
    const auto it = copies.find((*slot)->object);
    if (it != copies.end()) *slot = it->second->life();
  }
  slots.clear();
}

}  // namespace detail
}  // namespace engine

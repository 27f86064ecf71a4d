/*
 * Numbers engine objects from 1 upward and gives each a life record that is nulled on destruction,
 * so surviving handles read null.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {

uint64_t NextInstanceId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Object::Object() : id_(NextInstanceId()), life_(std::make_shared<detail::ObjectLife>()) {
  life_->object = this;
}

Object::Object(const Object&) : Object() {}

Object::~Object() { life_->object = nullptr; }

}  // namespace engine

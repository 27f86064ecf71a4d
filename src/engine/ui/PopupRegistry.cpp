/*
 * Keeps one process-wide table from popup name to builder and open count, through which popups are
 * opened by name.
 */
#include "engine/ui/PopupRegistry.h"

#include <map>
#include <stdexcept>

namespace engine::ui {

namespace {

struct Entry {
  PopupBuilder builder;
  int opened = 0;
};

// Built on first call, so registering during static initialisation works in any order.
std::map<std::string, Entry>& Entries() {
  static std::map<std::string, Entry> entries;
  return entries;
}

}  // namespace

void PopupRegistry::Register(const std::string& name, PopupBuilder builder) {
  // Registering a name again replaces its builder but keeps its count.
  Entries()[name].builder = std::move(builder);
}

bool PopupRegistry::Has(const std::string& name) { return Entries().count(name) > 0; }

std::vector<std::string> PopupRegistry::Names() {
  std::vector<std::string> out;
  // The map is ordered, so names come out sorted.
  for (const auto& [name, e] : Entries()) out.push_back(name);
  return out;
}

GameObject* PopupRegistry::Open(const std::string& name, Transform* parent) {
  auto it = Entries().find(name);
  if (it == Entries().end()) throw std::out_of_range("no popup registered as \"" + name + "\"");
  // Copied first: a builder may register popups of its own.
  PopupBuilder builder = it->second.builder;
  GameObject* root = builder(parent);
  if (!root) throw std::runtime_error("the popup \"" + name + "\" built nothing");
  // Counted only once a root exists, so a builder that throws or returns null leaves the count
  // unchanged.
  ++Entries()[name].opened;
  return root;
}

int PopupRegistry::OpenCount(const std::string& name) {
  auto it = Entries().find(name);
  return it == Entries().end() ? 0 : it->second.opened;
}

void PopupRegistry::ResetCounts() {
  // Only the counts are cleared; the builders stay registered.
  for (auto& [name, e] : Entries()) e.opened = 0;
}

void PopupRegistry::Unregister(const std::string& name) { Entries().erase(name); }

}  // namespace engine::ui

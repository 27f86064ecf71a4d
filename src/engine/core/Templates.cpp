/*
 * Keeps one process-wide table from template name to factory, which every method reaches through
 * `Registry()`; no factory is run here.
 */
#include "engine/core/Templates.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

std::map<std::string, TemplateFactory>& Registry() {
  static std::map<std::string, TemplateFactory> registry;
  return registry;
}

}  // namespace

void Templates::Register(const std::string& name, TemplateFactory factory) {
  // Refusing an empty factory here means `Get` can't hand one out later.
  if (!factory) throw std::invalid_argument("Templates::Register: empty factory for '" + name + "'");
  Registry()[name] = std::move(factory);
}

bool Templates::Has(const std::string& name) { return Registry().count(name) > 0; }

const TemplateFactory& Templates::Get(const std::string& name) {
  const auto it = Registry().find(name);
  if (it == Registry().end()) throw std::out_of_range("no template registered as '" + name + "'");
  // Refers to the map's own entry: `Unregister` leaves it dangling, and registering the name again
  // replaces the factory behind it.
  return it->second;
}

std::vector<std::string> Templates::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Registry()) names.push_back(name);
  return names;
}

void Templates::Unregister(const std::string& name) { Registry().erase(name); }

}  // namespace engine

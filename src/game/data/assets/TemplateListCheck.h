#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace game::data {

/// The key path of element `index` of the list under `key`, as the content errors name it
/// ("listEffect[2]").
inline std::string Indexed(const std::string& key, std::size_t index) {
  return key + "[" + std::to_string(index) + "]";
}

/// Checks every entry of a template list in file order with `check(entry, keyPath)`, which returns the
/// entry's plan or throws naming the key; the plans are kept shared, for the factories registered once
/// the whole file has passed.
template <class Plan, class Entry, class Check>
std::vector<std::shared_ptr<const Plan>> CheckEach(const std::vector<Entry>& entries, const std::string& key,
                                                   Check&& check) {
  std::vector<std::shared_ptr<const Plan>> plans;
  plans.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i)
    plans.push_back(std::make_shared<const Plan>(check(entries[i], Indexed(key, i))));
  return plans;
}

}  // namespace game::data

/*
 * Turns the zone table's JSON text into a ZoneTable and throws on input that breaks the rules
 * checked here. LoadZoneTable parses the whole text first, then reads the curve, the zones and the
 * maps keyed by number, in that order, so the first problem met ends the load and no half-filled
 * table gets out. Curve and zone fields go through Get, which finds the key with Need and puts the
 * place, built up as a dotted path, in front of a conversion error. Range checks come after the
 * reads they depend on.
 */
#include "ZoneTable.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace levelgen {
namespace {

using nlohmann::json;

// find also gives end() for a value that isn't an object, so a plain number where an object
// belongs is reported as a missing key too. The reference returned points into obj, which must
// outlive it.
const json& Need(const json& obj, const char* key, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) throw std::runtime_error(where + ": missing key \"" + key + "\"");
  return *it;
}

// Need's runtime_error is no json::exception, so it passes the catch unchanged and the place is
// named once. Only a failed conversion is reworded: text under "stamina" in the second zone of
// zones.json gives a message starting "zones.json.zones[1].stamina: ".
template <typename T>
T Get(const json& obj, const char* key, const std::string& where) {
  try {
    return Need(obj, key, where).get<T>();
  } catch (const json::exception& e) {
    throw std::runtime_error(where + "." + key + ": " + e.what());
  }
}

Curve ReadCurve(const json& j, const std::string& where) {
  Curve c;
  c.hpGrowth = Get<float>(j, "hpGrowth", where);
  c.coinGrowth = Get<float>(j, "coinGrowth", where);
  c.stageHp = Get<float>(j, "stageHp", where);
  c.stageHpGrowth = Get<float>(j, "stageHpGrowth", where);
  // Without a step of its own between zones, a zone's stages carry on the growth of the last one's.
  auto step = [&](const char* key, float growth) {
    // The next zone's first stage lies ten stages on, hence the tenth power: a growth of 1.1 gives
    // a step of about 2.594. A key that is present with the wrong type still throws; it doesn't
    // fall back to the power.
    return j.contains(key) ? Get<float>(j, key, where) : static_cast<float>(std::pow(growth, 10));
  };
  // Both growths must have been read by now, since step takes their values as the fallback.
  c.hpZoneStep = step("hpZoneStep", c.hpGrowth);
  c.stageHpZoneStep = step("stageHpZoneStep", c.stageHpGrowth);
  c.easyFactor = Get<float>(j, "easyFactor", where);
  c.normalFactor = Get<float>(j, "normalFactor", where);
  c.hardFactor = Get<float>(j, "hardFactor", where);
  c.bonusCoin = Get<std::vector<int>>(j, "bonusCoin", where);
  c.bonusGem = Get<std::vector<int>>(j, "bonusGem", where);
  c.bossBonusGem = Get<std::vector<int>>(j, "bossBonusGem", where);
  c.bossCoinFactor = Get<float>(j, "bossCoinFactor", where);
  c.dailyPlay = Get<int>(j, "dailyPlay", where);
  c.firstWaveDelay = Get<float>(j, "firstWaveDelay", where);
  c.waveDelay = Get<float>(j, "waveDelay", where);
  c.waveDelayPerZone = Get<float>(j, "waveDelayPerZone", where);
  c.bossWaveDelay = Get<float>(j, "bossWaveDelay", where);
  c.maxWaveSize = Get<int>(j, "maxWaveSize", where);
  c.waves = Get<int>(j, "waves", where);
  c.materialRates = Get<std::vector<float>>(j, "materialRates", where);
  c.materialCount = Get<std::vector<int>>(j, "materialCount", where);
  c.recipeRates = Get<std::vector<float>>(j, "recipeRates", where);
  c.raidCoin = Get<std::vector<float>>(j, "raidCoin", where);
  c.raidGem = Get<std::vector<int>>(j, "raidGem", where);
  c.raidGemRate = Get<int>(j, "raidGemRate", where);
  c.gridColumns = Get<int>(j, "gridColumns", where);
  c.spawnRows = Get<int>(j, "spawnRows", where);
  // Get accepts a list of any length, so the count needs a check of its own; four values are
  // refused just as two are.
  auto three = [&](std::size_t n, const char* key) {
    if (n != 3) throw std::runtime_error(where + "." + key + ": needs three values (one per star or mode)");
  };
  three(c.bonusCoin.size(), "bonusCoin");
  three(c.bonusGem.size(), "bonusGem");
  three(c.bossBonusGem.size(), "bossBonusGem");
  three(c.materialRates.size(), "materialRates");
  three(c.recipeRates.size(), "recipeRates");
  if (c.materialCount.size() != 2 || c.raidCoin.size() != 2 || c.raidGem.size() != 2)
    throw std::runtime_error(where + ": materialCount, raidCoin and raidGem need two values each");
  // The grid needs at least three columns, while the other counts may go down to one.
  if (c.gridColumns < 3 || c.spawnRows < 1 || c.maxWaveSize < 1 || c.waves < 1 || c.stageHp <= 0)
    throw std::runtime_error(where + ": gridColumns, spawnRows, waves and maxWaveSize must be positive");
  // The growths are checked besides the steps because an even power hides the sign: -1.1 to the
  // tenth is about +2.594. Written as !(x > 0), the tests refuse NaN as well.
  if (!(c.hpGrowth > 0.0f) || !(c.hpZoneStep > 0.0f) || !(c.stageHpGrowth > 0.0f) ||
      !(c.stageHpZoneStep > 0.0f))
    throw std::runtime_error(where +
                             ": hpGrowth, hpZoneStep, stageHpGrowth and stageHpZoneStep must be above 0");
  return c;
}

// JSON object keys are text, so numeric ids have to be parsed. stoi stops quietly at the first
// character it can't use, which is why the length is compared: "12a" uses 2 of 3 characters and is
// refused.
int ParseKey(const std::string& key, const std::string& where) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(key, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != key.size()) throw std::runtime_error(where + ": key \"" + key + "\" is not a number");
  return value;
}

}  // namespace

ZoneTable LoadZoneTable(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be opened");
  json root;
  try {
    root = json::parse(in);
  } catch (const json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  // Messages from here on carry the file name without its folders; the open and parse errors above
  // give the whole path.
  const std::string name = file.filename().string();
  ZoneTable table;
  table.curve = ReadCurve(Need(root, "curve", name), name + ".curve");
  const json& zones = Need(root, "zones", name);
  for (std::size_t i = 0; i < zones.size(); ++i) {
    const std::string where = name + ".zones[" + std::to_string(i) + "]";
    const json& z = zones[i];
    // A fresh Zone for each entry keeps one zone's optional factors from leaking into the next; a
    // factor left out stays at 1.
    Zone zone;
    zone.zone = Get<int>(z, "zone", where);
    zone.name = Get<std::string>(z, "name", where);
    zone.stamina = Get<int>(z, "stamina", where);
    zone.waveSize = Get<int>(z, "waveSize", where);
    zone.enemies = Get<std::vector<int>>(z, "enemies", where);
    zone.miniBoss = Get<int>(z, "miniBoss", where);
    zone.boss = Get<int>(z, "boss", where);
    zone.recipes = Get<std::vector<int>>(z, "recipes", where);
    if (z.contains("miniBossFactor")) zone.miniBossFactor = Get<float>(z, "miniBossFactor", where);
    if (z.contains("bossFactor")) zone.bossFactor = Get<float>(z, "bossFactor", where);
    if (z.contains("stageHpFactor")) zone.stageHpFactor = Get<float>(z, "stageHpFactor", where);
    if (z.contains("stageFactors")) {
      zone.stageFactors = Get<std::vector<float>>(z, "stageFactors", where);
      // The default is a list of ten ones, so zone.stageFactors has ten entries whether or not the
      // key is given.
      if (zone.stageFactors.size() != 10)
        throw std::runtime_error(where + ".stageFactors: needs one factor per stage, ten");
      for (float f : zone.stageFactors)
        if (!(f > 0.0f)) throw std::runtime_error(where + ".stageFactors: every factor must be above 0");
    }
    if (!(zone.miniBossFactor > 0.0f) || !(zone.bossFactor > 0.0f) || !(zone.stageHpFactor > 0.0f))
      throw std::runtime_error(where + ": miniBossFactor, bossFactor and stageHpFactor must be above 0");
    // Keeps a zone's number equal to its index plus one: the entry at index 2 must say 3. A gap, a
    // duplicate or a swapped pair stops the load.
    if (zone.zone != static_cast<int>(i) + 1)
      throw std::runtime_error(where + ".zone: zones must be listed 1, 2, 3, ... in order");
    if (zone.enemies.size() < 2) throw std::runtime_error(where + ".enemies: needs at least two kinds");
    if (zone.recipes.empty()) throw std::runtime_error(where + ".recipes: needs at least one recipe");
    table.zones.push_back(std::move(zone));
  }
  if (root.contains("kindWeights")) {
    for (const auto& [key, value] : root["kindWeights"].items()) {
      const int id = ParseKey(key, name + ".kindWeights");
      // Read again by key through Get, not from value, so that a wrong type is reported with the
      // kind's own key.
      const float weight = Get<float>(root["kindWeights"], key.c_str(), name + ".kindWeights");
      if (!(weight > 0.0f)) throw std::runtime_error(name + ".kindWeights." + key + ": must be above 0");
      table.kindWeights[id] = weight;
    }
  }
  // Unlike kindWeights, this map and materialDrops must be present; an empty object is accepted
  // and gives an empty map.
  for (const auto& [key, value] : Need(root, "unlockAllies", name).items())
    table.unlockAllies[ParseKey(key, name + ".unlockAllies")] = value.get<int>();
  for (const auto& [key, value] : Need(root, "materialDrops", name).items())
    table.materialDrops[ParseKey(key, name + ".materialDrops")] = value.get<std::vector<int>>();
  return table;
}

}  // namespace levelgen

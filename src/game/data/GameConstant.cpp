/*
 * Defines the constant text tables and the two lookups that check an index before using it. The
 * tables hold std::string objects built at start-up, so static initialisers in other source files
 * must not rely on them being ready.
 */
#include "game/data/GameConstant.h"

#include <stdexcept>

namespace game::data {

// The common colour has six digits and the others eight, the last two being alpha (90 is 144 of
// 255), so whatever parses them must take both lengths.
const std::array<std::string, 4> GameConstant::colorItemCenter = {"#B3B3B3", "#2C58DB90", "#C700FF8B",
                                                                  "#FF64008B"};
const std::array<std::string, 4> GameConstant::colorItemBoder = {"#B3B3B3", "#3E6FFFFF", "#C558FFFF",
                                                                 "#FFD858FF"};
const std::array<std::string, 4> GameConstant::RarityText = {"Common", "Rare", "Epic", "Legendary"};
// The fourth tip is listed twice, so it shows up more often.
const std::array<std::string, 5> GameConstant::tipText = {"loading_tip1", "loading_tip2", "loading_tip3",
                                                          "loading_tip4", "loading_tip4"};
const std::array<std::string, 10> GameConstant::zoneName = {
    "Mirkwood",       "Dead Swamp",  "Plateau of Gorgoroth", "Last Desert", "Misty Mountains",
    "Ices Mountains", "Dead Desert", "Plateau Wind",         "Dark Forest", "Dead Swamp II"};
const std::array<std::string, 4> GameConstant::BossName = {"Mother Thorn", "Stone Golem", "Azuhan",
                                                           "Black hand"};

const std::string& GameConstant::ByRarity(const std::array<std::string, 4>& table, const char* tableName,
                                          int32_t rarity) {
  // Checked while still signed: -1 cast to size_t would become a huge index. Rarity 3 returns the
  // last entry and 4 throws.
  if (rarity < 0 || rarity >= static_cast<int32_t>(table.size())) {
    throw std::out_of_range(std::string("GameConstant::") + tableName + ": no entry for rarity " +
                            std::to_string(rarity));
  }
  return table[static_cast<size_t>(rarity)];
}

const std::string& GameConstant::GetZoneName(int32_t zone) {
  if (zone < 1 || zone > static_cast<int32_t>(zoneName.size())) {
    throw std::out_of_range("GameConstant::zoneName: no zone " + std::to_string(zone));
  }
  // Zones count from 1: zone 1 reads index 0, "Mirkwood", and zone 10 reads index 9, "Dead Swamp
  // II".
  return zoneName[static_cast<size_t>(zone - 1)];
}

}  // namespace game::data

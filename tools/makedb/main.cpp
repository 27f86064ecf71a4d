// Builds the packaged database file "gamedata2.sqlite" from the game's own row mappings.
// Usage: makedb <output file>

#include <exception>
#include <iostream>

#include "game/data/database/PackagedDatabase.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: makedb <output file>\n";
    return 2;
  }
  try {
    game::data::PackagedDatabase::Build(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "makedb: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

/*
 * Reads a sound list file into a set of names, so a name listed twice counts once.
 */
#include "SoundList.h"

#include <fstream>
#include <stdexcept>

namespace contentpack {

SoundList SoundList::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  SoundList list;
  for (std::string line; std::getline(in, line);) {
    // The binary stream may leave a '\r' at the line's end; both searches pass over it.
    const size_t first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || line[first] == '#') continue;
    const size_t last = line.find_last_not_of(" \t\r\n");
    list.names_.insert(line.substr(first, last - first + 1));
  }
  return list;
}

}  // namespace contentpack

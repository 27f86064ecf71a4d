// Writes placeholder sound clips, one WAV per name, for the audio manager to play until real
// recordings exist:
//   soundgen OUT_DIR [--seconds S] [--list FILE]... [NAME]...
// Names come from the command line and from list files (one name a line; blank lines and lines
// starting with '#' are skipped; spaces inside a name are kept). Each clip is OUT_DIR/<name>.wav,
// S seconds long (default 0.3; above 1 s the clip is a looping music figure). The output depends
// only on the name and length, and a file that already holds the same bytes is left untouched.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/PlaceholderTone.h"

namespace {

constexpr float kDefaultSeconds = 0.3f;

int Usage(const std::string& problem) {
  std::cerr << "soundgen: " << problem << "\n"
            << "usage: soundgen OUT_DIR [--seconds S] [--list FILE]... [NAME]...\n";
  return 2;
}

std::string Trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const auto last = line.find_last_not_of(" \t\r\n");
  return line.substr(first, last - first + 1);
}

// The name becomes a file name inside OUT_DIR, so it may not name a folder or leave OUT_DIR.
bool ValidName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

bool SameContent(const std::filesystem::path& file, const std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("no output folder");
  const std::filesystem::path outDir = argv[1];
  float seconds = kDefaultSeconds;
  std::vector<std::string> names;

  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seconds") {
      if (++i >= argc) return Usage("--seconds needs a value");
      try {
        size_t used = 0;
        seconds = std::stof(argv[i], &used);
        if (used != std::string(argv[i]).size()) throw std::invalid_argument(argv[i]);
      } catch (const std::exception&) {
        return Usage(std::string("not a number of seconds: ") + argv[i]);
      }
      if (!(seconds >= engine::audio::PlaceholderTone::kMinSeconds &&
            seconds <= engine::audio::PlaceholderTone::kMaxSeconds)) {
        return Usage("seconds must be between 0.05 and 600");
      }
    } else if (arg == "--list") {
      if (++i >= argc) return Usage("--list needs a file");
      std::ifstream list(argv[i]);
      if (!list) {
        std::cerr << "soundgen: cannot read the list " << argv[i] << "\n";
        return 1;
      }
      for (std::string line; std::getline(list, line);) {
        const std::string name = Trimmed(line);
        if (!name.empty() && name[0] != '#') names.push_back(name);
      }
    } else {
      names.push_back(arg);
    }
  }
  for (const std::string& name : names) {
    if (!ValidName(name)) return Usage("not a usable sound name: \"" + name + "\"");
  }

  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  if (error) {
    std::cerr << "soundgen: cannot create " << outDir.string() << ": " << error.message() << "\n";
    return 1;
  }
  for (const std::string& name : names) {
    const std::filesystem::path file = outDir / (name + ".wav");
    try {
      if (!SameContent(file, engine::audio::PlaceholderTone::Wav(name, seconds))) {
        engine::audio::PlaceholderTone::Write(file, name, seconds);
      }
    } catch (const std::exception& problem) {
      std::cerr << "soundgen: " << problem.what() << "\n";
      return 1;
    }
  }
  return 0;
}

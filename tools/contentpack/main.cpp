// contentpack: packs and unpacks content text, and checks content files against their record classes.
//
//   contentpack pack IN OUT         UTF-8 JSON text -> packed text (Base64 of a level-9 zlib stream)
//   contentpack unpack IN OUT       packed text -> JSON text
//   contentpack minify IN OUT       JSON text -> the same JSON without the spaces and line breaks
//                                   between tokens (shipped plain files parse faster without them)
//   contentpack check FILE CLASS    maps a plain or packed file onto CLASS; prints the first error
//                                   (keys must be spelt exactly: a key CLASS does not know is an error)
//   contentpack check DIR           checks a content folder laid out as content/: every JSON file in it
//                                   must be a file the game loads and map onto its record class, and
//                                   every sound name the files use must be on DIR/sounds.txt; prints
//                                   every error
//
// Exit status: 0 on success, 1 on a content error, 2 on wrong usage.

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ContentFolderCheck.h"
#include "JsonMinifier.h"
#include "RecordClasses.h"
#include "game/data/records/ContentClasses.h"
#include "game/services/FileUtils.h"
#include "game/services/JsonMapping.h"
#include "game/services/StringToolbox.h"

namespace {

using contentpack::RecordClasses;
using game::data::ContentClasses;

int Usage() {
  std::cerr
      << "usage: contentpack pack IN OUT | unpack IN OUT | minify IN OUT | check FILE CLASS | check DIR\n"
         "classes:";
  for (const auto& name : RecordClasses::Names()) std::cerr << ' ' << name;
  std::cerr << '\n';
  return 2;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // Write beside the target and rename, so a failed run never leaves half a file for the build.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(path + ": cannot be written");
    out << bytes;
    if (!out.flush()) throw std::runtime_error(path + ": cannot be written");
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) throw std::runtime_error(path + ": cannot be written");
}

int Pack(const std::string& in, const std::string& out) {
  const std::string text = ReadFile(in);
  game::services::ParseJsonText(text, in);  // refuse to ship text that is not one JSON document
  WriteFile(out, game::services::StringToolbox::Base64ZipEncodeString(text));
  return 0;
}

int Unpack(const std::string& in, const std::string& out) {
  WriteFile(out, game::services::FileUtils::UnpackText(ReadFile(in), in));
  return 0;
}

int Minify(const std::string& in, const std::string& out) {
  const std::string text = ReadFile(in);
  game::services::ParseJsonText(text, in);  // the minifier relies on one well-formed document
  WriteFile(out, contentpack::MinifyJson(text));
  return 0;
}

int Check(const std::string& file, const std::string& className) {
  if (!RecordClasses::Has(className)) {
    std::cerr << "contentpack: unknown record class \"" << className << "\"\n";
    return Usage();
  }
  std::string text = ReadFile(file);
  if (ContentClasses::LooksPacked(text)) text = game::services::FileUtils::UnpackText(text, file);
  RecordClasses::Check(text, className, file);
  std::cout << file << ": fits " << className << '\n';
  return 0;
}

int CheckFolder(const std::string& dir) {
  const std::vector<std::string> errors = contentpack::ContentFolderCheck::Run(dir);
  for (const std::string& error : errors) std::cerr << "contentpack: " << error << '\n';
  if (!errors.empty()) return 1;
  std::cout << dir << ": every content file fits its record and names only listed sounds\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (argc == 3 && command == "check") return CheckFolder(argv[2]);
    if (argc != 4) return Usage();
    if (command == "pack") return Pack(argv[2], argv[3]);
    if (command == "unpack") return Unpack(argv[2], argv[3]);
    if (command == "minify") return Minify(argv[2], argv[3]);
    if (command == "check") return Check(argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::cerr << "contentpack: " << e.what() << '\n';
    return 1;
  }
  return Usage();
}

// contentpack: packs and unpacks content text, and checks a content file against its record class.
//
//   contentpack pack IN OUT         UTF-8 JSON text -> packed text (Base64 of a level-9 zlib stream)
//   contentpack unpack IN OUT       packed text -> JSON text
//   contentpack minify IN OUT       JSON text -> the same JSON without the spaces and line breaks
//                                   between tokens (shipped plain files parse faster without them)
//   contentpack check FILE CLASS    maps a plain or packed file onto CLASS; prints the first error
//                                   (keys must be spelt exactly: a key CLASS does not know is an error)
//
// Exit status: 0 on success, 1 on a content error, 2 on wrong usage.

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "JsonMinifier.h"
#include "game/data/records/ContentClasses.h"
#include "game/services/FileUtils.h"
#include "game/services/JsonMapping.h"
#include "game/services/StringToolbox.h"

namespace {

using game::data::ContentClasses;

int Usage() {
  std::cerr << "usage: contentpack pack IN OUT | unpack IN OUT | minify IN OUT | check FILE CLASS\n"
               "classes:";
  for (const auto& name : ContentClasses::Names()) std::cerr << ' ' << name;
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
  if (!ContentClasses::Has(className)) {
    std::cerr << "contentpack: unknown record class \"" << className << "\"\n";
    return Usage();
  }
  std::string text = ReadFile(file);
  if (ContentClasses::LooksPacked(text)) text = game::services::FileUtils::UnpackText(text, file);
  ContentClasses::Check(text, className, file);
  std::cout << file << ": fits " << className << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  const std::string command = argv[1];
  try {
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

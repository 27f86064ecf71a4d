/*
 * Converts level files between plain text and their packed form, one folder to another. UnpackAll
 * takes the sorted list from PackedFiles, strips the trailing line ends, decodes each file and
 * writes the result under the same name, while Pack goes the other way for one named file. Both
 * read through ReadWhole and write through WriteWithLineEnd, so the line end added on packing has
 * to come off again before decoding.
 */
#include "simplezip/SimpleZip.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/io/AtomicFile.h"
#include "game/services/StringToolbox.h"

namespace Assets::SimpleZip {

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return text;
}

// The packed text without the line end that the converter itself puts after it: Base64 has no
// white space of its own, and the decoder would read a line end as a digit.
std::string_view WithoutLineEnd(std::string_view packed) {
  while (!packed.empty() && (packed.back() == '\n' || packed.back() == '\r')) packed.remove_suffix(1);
  return packed;
}

// Creates the target folder when needed, so Pack works without an existing LevelZip, whereas
// UnpackAll throws.
void WriteWithLineEnd(const fs::path& file, std::string text) {
  fs::create_directories(file.parent_path());
  text += '\n';
  engine::WriteFileAtomically(file, text);
}

}  // namespace

Example::Example(fs::path level, fs::path levelZip, fs::path levelUnZip)
    : level_(std::move(level)), levelZip_(std::move(levelZip)), levelUnZip_(std::move(levelUnZip)) {}

std::vector<fs::path> Example::PackedFiles() const {
  std::error_code error;
  if (!fs::is_directory(levelZip_, error)) throw std::runtime_error(levelZip_.string() + " is not a folder");
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(levelZip_)) {
    // Subfolders aren't entered, and an entry whose type can't be read counts as not regular and
    // is passed over.
    if (!entry.is_regular_file(error)) continue;
    if (entry.path().string().find(".meta") != std::string::npos) continue;
    files.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting makes the reports repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

ConvertReport Example::UnpackAll() const {
  ConvertReport report;
  for (const fs::path& file : PackedFiles()) {
    std::string plain;
    try {
      // The view points into ReadWhole's temporary string, which lives until this full statement
      // ends; storing the view for later use would leave it dangling.
      plain = game::services::StringToolbox::Base64ZipDecodeString(WithoutLineEnd(ReadWhole(file)));
    } catch (const std::exception& e) {
      report.skipped.push_back(file.string() + ": " + e.what());
      continue;
    }
    // Outside the try on purpose of scope: a read or decode failure skips one file, but a failed
    // write ends the whole run by exception.
    const fs::path out = levelUnZip_ / file.filename();
    WriteWithLineEnd(out, std::move(plain));
    report.written.push_back(out);
  }
  return report;
}

fs::path Example::Pack(const std::string& name) const {
  // Only a file of the plain folder itself: a name may not lead out of it.
  const fs::path relative(name);
  // "sub/a.json" fails because its filename is only "a.json". The empty name, "." and ".." equal
  // their own filename, so they need tests of their own.
  if (name.empty() || relative.filename() != relative || name == "." || name == "..")
    throw std::runtime_error("\"" + name + "\" is not a file name of " + level_.string());
  const std::string packed =
      game::services::StringToolbox::Base64ZipEncodeString(ReadWhole(level_ / relative));
  const fs::path out = levelZip_ / relative;
  WriteWithLineEnd(out, packed);
  return out;
}

}  // namespace Assets::SimpleZip

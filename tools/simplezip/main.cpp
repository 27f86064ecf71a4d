// simplezip LEVEL_DIR LEVELZIP_DIR LEVELUNZIP_DIR [--pack NAME ...]
//
// The level-file converter of the developer's machine. Without --pack it unpacks every file of
// LEVELZIP_DIR (but the ".meta" ones) into LEVELUNZIP_DIR; with --pack it packs the named files of
// LEVEL_DIR into LEVELZIP_DIR. Each output replaces its file whole. A file that does not decode is
// named on the error output and skipped; the exit status is then 1.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "simplezip/SimpleZip.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool pack = args.size() > 3 && args[3] == "--pack";
  if (args.size() < 3 || (args.size() > 3 && !pack) || (pack && args.size() == 4)) {
    std::fprintf(stderr, "usage: simplezip LEVEL_DIR LEVELZIP_DIR LEVELUNZIP_DIR [--pack NAME ...]\n");
    return 2;
  }
  try {
    const Assets::SimpleZip::Example tool(args[0], args[1], args[2]);
    if (pack) {
      for (std::size_t i = 4; i < args.size(); ++i) std::printf("%s\n", tool.Pack(args[i]).string().c_str());
      return 0;
    }
    const Assets::SimpleZip::ConvertReport report = tool.UnpackAll();
    for (const auto& file : report.written) std::printf("%s\n", file.string().c_str());
    for (const auto& skipped : report.skipped)
      std::fprintf(stderr, "simplezip: skipped %s\n", skipped.c_str());
    return report.skipped.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "simplezip: %s\n", e.what());
    return 1;
  }
}

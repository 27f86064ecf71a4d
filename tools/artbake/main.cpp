// Rasterises the art folder's SVG pictures into atlas pages and their index, for the engine's art
// library:
//   artbake <source folder> <out folder>   writes page_<n>.png, atlas.json and art.stamp into the out folder
//   artbake --check <source folder>         checks every picture and alias file and writes nothing
// Exits 1 when a picture or alias file is at fault (each fault is listed, naming its file) and 2 for bad
// arguments.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "artbake/ArtBake.h"

int main(int argc, char** argv) {
  artbake::BakeOptions options;
  std::vector<std::string> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      options.checkOnly = true;
    } else if (arg.starts_with("--")) {
      std::fprintf(stderr, "artbake: unknown option %s\n", arg.c_str());
      return 2;
    } else {
      folders.push_back(arg);
    }
  }
  if (folders.size() != (options.checkOnly ? 1u : 2u) && !(options.checkOnly && folders.size() == 2)) {
    std::fprintf(stderr,
                 "usage: artbake <source folder> <out folder>\n       artbake --check <source folder>\n");
    return 2;
  }
  options.source = folders[0];
  if (folders.size() == 2) options.out = folders[1];
  try {
    const artbake::BakeReport report = artbake::Bake(options);
    for (const std::string& error : report.errors) std::fprintf(stderr, "artbake: %s\n", error.c_str());
    std::printf("%s\n", report.Summary().c_str());
    return report.errors.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artbake: %s\n", e.what());
    return 1;
  }
}

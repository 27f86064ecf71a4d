// Draws the built art onto contact sheets for review:
//   artsheet <assets folder> <out folder>
// writes pictures_<n>.png (every picture, by name) and figures_<List>.png (every skeleton kind's
// animations at four key frames) into the out folder and lists the files. Exits 1 when the art can't be
// read or something could not be drawn, 2 for bad arguments.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "artsheet/ContactSheet.h"
#include "engine/io/Resources.h"
#include "engine/render/ArtLibrary.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 3) {
    std::fprintf(stderr, "usage: artsheet <assets folder> <out folder>\n");
    return 2;
  }
  const fs::path assets = argv[1];
  const fs::path out = argv[2];
  try {
    if (!engine::ArtLibrary::LoadFolder((assets / "art").string()) || !engine::ArtLibrary::LoadAllPages()) {
      std::fprintf(stderr, "artsheet: %s has no readable art (art/atlas.json and its pages)\n",
                   assets.c_str());
      return 1;
    }
    fs::create_directories(out);
    engine::Resources::SetRoot(assets);
    artsheet::SheetReport all = artsheet::DrawPictureSheets(out);
    for (const char* list : {"Skeletons/MainHeroes", "Skeletons/Allies", "Skeletons/Enemies"}) {
      artsheet::SheetReport sheet = artsheet::DrawFigureSheet(list, out);
      all.written.insert(all.written.end(), sheet.written.begin(), sheet.written.end());
      all.errors.insert(all.errors.end(), sheet.errors.begin(), sheet.errors.end());
    }
    for (const fs::path& file : all.written) std::printf("%s\n", file.c_str());
    for (const std::string& error : all.errors) std::fprintf(stderr, "artsheet: %s\n", error.c_str());
    return all.errors.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artsheet: %s\n", e.what());
    return 1;
  }
}

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artsheet {

/// What a run wrote, and what it could not draw (each naming the picture, kind or file).
struct SheetReport {
  std::vector<std::filesystem::path> written;
  std::vector<std::string> errors;
};

/// Draws every picture of the loaded `engine::ArtLibrary`, by name, in a grid with its name under it,
/// onto sheets `pictures_<n>.png` (2048 wide) in `out` (made when missing); a nine-slice frame is shown
/// stretched to a wide and a tall box.
SheetReport DrawPictureSheets(const std::filesystem::path& out);

/// Draws the skeleton list resource `list` ("Skeletons/Enemies", read from `engine::Resources`' root),
/// one block per kind with its name: for each of its animations four key frames (at 0, 25, 50 and 75 %
/// of its length) posed by `engine::FigureArt`, and the animation's name under them. The sheet is
/// `figures_<List>.png` in `out` (a long list goes on over `figures_<List>_2.png`, ...).
SheetReport DrawFigureSheet(const std::string& list, const std::filesystem::path& out);

}  // namespace artsheet

#pragma once

#include <vector>

namespace artbake {

/// Where one picture landed: its page and the top-left corner of its pixels there.
struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

/// One page's size as packed: a page is cut to the width and height its pictures use.
struct PageSize {
  int width = 0;
  int height = 0;
};

struct PackResult {
  std::vector<Placement> placements;  // in the order of the sizes given
  std::vector<PageSize> pages;
};

/// Packs pictures of the given sizes (width, height) onto pages of at most `pageSide` x `pageSide`, in
/// shelves, tallest first, each picture with `padding` pixels free on every side (the caller extrudes
/// the picture's edge into them so filtering does not bleed a neighbour in). A picture that does not fit
/// on a page with its padding gets a page of its own, exactly its size. The same sizes always give the
/// same placements.
PackResult PackShelves(const std::vector<std::pair<int, int>>& sizes, int pageSide, int padding);
/// As above, with each picture in a group (`groups`, one per size): a group's pictures share pages only
/// with each other, lower groups first, so a screen that draws from few groups decodes few pages.
PackResult PackShelves(const std::vector<std::pair<int, int>>& sizes, const std::vector<int>& groups,
                       int pageSide, int padding);

}  // namespace artbake

#include "artbake/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace artbake {

namespace {

struct Shelf {
  int page = 0;
  int y = 0;       // top of the shelf's cells
  int height = 0;  // its tallest cell
  int used = 0;    // width taken so far
};

}  // namespace

PackResult PackShelves(const std::vector<std::pair<int, int>>& sizes, int pageSide, int padding) {
  return PackShelves(sizes, std::vector<int>(sizes.size(), 0), pageSide, padding);
}

PackResult PackShelves(const std::vector<std::pair<int, int>>& sizes, const std::vector<int>& groups,
                       int pageSide, int padding) {
  PackResult result;
  result.placements.resize(sizes.size());
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Group by group; in a group tallest first, then widest, then in the order given: shelves fill with
  // cells of like height.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (groups[a] != groups[b]) return groups[a] < groups[b];
    if (sizes[a].second != sizes[b].second) return sizes[a].second > sizes[b].second;
    return sizes[a].first > sizes[b].first;
  });

  std::vector<Shelf> shelves;
  std::vector<int> pageBottom;  // of the shared pages' last shelf; -1 for a page of its own
  auto grow = [&](int page, int right, int bottom) {
    result.pages[static_cast<size_t>(page)].width =
        std::max(result.pages[static_cast<size_t>(page)].width, right);
    result.pages[static_cast<size_t>(page)].height =
        std::max(result.pages[static_cast<size_t>(page)].height, bottom);
  };

  int group = order.empty() ? 0 : groups[order.front()];
  for (size_t index : order) {
    if (groups[index] != group) {
      // A new group opens pages of its own: the earlier groups' pages and shelves take nothing more.
      group = groups[index];
      shelves.clear();
      for (int& bottom : pageBottom) bottom = -1;
    }
    const auto [w, h] = sizes[index];
    const int cellW = w + 2 * padding;
    const int cellH = h + 2 * padding;
    Placement& placement = result.placements[index];
    if (cellW > pageSide || cellH > pageSide) {
      placement = {static_cast<int>(result.pages.size()), 0, 0};
      result.pages.push_back({w, h});
      pageBottom.push_back(-1);
      continue;
    }
    // Cells come tallest first, so every open shelf is tall enough: the first with room takes it.
    auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](const Shelf& s) {
      return s.used + cellW <= pageSide && cellH <= s.height;
    });
    if (shelf == shelves.end()) {
      int page = -1;
      for (size_t p = 0; p < pageBottom.size(); ++p) {
        if (pageBottom[p] >= 0 && pageBottom[p] + cellH <= pageSide) {
          page = static_cast<int>(p);
          break;
        }
      }
      if (page < 0) {
        page = static_cast<int>(result.pages.size());
        result.pages.push_back({0, 0});
        pageBottom.push_back(0);
      }
      shelves.push_back({page, pageBottom[static_cast<size_t>(page)], cellH, 0});
      pageBottom[static_cast<size_t>(page)] += cellH;
      shelf = shelves.end() - 1;
    }
    placement = {shelf->page, shelf->used + padding, shelf->y + padding};
    shelf->used += cellW;
    grow(shelf->page, shelf->used, shelf->y + cellH);
  }
  return result;
}

}  // namespace artbake

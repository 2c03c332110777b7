#pragma once

#include <vector>

#include "shell/zelvane.h"

namespace zv {

// What the dorg could fetch from other scenes, newest first. Nothing where he cannot dig.
std::vector<ItemId> fetchableItems(const WorldState& state);

// The dorg offers those items one at a time. The panel only takes the order; the walk scene does the digging.
class fetchtalk : public Node {
 public:
  // Edges excluded.
  static constexpr Rect previousArea{256, 400, 392, 472};
  static constexpr Rect nextArea{568, 400, 704, 472};
  static constexpr Rect cancelArea{344, 224, 424, 304};
  static constexpr Rect confirmArea{536, 224, 616, 304};

  // `closed` learns whether a fetch was ordered, and may destroy the panel.
  using Closed = std::function<void(bool ordered)>;
  fetchtalk(zelvane& world, Closed closed);

 private:
  void screenclick(Point point);
  void browse(int step);
  void close(bool ordered);

  zelvane& world_;
  Closed closed_;
  const std::vector<ItemId> talkstore;
  int talkindex = 0;
  Clip Leftballoon;
  Subscription press_;
};

}  // namespace zv

/*
 * Draws symbols from the library into a picture that an Easel saves to request.output, either as a
 * captioned sheet of frames or as one stacked scene. For the sheet, framesToShow picks the frame
 * numbers and Layout turns them into cells with a box and a matrix; nothing is drawn until all
 * cells are placed, because the easel needs the final size. The scene skips the layout and maps
 * each pick straight from its own position. Both draw their picks through drawFrame, and frame
 * numbers count from 1 throughout.
 */
#include "look/views.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/art/text.h"
#include "look/easel.h"

namespace zv {
namespace {

constexpr double pageWidth = 1960;
constexpr double gap = 8;
constexpr double labelHeight = 18;
constexpr double letterWidth = 6.6;

// The number must lie between 1 and the symbol's frame count, as it is not checked here. A field
// is drawn on both its first and its last frame.
void drawFrame(Easel& easel, const Symbol& symbol, int number, const Matrix& map, bool masks) {
  const Frame& frame = symbol.frames[number - 1];
  easel.draw(frame, map);
  if (masks) easel.drawMask(frame, map);
  for (const FieldSlot& field : symbol.fields) {
    if (field.firstFrame <= number && number <= field.lastFrame) easel.drawField(field, map);
  }
}

// Those asked for, or else an even choice of the frames that differ from the one before.
std::vector<int> framesToShow(const Symbol& symbol, const Pick& pick, int most) {
  // With a last frame given, each step of the range is kept, blank or repeated, and most is
  // ignored. The step must be positive for the loop to end.
  std::vector<int> numbers;
  const int count = static_cast<int>(symbol.frames.size());
  for (int number = pick.first; number <= std::min(pick.last.value_or(count), count); number += pick.step) {
    const Frame* frame = &symbol.frames[number - 1];
    // Compared with the frame just before it in the symbol, even when the step skips that one.
    const bool repeats =
        number > 1 && frame->picture == frame[-1].picture && frame->bounds == frame[-1].bounds;
    if (pick.last || (frame->picture && !repeats)) numbers.push_back(number);
  }
  if (pick.last || std::ssize(numbers) <= most) return numbers;
  std::vector<int> chosen;
  // Spreads the choice from the first number on: 30 numbers with most at 12 give indexes 0, 2, 5,
  // 7 and so on up to 27, so the last number may be left out.
  for (int index = 0; index < most; ++index) chosen.push_back(numbers[index * numbers.size() / most]);
  return chosen;
}

std::string caption(const Symbol& symbol, const Rect& bounds) {
  const std::size_t count = symbol.frames.size();
  return symbol.name + "  " + svgNumber(bounds.width()) + "x" + svgNumber(bounds.height()) + " at " +
         svgNumber(bounds.left) + "," + svgNumber(bounds.top) +
         (count > 1 ? "  " + std::to_string(count) + " frames" : "");
}

struct Cell {
  // Points at the symbol handed to Layout::add, which must outlive the layout.
  const Symbol* symbol;
  int frame;
  Rect box;
  Matrix map;
  std::string caption;  // on a symbol's first cell
};

// Fills the page like a text, from left to right and then downwards.
class Layout {
 public:
  void add(const Symbol& symbol, const std::vector<int>& frames, std::optional<double> chosenZoom) {
    Rect bounds;
    for (const int frame : frames) bounds = bounds.united(symbol.frames[frame - 1].bounds);
    for (const FieldSlot& field : symbol.fields) bounds = bounds.united(field.box);
    // Takes in a small square round the origin, so that the origin mark falls inside the box even
    // when the artwork lies far from it.
    const Rect shown = bounds.united({-1, -1, 1, 1});
    const double zoom = chosenZoom.value_or(std::max(shown.width(), shown.height()) > 320 ? 1 : 2);
    const Point size = Point{shown.width(), shown.height()} * zoom + Point{gap, gap};

    std::string title = caption(symbol, bounds);
    const double titleWidth = letterWidth * title.size();
    // Starts a new row if the title or the whole run of frames does not fit in this one. A run
    // wider than the page is then broken frame by frame below.
    makeRoom(std::max(titleWidth, (size.x + gap) * frames.size()));
    const double titleEnd = pen_.x + titleWidth;
    size_.x = std::max(size_.x, titleEnd);
    const double firstRow = pen_.y;
    for (const int frame : frames) {
      makeRoom(size.x);
      const Rect box = Rect{0, 0, size.x, size.y}.moved(pen_ + Point{0, labelHeight});
      // Where the symbol's own origin lands on the page: with shown.left at -10 and a zoom of 2,
      // it is 4 + 20 = 24 to the right of the box's left edge.
      const Point origin = box.topLeft() + Point{gap / 2, gap / 2} - shown.topLeft() * zoom;
      cells_.push_back(
          {&symbol, frame, box, Matrix::placing(origin, zoom, zoom, 0), std::exchange(title, "")});
      pen_.x = box.right + gap;
      size_ = {std::max(size_.x, pen_.x), std::max(size_.y, box.bottom + labelHeight + gap / 2)};
    }
    // Keeps the next symbol clear of a title longer than its cells. Once the frames have wrapped,
    // the title stands on an earlier row and no longer matters.
    pen_.x = std::max(pen_.x, pen_.y == firstRow ? titleEnd : 0) + gap;
  }

  const std::vector<Cell>& cells() const { return cells_; }
  Point size() const { return size_; }

 private:
  void makeRoom(double width) {
    // At the start of a row nothing moves, so something too wide for the page does not leave an
    // empty row behind.
    if (pen_.x > gap && pen_.x + width > pageWidth) pen_ = {gap, size_.y};
  }

  std::vector<Cell> cells_;
  Point pen_{gap, 0};
  Point size_{gap, gap};
};

}  // namespace

void saveContactSheet(const Library& library, const Request& request) {
  Layout layout;
  for (const Pick& pick : request.picks) {
    const Symbol& symbol = library.symbol({pick.name});
    layout.add(symbol, framesToShow(symbol, pick, request.most), request.zoom);
  }
  Easel easel(library, layout.size(), Colour::hex(0x33303d));
  for (const auto& [symbol, frame, box, map, title] : layout.cells()) {
    easel.fill(box, request.background);
    drawFrame(easel, *symbol, frame, map, request.masks);
    easel.markOrigin(map(Point{}));
    easel.label({box.left, box.top - labelHeight}, title);
    if (symbol->frames.size() > 1) easel.label({box.left, box.bottom - 2}, std::to_string(frame));
  }
  easel.save(request.output);
}

void saveComposition(const Library& library, const Request& request) {
  const Rect view = request.view.value_or(playArea);
  const double zoom = request.zoom.value_or(request.view ? 2 : 1.5);
  Easel easel(library, Point{view.width(), view.height()} * zoom, request.background);
  const auto mapOf = [&](const Pick& pick) {
    // Only one axis keeps the sign of the scale, so that a negative one mirrors: -0.5 at a zoom of
    // 2 gives -1 and 1.
    return Matrix::placing((pick.at - view.topLeft()) * zoom, pick.scale * zoom, std::abs(pick.scale) * zoom,
                           0);
  };
  const auto frameOf = [](const Symbol& symbol, const Pick& pick) {
    // A first frame past the end falls back to the last one; the pick's last and step play no part
    // here.
    return std::min(pick.first, static_cast<int>(symbol.frames.size()));
  };
  for (const Pick& pick : request.picks) {
    const Symbol& symbol = library.symbol({pick.name});
    drawFrame(easel, symbol, frameOf(symbol, pick), mapOf(pick), request.masks);
  }
  for (const Pick& pick : request.walls) {
    const Symbol& symbol = library.symbol({pick.name});
    // Walls show their mask alone, whether or not request.masks is set.
    easel.drawMask(symbol.frames[frameOf(symbol, pick) - 1], mapOf(pick));
  }
  easel.save(request.output);
}

}  // namespace zv

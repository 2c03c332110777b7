#include "lands/partopia/dumpster_game.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

using enum DumpsterGame::Kind;

struct Row {
  ArtName art;
  DumpsterGame::Kind kind;
  const char* style;
};

// The four families ("b" rocker, "sc" red carpet, "l" blue lagoon, "p" pink party), twelve pieces of junk,
// and the odd ones out. A symbol that comes twice lies in the heap twice.
constexpr Row pieceTable[DumpsterGame::pieceCount] = {
    {"bsshirt"_art, Shirt, "b"},
    {"bspants"_art, Pants, "b"},
    {"bslshoe"_art, LeftShoe, "b"},
    {"bsrshoe"_art, RightShoe, "b"},
    {"scshirt"_art, Shirt, "sc"},
    {"scpants"_art, Pants, "sc"},
    {"sclshoe"_art, LeftShoe, "sc"},
    {"scrshoe"_art, RightShoe, "sc"},
    {"lshirt"_art, Shirt, "l"},
    {"lpants"_art, Pants, "l"},
    {"llshoe"_art, LeftShoe, "l"},
    {"lrshoe"_art, RightShoe, "l"},
    {"pshirt"_art, Shirt, "p"},
    {"ppants"_art, Pants, "p"},
    {"plshoe"_art, LeftShoe, "p"},
    {"prshoe"_art, RightShoe, "p"},
    {"fishbone"_art, Junk, "j"},
    {"newspaper"_art, Junk, "j"},
    {"bottle"_art, Junk, "j"},
    {"fishbone"_art, Junk, "j"},
    {"newspaper"_art, Junk, "j"},
    {"bottle"_art, Junk, "j"},
    {"bpeel"_art, Junk, "j"},
    {"mug"_art, Junk, "j"},
    {"bone"_art, Junk, "j"},
    {"bag"_art, Junk, "j"},
    {"bag"_art, Junk, "j"},
    {"bag"_art, Junk, "j"},
    {"badshirt1"_art, Shirt, "ch"},
    {"badshirt2"_art, Shirt, "hs"},
    {"badshirt3"_art, Shirt, "pss"},
    {"badpants1"_art, Pants, "tj"},
    {"badpants2"_art, Pants, "uw"},
    {"badpants3"_art, Pants, "snp"},
    {"badlshoe1"_art, LeftShoe, "ch"},
    {"badrshoe1"_art, RightShoe, "ch"},
};

// The one style that a whole-family request wants, by request; the mixed request has none.
constexpr const char* familyOf[DumpsterGame::requestCount] = {"b", "sc", "p", nullptr, "l"};

// Where the heap lies: a piece's top left stays inside, and so does all of it.
constexpr double heapLeft = 120, heapRight = 776, heapTop = 144, heapBottom = 626;
// Where a piece thrown off the dress form lands.
constexpr double throwWidth = 512, throwHeight = 368;

constexpr int pickedFrame = 2;
constexpr Point pagePlace{4, 140};

}  // namespace

bool DumpsterGame::rightOutfit(int request, const Outfit& worn) {
  if (request != mixedRequest)
    return std::ranges::all_of(worn, [&](const std::string& style) { return style == familyOf[request]; });
  for (std::size_t first = 0; first < worn.size(); ++first) {
    for (std::size_t second = first + 1; second < worn.size(); ++second) {
      if (worn[first] == worn[second]) return false;
    }
  }
  return true;
}

// The colours of the kick-out's garments: "b" black, "r" red, "bl" blue, "p" pink, "w" white.
std::string DumpsterGame::colourOf(Kind kind, const std::string& style) {
  if (style == "b") return kind == Pants ? "bl" : "b";
  if (style == "ch" || style == "tj") return "b";
  if (style == "sc" || style == "snp") return "r";
  if (style == "l" || style == "uw") return "bl";
  if (style == "p") return "p";
  return "w";  // the shirts "hs" and "pss"
}

DumpsterGame::DumpsterGame(zelvane& owner, Point entryPoint, int cubeFrames)
    : Scene(owner, entryPoint), cubeFrames_(cubeFrames) {
  shuffle();
}

// Drawn without putting back, so that every order of the 36 is as likely.
void DumpsterGame::shuffle() {
  std::vector<const Row*> left;
  for (const Row& row : pieceTable) left.push_back(&row);
  while (!left.empty()) {
    const auto index = static_cast<std::ptrdiff_t>(random.below(static_cast<int>(left.size())));
    const Row& row = *left[index];
    left.erase(left.begin() + index);
    clothesin.push_back({std::make_unique<Clip>(display, row.art), row.kind, row.style});
  }
}

void DumpsterGame::setUpPile(int request) {
  add(Pointdood);
  add(Dumpgamebg);
  show("dumppage"_art, pagePlace).gotoAndStop(request + 1);
  add(cubes);
  add(heap);
  for (Piece& piece : clothesin) {
    piece.clip->gotoAndStop(1);
    heap.add(*piece.clip);
    scatter(piece);
  }
}

void DumpsterGame::scatter(Piece& piece) {
  const double width = piece.clip->width(), height = piece.clip->height();
  const double x = heapLeft + random.uniform() * (heapRight - heapLeft - width);
  piece.clip->moveTo({x, heapTop + random.uniform() * (heapBottom - heapTop - height)});
}

bool DumpsterGame::dressed() const {
  return std::ranges::all_of(filled, [](bool on) { return on; });
}

bool DumpsterGame::meltStep() {
  if (++meltcount < cubeFrames_) return false;
  meltcount = 0;
  auto& cube =
      cubestore.emplace_back(std::make_unique<Clip>(display, "meltcube"_art, Point{meltcubex, firstCube.y}));
  cubes.add(*cube);
  play("dumptimer"_sound);
  meltcubex += cubeStep;
  return meltcubex >= firstCube.x + cubeCount * cubeStep;
}

// The topmost piece under the thumb comes up, and off its spot if it was worn.
void DumpsterGame::onPress(Point point) {
  if (!handsFree()) return;
  Pointdood.moveTo(point);
  for (auto piece = clothesin.rbegin(); piece != clothesin.rend(); ++piece) {
    Clip& clip = *piece->clip;
    if (!clip.boxMeets(Pointdood) || !touching(clip, Pointdood)) continue;
    if (piece->kind != Junk && clip.position() == wearSpots[spotOf(piece->kind)])
      filled[spotOf(piece->kind)] = false;
    clip.gotoAndStop(pickedFrame);
    play("dumpopen"_sound);
    grab_ = Point{std::trunc(point.x - clip.x), std::trunc(point.y - clip.y)};
    heap.add(clip);
    std::rotate(piece.base() - 1, piece.base(), clothesin.end());
    return;
  }
}

void DumpsterGame::onMove(Point point) {
  if (grab_ && handsFree()) clothesin.back().clip->moveTo(point - *grab_);
}

void DumpsterGame::onRelease(Point) {
  if (!handsFree() || !std::exchange(grab_, std::nullopt)) return;
  Piece& held = clothesin.back();
  if (held.clip->x < dressingEdge) return;
  if (held.kind == Junk) {
    throwBack(held, false);
    play("junkdrop"_sound);
    return;
  }
  wear(held);
}

// Onto its own spot, wherever on the form it was let go; what was worn there goes back on the heap.
void DumpsterGame::wear(Piece& piece) {
  const int spot = spotOf(piece.kind);
  filled[spot] = true;
  play("clothesdrop"_sound);
  piece.clip->moveTo(wearSpots[spot]);
  wearing[spot] = piece.style;
  for (Piece& other : clothesin) {
    if (&other != &piece && other.kind == piece.kind && other.clip->x >= dressingEdge) throwBack(other, true);
  }
}

void DumpsterGame::throwBack(Piece& piece, bool keepHeight) {
  piece.clip->x = heapLeft + random.uniform() * throwWidth;
  if (!keepHeight) piece.clip->y = heapTop + random.uniform() * throwHeight;
}

}  // namespace zv

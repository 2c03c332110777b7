#include "lands/partopia/dumpster_player.h"

#include <cmath>
#include <deque>
#include <numbers>
#include <random>

#include "lands/partopia/dumpster_game.h"

namespace zv {
namespace {

using Kind = DumpsterGame::Kind;

constexpr int storyRequests = 128, replayRequests = 456;
constexpr int wrongBalloon = 133, rightBalloon = 134, meltedBalloon = 137;
constexpr double swipe = 40;    // points a frame that a thumb drags
constexpr double gridStep = 6;  // between the points of a piece that he considers pressing
constexpr double comfort = 10;  // how far around the pressed point the piece should also show
constexpr int mostFrames = 2000;

struct Seen {
  const Clip* clip;
  Point at;
  Kind kind;
  std::string style;
};
using Sight = std::vector<Seen>;  // the heap as it was drawn, bottom to top

Sight look(const Player& player) {
  Sight sight;
  const auto* game = dynamic_cast<const DumpsterGame*>(&player.scene());
  if (!game) return sight;
  for (const auto& piece : game->pile())
    sight.push_back({piece.clip.get(), piece.clip->position(), piece.kind, piece.style});
  return sight;
}

// Whether a point lay on the piece where it was seen.
bool covered(const Seen& piece, Point point) {
  return piece.clip->covers(point + (piece.clip->position() - piece.at));
}

const Seen* topmost(const Sight& sight, Point point) {
  // The piece that shows there, if any.
  for (auto piece = sight.rbegin(); piece != sight.rend(); ++piece) {
    if (covered(*piece, point)) return &*piece;
  }
  return nullptr;
}

Point spotOf(Kind kind) { return DumpsterGame::wearSpots[static_cast<std::size_t>(kind)]; }
bool worn(const Seen& piece) { return piece.kind != Kind::Junk && piece.at == spotOf(piece.kind); }

const Seen* wornOn(const Sight& sight, Kind kind) {
  for (const Seen& piece : sight) {
    if (piece.kind == kind && worn(piece)) return &piece;
  }
  return nullptr;
}

bool over(const Player& player) {
  const int said = player.balloon();
  if (said == wrongBalloon || said == rightBalloon || said == meltedBalloon) return true;
  if (player.world().scene != SceneId::Dumpgame && player.world().scene != SceneId::MDumpgame) return true;
  for (const std::string& text : player.texts()) {
    if (text == "nice clothes!" || text == "wrong clothes!" || text == "too slow!") return true;
  }
  return false;
}

class Digging {
 public:
  Digging(Player& player, const Digger& digger, int request, bool wrongly)
      : player_(player), digger_(digger), request_(request), wrongly_(wrongly), dice_(digger.seed) {
    sights_.push_back(look(player_));
  }

  void play() {
    while (!over(player_) && frames_ < mostFrames) step();
  }

  // Digs `piece` out and drags it until its top left is at `to`. False if it was never grabbed.
  bool bring(const Clip& piece, Point to) {
    for (int tries = 0; tries < 40 && frames_ < mostFrames; ++tries) {
      const Seen* found = find(piece);
      if (!found) return false;
      const Seen before = *found;
      if (before.at == to) return true;
      if (const auto grab = grabPoint(before)) {
        // A press at the edge of what shows may lift the piece above instead, which clears the way.
        drag(before, *grab, to);
        if (piece.position() != before.at) return true;
      } else {
        uncover(before);
      }
    }
    return false;
  }

 private:
  const Sight& seen() const { return sights_.front(); }

  void frames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) {
      player_.frames();
      ++frames_;
      sights_.push_back(look(player_));
      while (static_cast<int>(sights_.size()) > digger_.lag + 1) sights_.pop_front();
    }
  }

  Point slip() {
    std::uniform_real_distribution<double> unit(0, 1);
    const double angle = unit(dice_) * 2 * std::numbers::pi;
    const double off = digger_.aimError * std::sqrt(unit(dice_));
    return {off * std::cos(angle), off * std::sin(angle)};
  }

  const Seen* find(const Clip& clip) const {
    for (const Seen& piece : seen()) {
      if (piece.clip == &clip) return &piece;
    }
    return nullptr;
  }

  // What may go on that spot, as he reads the page.
  bool fits(Kind kind, const std::string& style) const {
    const bool mixed = request_ == DumpsterGame::mixedRequest;
    if (!mixed) {
      const std::string family = familyOf(request_);
      if (!wrongly_) return style == family;
      return kind != Kind::Shirt || style != family;  // an odd shirt spoils the look
    }
    for (const Kind other : {Kind::Shirt, Kind::Pants, Kind::LeftShoe, Kind::RightShoe}) {
      if (other == kind) continue;
      const Seen* there = wornOn(seen(), other);
      if (!there) continue;
      // Wrongly, the right shoe matches the left one; else nothing may match.
      if (wrongly_ && kind == Kind::RightShoe && other == Kind::LeftShoe) return there->style == style;
      if (there->style == style) return false;
    }
    // Wrongly, both shoes come from one look: the right one waits for the left.
    return !(wrongly_ && kind == Kind::RightShoe && !wornOn(seen(), Kind::LeftShoe));
  }

  static std::string familyOf(int request) {
    constexpr const char* families[] = {"b", "sc", "p", "", "l"};
    return families[request];
  }

  bool on(const Seen& piece, Point point) const {
    const Seen* top = topmost(seen(), point);
    return top && top->clip == piece.clip;
  }

  // A point that shows the piece, with as much of it around as may be: where a slip still lands on it.
  std::optional<Point> grabPoint(const Seen& piece) const {
    const Rect box = piece.clip->bounds().moved(piece.at - piece.clip->position());
    std::optional<Point> best;
    int bestRoom = -1;
    for (double y = box.top + gridStep / 2; y < box.bottom; y += gridStep) {
      for (double x = box.left + gridStep / 2; x < box.right; x += gridStep) {
        const Point point{x, y};
        if (!on(piece, point)) continue;
        int room = 0;
        for (const Point around : {Point{comfort, 0}, Point{-comfort, 0}, Point{0, comfort},
                                   Point{0, -comfort}, Point{comfort, comfort}, Point{-comfort, -comfort},
                                   Point{comfort, -comfort}, Point{-comfort, comfort}}) {
          if (on(piece, point + around)) ++room;
        }
        if (room > bestRoom) best = point, bestRoom = room;
      }
    }
    return best;
  }

  void step() {
    const Seen* wanted = nullptr;
    std::optional<Point> grab;
    for (const Kind kind : {Kind::Shirt, Kind::Pants, Kind::LeftShoe, Kind::RightShoe}) {
      const Seen* there = wornOn(seen(), kind);
      if (there && fits(kind, there->style)) continue;
      for (const Seen& piece : seen()) {
        if (piece.kind != kind || worn(piece) || !fits(kind, piece.style)) continue;
        const auto point = grabPoint(piece);
        if (!wanted || (point && !grab)) wanted = &piece, grab = point;
      }
      break;
    }
    if (!wanted) return frames();  // dressed, or nothing that fits: waiting for the verdict
    if (grab) return drag(*wanted, *grab, spotOf(wanted->kind) + Point{8, 0});
    uncover(*wanted);
  }

  // Lifts off whatever lies on top of it: junk goes on the form, which throws it back; clothes go aside.
  void uncover(const Seen& under) {
    const Rect box = under.clip->bounds().moved(under.at - under.clip->position());
    const auto hides = [&](const Seen* piece) { return piece && piece->clip != under.clip; };
    const Seen* over = nullptr;
    for (double y = box.top; !hides(over) && y < box.bottom; y += gridStep) {
      for (double x = box.left; !hides(over) && x < box.right; x += gridStep) {
        if (covered(under, {x, y})) over = topmost(seen(), {x, y});
      }
    }
    if (!hides(over)) return frames();
    const auto grab = grabPoint(*over);
    if (!grab) return frames();
    std::uniform_real_distribution<double> anywhere(0, 1);
    const Point aside = over->kind == Kind::Junk
                            ? Point{820, over->at.y}
                            : Point{130 + 300 * anywhere(dice_), 150 + 300 * anywhere(dice_)};
    drag(*over, *grab, aside);
  }

  // Presses the piece, drags it so that its top left goes to `to`, and lets go; then looks at what came of
  // it.
  void drag(const Seen& piece, Point grab, Point to) {
    const Clip* meant = piece.clip;
    const Point off = slip();
    Point finger = grab + off;
    const Point end = to + (grab - piece.at) + off;
    // The thumb has to get there from where it let go last.
    const double reach = std::hypot(finger.x - thumb_.x, finger.y - thumb_.y);
    frames(static_cast<int>(reach / swipe));
    player_.press(finger);
    frames();
    for (int moved = 1; finger != end; ++moved) {
      const Point way = end - finger;
      const double length = std::hypot(way.x, way.y);
      finger = length <= swipe ? end : finger + way * (swipe / length);
      player_.move(finger);
      frames();
      // Once he sees that the wrong piece came up, he lets it fall where it is.
      if (moved >= digger_.lag && !seen().empty() && seen().back().clip != meant) break;
    }
    player_.release();
    thumb_ = finger;
    frames(digger_.lag + 1);
  }

  Player& player_;
  Digger digger_;
  int request_;
  bool wrongly_;
  std::mt19937_64 dice_;
  std::deque<Sight> sights_;
  Point thumb_{480, 320};
  int frames_ = 0;
};

int requestOf(int balloon) {
  return balloon >= replayRequests ? balloon - replayRequests : balloon - storyRequests;
}

}  // namespace

bool dressTheForm(Player& player, const Digger& digger, bool wrongly) {
  const int asked = player.balloon();
  EXPECT_TRUE((asked >= storyRequests && asked < storyRequests + 5) ||
              (asked >= replayRequests && asked < replayRequests + 5))
      << "no request balloon but " << asked;
  player.closeBalloon();
  Digging(player, digger, requestOf(asked), wrongly).play();
  return player.balloon() == rightBalloon || std::ranges::count(player.texts(), "nice clothes!") > 0;
}

bool dragPiece(Player& player, const Clip& piece, Point to) {
  return Digging(player, {.lag = 0, .aimError = 0}, 0, false).bring(piece, to);
}

void handOverMagazine(Player& player) {
  ASSERT_EQ(player.world().inventory, ItemId::FashionMagazine);
  EXPECT_EQ(player.talkTo("unpopperson"_art), 127);
  EXPECT_TRUE(player.world().talkedunpop);
}

// Whoever talks to him on the way is heard out, and he goes on.
void diveIntoDumpster(Player& player) {
  constexpr int mostTalks = 4;
  Stopped stopped = player.walkOnto("clubextspc"_art);
  for (int talk = 0; talk < mostTalks && stopped == Stopped::Balloon; ++talk) {
    player.listen();
    stopped = player.walkOnto("clubextspc"_art);
  }
  ASSERT_EQ(stopped, Stopped::Scene);
  ASSERT_EQ(player.world().scene, SceneId::Dumpgame);
  ASSERT_TRUE(player.until([&] { return player.balloon() != 0; }, 4));
}

void loseDumpsterGame(Player& player) {
  ASSERT_NO_FATAL_FAILURE(diveIntoDumpster(player));
  EXPECT_FALSE(dressTheForm(player, {.lag = 0, .aimError = 0}, true));
  EXPECT_EQ(player.listen(), wrongBalloon);
  ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Clubext; }, 4));
  EXPECT_FALSE(player.world().wondump);
}

void winDumpsterGame(Player& player) {
  for (std::uint64_t seed = 1; !player.world().wondump; ++seed) {
    ASSERT_LT(seed, 10U) << "the outfit is never right";
    ASSERT_NO_FATAL_FAILURE(diveIntoDumpster(player));
    dressTheForm(player, {.seed = seed});
    player.listen();
    ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Clubext; }, 4));
  }
}

void watchKickOut(Player& player) {
  ASSERT_TRUE(player.until([&] { return player.balloon() == 138; }, 4));
  player.listen();
  ASSERT_TRUE(player.until([&] { return player.balloon() == 139; }, 4));
  player.listen();
  ASSERT_TRUE(player.until([&] { return player.world().gotkicked; }, 60));
}

void takeFlashlight(Player& player) {
  ASSERT_NE(player.walkOnto("flashlight"_art), Stopped::NoWay);
  EXPECT_EQ(player.world().inventory, ItemId::Flashlight);
  if (player.infoBalloon() != 0) player.closeBalloon();
}

void handOverPass(Player& player) {
  ASSERT_EQ(player.world().inventory, ItemId::Pass);
  EXPECT_EQ(player.talkTo("buck"_art), 364);
  EXPECT_TRUE(player.world().haspass);
}

}  // namespace zv

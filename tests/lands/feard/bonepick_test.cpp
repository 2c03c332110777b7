#include <cmath>
#include <numbers>
#include <set>

#include "lands/feard/bone_picking.h"
#include "lands/feard/bonepick.h"
#include "lands/feard/bonepick_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

constexpr Point fromKing{440, 136};  // where he stood to talk to the king
constexpr Point onQuit{920, 20};     // on the quit button, clear of the balloon's close button

class BonePick : public GameTest {
 public:
  void start() { enter(SceneId::Bonepick, fromKing); }
  // The opening closed: the first piece has come in.
  void beginPicking() {
    start();
    closeBalloon();
  }
  const BonePicking& game() const { return dynamic_cast<const BonePicking&>(scene()); }
  const std::deque<BonePicking::Piece>& pieces() const { return game().pieces(); }
  bool barfing() const { return std::ranges::count(sounds(), "barf") > 0; }

  // The newest piece under the point, as a tap there would find it.
  const BonePicking::Piece* topmostAt(Point point) const {
    for (auto piece = pieces().rbegin(); piece != pieces().rend(); ++piece) {
      if (piece->clip.covers(point)) return &*piece;
    }
    return nullptr;
  }
  // Waits for rotten flesh to come in on top of the others, and taps its middle.
  void tapRottenFlesh() {
    ASSERT_TRUE(until([this] {
      const BonePicking::Piece& newest = pieces().back();
      return newest.rotten && Rect{40, 40, 860, 600}.contains(newest.clip.position());
    }));
    tap(pieces().back().clip.position());
  }
  void expectBackInTheKingsRoom() {
    ASSERT_EQ(world().scene, SceneId::Feard9);
    EXPECT_EQ(place(), fromKing);
  }
};

TEST_F(BonePick, PiecesComeFromBeyondAnEdgeTowardTheMiddleAndComeToRestOnTheTable) {
  std::set<int> sides;
  for (int feast = 0; feast < 3; ++feast) {
    beginPicking();
    std::vector<std::vector<Point>> paths;
    // The last piece comes in on the 381st playing frame, and the check is on the 477th.
    for (int frame = 1; frame <= 460; frame += 1, frames()) {
      for (std::size_t index = 0; index < pieces().size(); ++index) {
        if (index == paths.size()) paths.emplace_back();
        paths[index].push_back(pieces()[index].clip.position());
      }
    }
    ASSERT_EQ(paths.size(), 20);
    for (std::size_t index = 0; index < paths.size(); ++index) {
      const std::vector<Point>& path = paths[index];
      // Its first step is its whole speed; the second is a twenty-fifth less, or nothing on an axis of a
      // point a frame or less.
      const Point speed = (path[1] - path[0]) * (1 / 0.96);
      const Point from = path[0] - speed;
      const bool beyondSide =
          (std::abs(from.x - 1160) < 1.5 || std::abs(from.x + 200) < 1.5) && from.y > -1.5 && from.y < 601.5;
      const bool beyondEnd =
          (std::abs(from.y + 200) < 1.5 || std::abs(from.y - 860) < 1.5) && from.x > -1.5 && from.x < 889.5;
      EXPECT_TRUE(beyondSide || beyondEnd) << index << " came from " << from;
      sides.insert(from.x > 1000 ? 0 : from.x < -100 ? 1 : from.y < -100 ? 2 : 3);
      EXPECT_NEAR(std::hypot(speed.x, speed.y), 20, 1.1);
      const Point towardMiddle = BonePicking::middle - from;
      const double off = std::abs(std::atan2(speed.x * towardMiddle.y - speed.y * towardMiddle.x,
                                             speed.x * towardMiddle.x + speed.y * towardMiddle.y));
      EXPECT_LT(off * 180 / std::numbers::pi, 3) << index;

      int moving = 1;
      for (std::size_t step = 1; step < path.size(); ++step) moving += path[step] != path[step - 1];
      EXPECT_LE(moving, 74) << index;
      EXPECT_EQ(pieces()[index].speed, Point(0, 0)) << index;
      EXPECT_TRUE(Rect(220, 134, 742, 520).contains(path.back())) << index << " lies at " << path.back();
    }
  }
  EXPECT_EQ(sides.size(), 4);
}

// A piece lying on another takes the tap, also once it is a clean bone that gives nothing.
TEST_F(BonePick, OnlyTheNewestPieceUnderTheFingerFeelsATap) {
  for (int feast = 0; feast < 10; ++feast) {
    beginPicking();
    frames(200);  // the first seven pieces lie still
    for (double x = 240; x < 720; x += 8) {
      for (double y = 150; y < 500; y += 8) {
        const BonePicking::Piece* top = topmostAt({x, y});
        if (!top || top->rotten || top->speed != Point(0, 0)) continue;
        // Well inside the top piece, which lies on a fresh one, and clear of every other newer piece.
        std::vector<const BonePicking::Piece*> under;
        for (const auto& piece : pieces()) {
          if (&piece != top && piece.clip.covers({x, y})) under.push_back(&piece);
        }
        if (under.size() != 1 || under[0]->rotten) continue;
        bool inside = true;
        for (const Point around : {Point{-14, -6}, Point{14, -6}, Point{-14, 6}, Point{14, 6}})
          inside = inside && topmostAt(Point{x, y} + around) == top;
        if (!inside) continue;

        for (int picked = 2; picked <= BonePicking::cleanBone; ++picked) {
          tap({x, y});
          EXPECT_EQ(top->clip.currentFrame(), picked);
          EXPECT_THAT(sounds(), Contains("meatpick"));
        }
        frames(10);
        tap({x, y});
        EXPECT_THAT(sounds(), Not(Contains("meatpick")));
        EXPECT_EQ(top->clip.currentFrame(), BonePicking::cleanBone);
        EXPECT_EQ(under[0]->clip.currentFrame(), 1);
        return;
      }
    }
  }
  FAIL() << "no piece came to rest on another";
}

TEST_F(BonePick, TwentyPiecesOneEveryTwentyFramesAndTheCheckFourSecondsAfterTheLast) {
  beginPicking();
  for (int playing = 1; playing < 477; ++playing) {
    ASSERT_EQ(pieces().size(), std::min(20, (playing + 19) / 20)) << playing;
    ASSERT_EQ(balloon(), 0) << playing;
    frames();
  }
  EXPECT_EQ(balloon(), bonepickMeatLeft);
}

// Each ending plays the end sound, whose end alone lets the balloon close; then back to the king.
struct Ending {
  const char* name;
  void (*play)(BonePick&);
  int balloon;
  bool wonmeat;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class BonePickEndings : public BonePick, public testing::WithParamInterface<Ending> {};

TEST_P(BonePickEndings, WaitForTheEndSoundThenGoBackToTheKing) {
  beginPicking();
  GetParam().play(*this);
  ASSERT_EQ(balloon(), GetParam().balloon);
  EXPECT_TRUE(barfing());
  EXPECT_EQ(world().wonmeat, GetParam().wonmeat);
  const std::size_t out = pieces().size();
  closeBalloon();
  ASSERT_EQ(balloon(), GetParam().balloon);
  ASSERT_TRUE(until([this] { return !barfing(); }, 40));
  frames(30);
  EXPECT_EQ(pieces().size(), out);  // the feast stopped
  closeBalloon();
  expectBackInTheKingsRoom();
  EXPECT_EQ(world().wonmeat, GetParam().wonmeat);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BonePickEndings,
    testing::Values(
        Ending{"RottenFlesh", [](BonePick& test) { test.tapRottenFlesh(); }, bonepickRottenTip, false},
        Ending{"MeatLeft",
               [](BonePick& test) { ASSERT_TRUE(test.until([&] { return test.balloon() != 0; }, 480)); },
               bonepickMeatLeft, false},
        Ending{"AllClean", [](BonePick& test) { pickMeat(test); }, bonepickWon, true}),
    [](const testing::TestParamInfo<Ending>& ending) { return std::string(ending.param.name); });

TEST_F(BonePick, TheQuitButtonStopsTheFeastAndLeavesOnTheNextFrame) {
  beginPicking();
  frames(30);
  tap(onQuit);
  EXPECT_THAT(sounds(), Contains("closespeech"));
  EXPECT_EQ(balloon(), 0);
  expectBackInTheKingsRoom();
  EXPECT_FALSE(world().wonmeat);
}

// The rotten bite has spoilt the meal before the quit could: the king says so, with the end sound, first.
TEST_F(BonePick, RottenFleshTappedAsHeQuitsIsStillSpokenOf) {
  for (const bool quitFirst : {false, true}) {
    SCOPED_TRACE(quitFirst ? "quit, then the rotten bite" : "the rotten bite, then quit");
    beginPicking();
    ASSERT_TRUE(until([this] {
      const BonePicking::Piece& newest = pieces().back();
      return newest.rotten && Rect{40, 40, 860, 600}.contains(newest.clip.position()) && !topmostAt(onQuit);
    }));
    // Both between two frames.
    const auto press = [this](Point point) {
      Session::press(point);
      release();
    };
    if (quitFirst) press(onQuit);
    press(pieces().back().clip.position());
    if (!quitFirst) press(onQuit);
    frames();
    ASSERT_EQ(world().scene, SceneId::Bonepick);
    EXPECT_EQ(balloon(), bonepickRottenTip);
    EXPECT_TRUE(barfing());
    ASSERT_TRUE(until([this] { return !barfing(); }, 40));
    frames();
    closeBalloon();
    expectBackInTheKingsRoom();
  }
}

TEST_F(BonePick, QuitUnderTheOpeningLeavesOnceItIsClosedButItsCloseButtonIsNotAQuit) {
  start();
  tap({910, 50});  // on both
  EXPECT_EQ(world().scene, SceneId::Bonepick);
  EXPECT_EQ(pieces().size(), 1);

  start();
  tap(onQuit);
  ASSERT_EQ(balloon(), bonepickOpening);
  closeBalloon();
  expectBackInTheKingsRoom();
}

TEST_F(BonePick, APieceGlidingOverTheQuitButtonTakesThePressThere) {
  for (int feast = 0; feast < 20; ++feast) {
    beginPicking();
    for (int frame = 0; frame < 400; ++frame, frames()) {
      for (double x = 888; x < 956; x += 6) {
        for (double y = 4; y < 76; y += 6) {
          const BonePicking::Piece* top = topmostAt({x, y});
          if (!top || top->rotten || top != &pieces().back() || top->clip.currentFrame() != 1) continue;
          tap({x, y});
          EXPECT_EQ(world().scene, SceneId::Bonepick);
          EXPECT_EQ(top->clip.currentFrame(), 2);
          return;
        }
      }
    }
  }
  FAIL() << "no fresh piece came over the quit button";
}

// The replay, scene 201.

class BonePickReplay : public GameTest {
 protected:
  void begin() {
    enterReplay(*this, MinigameId::BonePicking);
    closeBalloon();
  }
  const BonePicking& game() const { return dynamic_cast<const BonePicking&>(scene()); }
};

// Round one waits 25 frames after its first piece and 17 after the others; round two has a piece more and
// waits 16 from its start. Every piece picked counts.
TEST_F(BonePickReplay, RoundsGrowAndQuickenAndEachPickScores) {
  begin();
  EXPECT_THAT(texts(), Contains("Meat chunks = 0"));
  std::vector<std::vector<int>> spawns(1);
  std::size_t before = 0;
  long fresh = 0;   // of the round that runs
  long picked = 0;  // by the rounds cleared, three taps to each fresh piece
  int frame = 0;
  pickMeat(*this, [&] {
    const auto& pieces = game().pieces();
    if (pieces.size() < before) {
      spawns.emplace_back();
      picked += 3 * fresh;
    }
    if (pieces.size() > before) spawns.back().push_back(frame);
    before = pieces.size();
    fresh = std::ranges::count_if(pieces, [](const BonePicking::Piece& piece) { return !piece.rotten; });
    ++frame;
    return spawns.size() == 3;
  });
  ASSERT_EQ(spawns.size(), 3);
  ASSERT_EQ(spawns[0].size(), 15);
  ASSERT_EQ(spawns[1].size(), 16);
  EXPECT_EQ(spawns[0][1] - spawns[0][0], 25);
  for (std::size_t piece = 2; piece < spawns[0].size(); ++piece)
    EXPECT_EQ(spawns[0][piece] - spawns[0][piece - 1], 17);
  for (std::size_t piece = 1; piece < spawns[1].size(); ++piece)
    EXPECT_EQ(spawns[1][piece] - spawns[1][piece - 1], 16);
  EXPECT_THAT(texts(), Contains("round 3"));
  EXPECT_THAT(sounds(), Contains("barf"));
  EXPECT_THAT(texts(), Contains("Meat chunks = " + std::to_string(picked)));
}

TEST_F(BonePickReplay, MeatLeftEndsTheRunUnderABalloonThatStays) {
  begin();
  pickMeat(*this, [this] { return std::ranges::count(texts(), "Meat chunks = 3") > 0; });
  ASSERT_TRUE(until([this] { return balloon() != 0; }, 1000));
  EXPECT_EQ(balloon(), bonepickMeatLeft);
  ASSERT_TRUE(reachRetryPanel(*this));
  closeBalloon();
  EXPECT_EQ(balloon(), bonepickMeatLeft);
}

TEST_F(BonePickReplay, RottenFleshEndsTheRunAndThePanelWaitsForTheEndSound) {
  begin();
  ASSERT_TRUE(until([this] {
    const BonePicking::Piece& newest = game().pieces().back();
    return newest.rotten && Rect{40, 40, 860, 600}.contains(newest.clip.position());
  }));
  tap(game().pieces().back().clip.position());
  EXPECT_THAT(texts(), Contains("rotten flesh!"));
  EXPECT_THAT(texts(), Contains("Meat chunks = 0"));
  EXPECT_EQ(balloon(), 0);
  while (std::ranges::count(sounds(), "barf") > 0) {
    EXPECT_EQ(find("tryagain"_art), nullptr);
    frames();
  }
  frames();
  EXPECT_NE(find("tryagain"_art), nullptr);
  EXPECT_THAT(texts(), Contains("Highscore = 0 meat chunks"));

  // The run is over: meat picked now would score after the score was settled.
  const Rect panelButtons{322, 300, 638, 420};
  for (const BonePicking::Piece& piece : game().pieces()) {
    if (!piece.rotten && !panelButtons.contains(piece.clip.position())) tap(piece.clip.position());
  }
  EXPECT_THAT(texts(), Contains("Highscore = 0 meat chunks"));
  EXPECT_THAT(sounds(), Not(Contains("meatpick")));
}

TEST_F(BonePickReplay, KeepsItsHighScore) {
  expectReplayProtocol(*this, MinigameId::BonePicking, [this] {
    closeBalloon();
    pickMeat(*this, [this] { return std::ranges::count(texts(), "Meat chunks = 3") > 0; });
  });
}

}  // namespace
}  // namespace zv

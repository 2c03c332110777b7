#include <cmath>
#include <set>

#include "lands/relaxia/mud_player.h"
#include "lands/relaxia/mudbath.h"
#include "support/game_test.h"

namespace zv {
namespace {

constexpr Point byTheRim{680, 384};
constexpr Point farCorner{40, 600};  // far from every spot of the chalice

class MudBath : public GameTest {
 protected:
  MudBath() { world().addQuest(QuestId::SearchMud); }

  void start() { enter(SceneId::Mudbath, byTheRim); }
  void beginRubbing() {
    start();
    closeBalloon();
    frames();
  }
  const mudbath& bath() const { return dynamic_cast<const mudbath&>(scene()); }
  bool muddy(Point point) const { return bath().mud().leftAt(point); }
  std::string gauge() const { return "Battery:" + std::to_string(bath().charge()); }
  void rubClear() { rubMud(*this, chaliceSearch); }
  // Rubs every cell of the grid over the chalice but the one at `kept`, by squares that all stay clear of it.
  void rubAllBut(Point kept) {
    const double side = 2 * MudRubbing::reach;
    const auto gridLine = [](double point) {
      return MudRubbing::cell * std::floor(point / MudRubbing::cell);
    };
    const Rect near = bath().hiddenThing().bounds();
    const double left = gridLine(near.left), top = gridLine(near.top), bottom = gridLine(near.bottom) + 8;
    const double right = gridLine(near.right) + 8;
    // A square with that top left corner; the finger goes to the cell that it is centred on.
    const auto rubSquare = [&](double x, double y) {
      tap({x + MudRubbing::reach + 1, y + MudRubbing::reach + 1});
    };
    const auto eachRow = [&](double x) {
      for (double y = top; y < bottom; y += side) rubSquare(x, std::min(y, bottom - side));
    };
    for (double x = kept.x - side; x > left - side; x -= side) eachRow(x);
    for (double x = kept.x + MudRubbing::cell; x < right; x += side) eachRow(x);
    for (double y = kept.y - side; y > top - side; y -= side) rubSquare(kept.x - 16, y);
    for (double y = kept.y + MudRubbing::cell; y < bottom; y += side) rubSquare(kept.x - 16, y);
    frames();
  }
  // Rubs one spot again and again: a finger that moves a point each frame.
  void rubInPlace(Point at, int rubs) {
    press(at);
    for (int rub = 0; rub < rubs; ++rub, frames()) move(at + Point{rub % 2 == 0 ? 1.0 : 0.0, 0});
    release();
  }
};

TEST(MudRubbingSquare, IsSixCellsRoundThePointersCellTruncatedTowardZero) {
  struct Case {
    Point pointer;
    Rect square;
  };
  const Case cases[] = {
      {{800, 100}, {776, 72, 824, 120}}, {{807, 111}, {776, 80, 824, 128}},  {{3, 5}, {-24, -24, 24, 24}},
      {{-7, 0}, {-24, -24, 24, 24}},     {{959, 639}, {928, 608, 976, 656}},
  };
  for (const Case& c : cases) EXPECT_EQ(MudRubbing::rubbedSquare(c.pointer), c.square) << c.pointer;
}

// What is left of the mud over the chalice must not come and go with its sparkles.
TEST_F(MudBath, TheChaliceKeepsOneOutlineInEveryFrame) {
  start();
  Clip chalice(platform().display, "cleanchalice"_art);
  const Frame& first = chalice.frame();
  ASSERT_TRUE(first.picture);
  for (int frame = 2; frame <= chalice.totalFrames(); ++frame) {
    chalice.gotoAndStop(frame);
    EXPECT_EQ(chalice.frame().bounds, first.bounds) << frame;
    ASSERT_TRUE(chalice.frame().picture);
    EXPECT_EQ(chalice.frame().picture->mask, first.picture->mask) << frame;
  }
}

// The tap that closes the opening rubs nothing and costs nothing; every press after it rubs once on the next
// frame, even one that does not move.
TEST_F(MudBath, EveryPressRubsOnceButNotTheOneThatClosesTheOpening) {
  start();
  EXPECT_EQ(balloon(), 386);
  press({800, 100});
  frames();
  EXPECT_EQ(balloon(), 0);
  EXPECT_EQ(gauge(), "Battery:250");
  EXPECT_TRUE(muddy({800, 100}));
  release();

  press({300, 300});
  frames();
  EXPECT_EQ(gauge(), "Battery:248");
  EXPECT_FALSE(muddy({272, 272}));
  EXPECT_FALSE(muddy({319, 319}));
  EXPECT_TRUE(muddy({271, 300}));
  EXPECT_TRUE(muddy({300, 320}));
  frames(10);
  EXPECT_EQ(gauge(), "Battery:248") << "holding still costs nothing";
  release();
}

TEST_F(MudBath, OneRubAFrameHoweverManyMoves) {
  beginRubbing();
  const int before = bath().charge();
  press({200, 300});
  for (int x = 204; x < 240; x += 4) move({static_cast<double>(x), 300});
  frames();
  EXPECT_EQ(bath().charge(), before - 2);
  release();
}

// The chalice is out when no mud is left on any of it, and the keeper sends the player back to the rim.
TEST_F(MudBath, UncoveringTheWholeChaliceWinsIt) {
  for (int visit = 0; visit < 3; ++visit) {
    beginRubbing();
    const Point spot = bath().hiddenThing().position();
    EXPECT_EQ(static_cast<int>(spot.x) % 8, 0);
    EXPECT_EQ(static_cast<int>(spot.y) % 8, 0);
    EXPECT_TRUE(mudbath::hidingPlaces.contains(spot) || spot.x == mudbath::hidingPlaces.right ||
                spot.y == mudbath::hidingPlaces.bottom)
        << spot;
    rubClear();
    ASSERT_EQ(balloon(), 387) << "at " << spot << " with " << gauge();
    EXPECT_TRUE(world().wonmud);
    EXPECT_THAT(world().completedquests, Contains(QuestId::SearchMud));
    EXPECT_THAT(world().quests, Not(Contains(QuestId::SearchMud)));
    closeBalloon();
    frames();
    ASSERT_EQ(world().scene, SceneId::Relaxia5);
    EXPECT_EQ(place(), byTheRim);
    world().wonmud = false;
  }
}

// Mud left on a cell of the grid where only the soft edge of the chalice's outline lies cannot be seen to
// hide it: the chalice is out. Mud on a cell where a part of it is drawn still hides it.
TEST_F(MudBath, MudBesideTheOutlineDoesNotHideTheChalice) {
  const struct {
    Point cell;  // from the chalice's origin
    bool found;
  } cases[] = {
      {{120, 120}, true},  // right of the cloud's base, where its outline fades out
      {{-8, 32}, true},    // left of the cup's lip
      {{56, 56}, false},   // the middle of the cup
      {{16, 136}, false},  // the cloud's base itself
  };
  for (const auto& [cell, found] : cases) {
    beginRubbing();
    rubAllBut(bath().hiddenThing().position() + cell);
    EXPECT_EQ(balloon(), found ? 387 : 0) << cell << " with " << gauge();
    EXPECT_EQ(world().wonmud, found) << cell;
    world().wonmud = false;
  }
}

// A flat battery changes nothing; the next time the bath is fresh, full and the chalice elsewhere.
TEST_F(MudBath, AFlatBatteryLosesAndTheNextVisitStartsAfresh) {
  beginRubbing();
  const Point spot = bath().hiddenThing().position();
  rubInPlace(farCorner, MudRubbing::fullCharge / MudRubbing::rubCost);
  EXPECT_EQ(gauge(), "Battery:0");
  frames();
  EXPECT_EQ(balloon(), 388);
  closeBalloon();
  frames();
  ASSERT_EQ(world().scene, SceneId::Relaxia5);
  EXPECT_FALSE(world().wonmud);

  std::set<std::pair<double, double>> spots{{spot.x, spot.y}};
  for (int visit = 0; visit < 3; ++visit) {
    start();
    EXPECT_EQ(gauge(), "Battery:250");
    EXPECT_TRUE(muddy(farCorner));
    spots.insert({bath().hiddenThing().x, bath().hiddenThing().y});
  }
  EXPECT_GT(spots.size(), 1);
}

// The rub that takes the last of the charge also takes the last of the mud: that is a win.
TEST_F(MudBath, TheRubThatEmptiesTheBatteryCanStillWin) {
  const Random dice = platform().random;
  beginRubbing();
  rubClear();
  ASSERT_EQ(balloon(), 387);
  const int rubsNeeded = (MudRubbing::fullCharge - bath().charge()) / MudRubbing::rubCost;

  // The same bath again, with all the spare charge spent first.
  world().wonmud = false;
  platform().random = dice;
  beginRubbing();
  rubInPlace(farCorner, MudRubbing::fullCharge / MudRubbing::rubCost - rubsNeeded);
  rubClear();
  ASSERT_EQ(gauge(), "Battery:0");
  EXPECT_EQ(balloon(), 387);
  EXPECT_TRUE(world().wonmud);
}

TEST_F(MudBath, QuittingGoesBackWithNothingWon) {
  beginRubbing();
  tap({920, 20});
  frames(2);
  ASSERT_EQ(world().scene, SceneId::Relaxia5);
  EXPECT_EQ(place(), byTheRim);
  EXPECT_FALSE(world().wonmud);
  EXPECT_THAT(world().quests, Contains(QuestId::SearchMud));
}

// It loops from the start, and is heard from the first frame of a stroke to its release.
TEST_F(MudBath, TheVacuumIsHeardOnlyWhileAStrokeIsUnderWay) {
  const auto loudness = [this]() -> std::optional<double> {
    for (const Playhead& channel : platform().audio.channels()) {
      if (channel.sound->name == "vac") return channel.volume;
    }
    return std::nullopt;
  };
  beginRubbing();
  EXPECT_EQ(loudness(), 0.0);
  press({300, 300});
  frames();
  EXPECT_EQ(loudness(), 1.0);
  frames(5);
  EXPECT_EQ(loudness(), 1.0) << "holding still, the vacuum still hums";
  release();
  EXPECT_EQ(loudness(), 0.0);
  tap({920, 20});
  frames(2);
  EXPECT_EQ(loudness(), std::nullopt) << "gone with the bath";
}

}  // namespace
}  // namespace zv

#include <array>
#include <cmath>

#include "lands/relaxia/chamber.h"
#include "lands/relaxia/chamber_player.h"
#include "lands/relaxia/mchamber.h"
#include "lands/relaxia/relaxia3.h"
#include "support/replay_test.h"

namespace zv {
namespace {

using Thought = ThoughtChamber::Thought;

class ThoughtChamberTest : public GameTest {
 public:
  const ThoughtChamber& game() const { return dynamic_cast<const ThoughtChamber&>(scene()); }
  // The opening balloon closed and the door shut: the first play frame has run.
  void beginPlay() {
    ASSERT_NE(balloon(), 0);
    closeBalloon();
    ASSERT_TRUE(until([this] { return game().playing(); }, 200));
  }
  void beginStory() {
    enter(SceneId::Chamber, chamber::arrivals[0]);
    beginPlay();
  }
  void beginReplay() {
    ASSERT_NO_FATAL_FAILURE(enterReplay(*this, MinigameId::Deptank));
    beginPlay();
  }
  int playFrame() const { return ThoughtChamber::sessionFrames - game().framesLeft(); }
  int onField() const {
    return static_cast<int>(
        std::ranges::count_if(game().thoughts(), [](const Thought& t) { return t.clip.visible; }));
  }
  // The play frames of a session on which thoughts came up, while the plan flicks them away as they come:
  // until the session is over.
  std::vector<int> entries() {
    std::vector<int> seen;
    std::array<bool, ThoughtChamber::thoughtCount> shown{};
    const auto* replay = dynamic_cast<const mchamber*>(&game());
    const int session = replay ? replay->session() : 0;
    const Subscription watch = platform().display.frame.subscribe([&] {
      for (int index = 0; index < ThoughtChamber::thoughtCount; ++index) {
        const bool now = game().thoughts()[index].clip.visible;
        if (now && !shown[index]) seen.push_back(playFrame());
        shown[index] = now;
      }
    });
    while (game().playing() && balloon() == 0 && (!replay || replay->session() == session)) {
      if (const auto next = WorryFlicker().next(stillWorries(*this), {})) {
        flick(*this, *next);
      } else {
        frames();
      }
    }
    return seen;
  }
  const Thought* firstOnField() const {
    for (const Thought& thought : game().thoughts()) {
      if (thought.clip.visible) return &thought;
    }
    return nullptr;
  }
  void waitForAThought() {
    ASSERT_TRUE(until([this] { return firstOnField() != nullptr; }, 100));
  }
};

// The story's gaps shrink by five down to fifteen, then to eleven; the replay's by five down to twenty, then
// by one. None comes up in a session's last 49 frames.
TEST_F(ThoughtChamberTest, ThoughtsComeUpByTheTimetable) {
  beginStory();
  std::vector<int> story = {73, 140, 202, 259, 311, 358, 400, 437, 469, 496, 518, 535, 546};
  for (int frame = 557; frame <= 667; frame += 11) story.push_back(frame);
  EXPECT_EQ(entries(), story);

  beginReplay();
  EXPECT_EQ(entries(),
            (std::vector<int>{81, 156, 226, 291, 351, 406, 456, 501, 541, 576, 606, 631, 651, 665}));
  // Each session starts five frames quicker than the last.
  const std::vector<int> second = entries();
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front(), 76);
  const std::vector<int> third = entries();
  ASSERT_FALSE(third.empty());
  EXPECT_EQ(third.front(), 71);
}

// With all nine on the field when the tenth falls due, the counter runs past its gap and none comes again.
TEST_F(ThoughtChamberTest, AFullFieldStopsTheEntriesForTheRestOfTheSession) {
  beginStory();
  ASSERT_TRUE(until([this] { return onField() == ThoughtChamber::thoughtCount; }, 600));
  EXPECT_EQ(playFrame(), 469);
  frames(40);
  const auto next = WorryFlicker().next(stillWorries(*this), {});
  ASSERT_TRUE(next);
  flick(*this, *next);
  ASSERT_TRUE(until([this] { return onField() == ThoughtChamber::thoughtCount - 1; }, 60));
  const int left = onField();
  ASSERT_TRUE(until([this] { return balloon() != 0; }, 720));
  EXPECT_EQ(onField(), left);
  EXPECT_EQ(balloon(), chamberLost);
}

// The way it went, per hundredth of a second held, as points a play frame; a press and release within one
// frame count as held for a millisecond, and a thought let go where it was taken stays.
TEST_F(ThoughtChamberTest, AThrowIsTheWayTheThoughtWentOverTheTimeItWasHeld) {
  struct Case {
    const char* name;
    int framesHeld;
    Point slide;
  };
  for (const Case& c : {Case{"brisk", 3, {120, -30}}, Case{"slow", 12, {40, 0}},
                        Case{"within a frame", 0, {5, 0}}, Case{"still", 6, {0, 0}}}) {
    SCOPED_TRACE(c.name);
    beginStory();
    ASSERT_NO_FATAL_FAILURE(waitForAThought());
    const Thought& thought = *firstOnField();
    const Point from = thought.clip.position();
    const Point grab = thought.clip.bounds().centre();
    const std::int64_t pressedAt = platform().now();
    press(grab);
    for (int frame = 0; frame < c.framesHeld; ++frame) frames();
    move(grab + c.slide);
    const std::int64_t heldFor = std::max<std::int64_t>(1, platform().now() - pressedAt);
    release();
    // Taken by a whole-point offset from its corner, it keeps that offset under the finger.
    const Point offset = grab - from;
    const Point moved = grab + c.slide - Point{std::trunc(offset.x), std::trunc(offset.y)} - from;
    EXPECT_EQ(thought.clip.position(), from + moved);
    const Point speed = moved * (1 / (static_cast<double>(heldFor) * 0.01));
    EXPECT_NEAR(thought.speed.x, speed.x, 1e-9);
    EXPECT_NEAR(thought.speed.y, speed.y, 1e-9);
    EXPECT_TRUE(std::isfinite(thought.speed.x) && std::isfinite(thought.speed.y));
    frames();
    EXPECT_EQ(thought.clip.position(), from + moved + speed);
  }
}

// The story takes hold of a thought only on its drawn pixels, the replay anywhere in its box. Just off the
// top left corner of a round thought, the finger's probe meets its box but none of its pixels.
TEST_F(ThoughtChamberTest, TheStoryTakesAThoughtByItsOutlineTheReplayByItsBox) {
  for (const bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "replay" : "story");
    replay ? beginReplay() : beginStory();
    const Point offCorner{-6, -10};
    const Thought* round = nullptr;
    ASSERT_TRUE(until(
        [&] {
          for (const Thought& thought : game().thoughts()) {
            const Rect box = thought.clip.bounds();
            const std::string_view name = thought.clip.symbol().name;
            const bool isRound = name == "skull" || name == "crybaby" || name == "clock" || name == "coinbig";
            const bool alone = std::ranges::none_of(game().thoughts(), [&](const Thought& other) {
              return &other != &thought && other.clip.visible &&
                     other.clip.bounds().overlaps(box.moved({-30, -30}));
            });
            if (thought.clip.visible && isRound && alone && box.left > 20 && box.top > 20) round = &thought;
          }
          return round != nullptr;
        },
        600));
    const Rect box = round->clip.bounds();
    press(box.topLeft() + offCorner);
    EXPECT_EQ(game().held().has_value(), replay);
    release();
    press(box.centre());
    EXPECT_TRUE(game().held().has_value());
    release();
  }
}

TEST_F(ThoughtChamberTest, AThoughtDraggedPastAnEdgeGoesWhileHeldInTheStory) {
  beginStory();
  ASSERT_NO_FATAL_FAILURE(waitForAThought());
  const Thought& thought = *firstOnField();
  const Point grab = thought.clip.bounds().centre();
  press(grab);
  frames();
  move({grab.x, -200});  // where the screen reaches past the play area
  frames();
  EXPECT_TRUE(game().held().has_value());
  EXPECT_FALSE(thought.clip.visible);
  EXPECT_THAT(sounds(), Not(Contains(std::string(thought.loop.text))));
  release();
}

// Leaving the play area throws what the finger holds from its last place inside, and it follows no more; on
// the border line itself nothing happens.
TEST_F(ThoughtChamberTest, TheReplayThrowsAThoughtAsTheFingerLeavesThePlayArea) {
  beginReplay();
  ASSERT_NO_FATAL_FAILURE(waitForAThought());
  const Thought& thought = *firstOnField();
  const Point grab = thought.clip.bounds().centre();
  const Point from = thought.clip.position();
  press(grab);
  frames(2);
  move({grab.x, 320});
  const Point inside = thought.clip.position();
  move({0, 320});
  EXPECT_EQ(thought.clip.position(), inside);
  EXPECT_EQ(thought.speed, Point{});
  move({-40, 320});
  const Point speed = thought.speed;
  EXPECT_NE(speed, Point{});
  EXPECT_NEAR(speed.y * (inside.x - from.x), speed.x * (inside.y - from.y), 1e-6);  // the way it went inside
  move({200, 320});
  release();
  EXPECT_EQ(thought.clip.position(), inside);
  EXPECT_EQ(thought.speed, speed);
}

// The door shuts over the music in 46 frames, then the tank fades; the music comes back on the way out.
TEST_F(ThoughtChamberTest, TheDoorShutsOverTheMusicAndTheFieldIsLeftDark) {
  enter(SceneId::Chamber, chamber::arrivals[0]);
  closeBalloon();
  const Clip* door = find("chamberdoor"_art);
  ASSERT_NE(door, nullptr);
  frames(20);
  EXPECT_GT(door->x, 0);
  EXPECT_GT(world().gamemusic.volume(), 0);
  EXPECT_LT(world().gamemusic.volume(), 1);
  ASSERT_TRUE(until([door] { return door->x <= 0; }, 30));
  EXPECT_THAT(sounds(), Contains("tankclose"));
  EXPECT_EQ(world().gamemusic.volume(), 0);
  EXPECT_NE(find("relaxianbig"_art), nullptr);
  ASSERT_TRUE(until([this] { return game().playing(); }, 60));
  EXPECT_EQ(find("chamberdoor"_art), nullptr);
  EXPECT_EQ(find("chamberbg"_art), nullptr);
  EXPECT_EQ(find("relaxianbig"_art), nullptr);
  EXPECT_NE(find("chamberfield"_art), nullptr);
  ASSERT_TRUE(until([this] { return balloon() != 0; }, 800));
  closeBalloon();
  frames();
  EXPECT_EQ(world().scene, SceneId::Relaxia3);
  EXPECT_EQ(world().gamemusic.volume(), 1);
}

struct Ending {
  const char* name;
  bool fling;
  int balloon;
  bool won;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class ChamberEndings : public ThoughtChamberTest, public testing::WithParamInterface<Ending> {};

// A field clear at the end wins; a thought left on it loses, and the thoughts stand still and fret on under
// the balloon. Either way he climbs out beside the tank.
TEST_P(ChamberEndings, TheEndBalloonThenBackBesideTheTank) {
  beginStory();
  if (GetParam().fling) flickWorries(*this);
  ASSERT_TRUE(until([this] { return balloon() != 0; }, 800));
  EXPECT_EQ(balloon(), GetParam().balloon);
  EXPECT_EQ(game().framesLeft(), 0);
  EXPECT_EQ(world().wondeptank, GetParam().won);
  EXPECT_EQ(std::ranges::count(sounds(), "dumpwin") > 0, GetParam().won);
  if (!GetParam().won) {
    // Several are left, and the words must not speak of one.
    ASSERT_GT(onField(), 1);
    const std::string words = scene().balloons.Speech->Leftballoon.frame().words;
    for (const char* single : {"one worry", "a worry", "worry is"})
      EXPECT_EQ(words.find(single), std::string::npos) << words;
    const Thought& left = *firstOnField();
    const Point place = left.clip.position();
    frames(30);
    EXPECT_EQ(left.clip.position(), place);
    EXPECT_THAT(sounds(), Contains(std::string(left.loop.text)));
  }
  closeBalloon();
  frames();
  ASSERT_EQ(world().scene, SceneId::Relaxia3);
  EXPECT_EQ(place(), relaxia3::fromChamber);
  EXPECT_EQ(world().wondeptank, GetParam().won);
}

INSTANTIATE_TEST_SUITE_P(Table, ChamberEndings,
                         testing::Values(Ending{"Clear", true, chamberWon, true},
                                         Ending{"Troubled", false, chamberLost, false}),
                         [](const testing::TestParamInfo<Ending>& ending) {
                           return std::string(ending.param.name);
                         });

// The replay, scene 208.

TEST_F(ThoughtChamberTest, ReplaySessionsGoOnWhileClearAndEveryThoughtFlungScores) {
  ASSERT_NO_FATAL_FAILURE(enterReplay(*this, MinigameId::Deptank));
  EXPECT_THAT(texts(), Contains("Highscore = 0 thoughts"));
  beginPlay();
  EXPECT_THAT(texts(), Contains("Thoughts = 0"));
  const auto& replay = dynamic_cast<const mchamber&>(game());
  flickWorries(*this, [&] { return replay.session() == 2; });
  ASSERT_EQ(replay.session(), 2);
  EXPECT_THAT(texts(), Contains("session 2"));
  EXPECT_THAT(texts(), Contains("Thoughts = 14"));

  // Left alone, the second session ends the run.
  ASSERT_TRUE(until([this] { return std::ranges::count(texts(), "troubled mind!") > 0; }, 800));
  EXPECT_THAT(sounds(), Contains("caveboom"));
  EXPECT_THAT(texts(), Contains("Session time = 0"));
  EXPECT_EQ(find("tryagain"_art), nullptr);
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_EQ(onField(), 0);
  EXPECT_THAT(texts(), Contains("Highscore = 14 thoughts"));
}

TEST_F(ThoughtChamberTest, TheReplayKeepsItsHighScore) {
  expectReplayProtocol(*this, MinigameId::Deptank, [this] {
    beginPlay();
    flickWorries(*this, [this] { return std::ranges::count(texts(), "Thoughts = 3") > 0; });
  });
}

}  // namespace
}  // namespace zv

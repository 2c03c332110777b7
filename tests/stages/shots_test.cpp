/*
 * Fires instruments on a practice range, apart from any battle, and checks their paths, hits and
 * endings frame by frame. Each test takes a range, sets its gem, blocker or hero step, then calls
 * fire and fly. Firing already shows the first frame, so frame n is reached by flying n - 1 more.
 */
#include "shell/instruments.h"
#include "support/game_test.h"
#include "support/practice_range.h"

namespace zv {
namespace {

using enum InstrumentId;

// The session is there for its library, and to register the collision root.
class Shots : public GameTest {
 protected:
  static constexpr Point heroPlace{32, 400};

  // Each call replaces the range before it, so a reference from an earlier call must no longer be
  // used.
  PracticeRange& range(InstrumentId instrument, ShotRules rules = {}) {
    range_.emplace(platform().library, instrument);
    range_->hero = heroPlace;
    range_->rules = rules;
    return *range_;
  }

 private:
  std::optional<PracticeRange> range_;
};

TEST_F(Shots, EachFliesItsOwnWayAndEndsOnItsFrame) {
  const struct {
    InstrumentId instrument;
    int frame;
    Point fromHero;  // of the first piece on that frame
    int lastSeen;
  } flights[] = {
      {Trombone, 27, {432, 0}, 27}, {Cello, 33, {528, 0}, 33},     {Clarinet, 27, {320, 0}, 27},
      {Flute, 22, {315, -114}, 22}, {Guitar, 1, {0, 0}, 1},        {Harp, 12, {296, 0}, 12},
      {Piano, 19, {304, 0}, 19},    {Sax, 13, {256, -32}, 13},     {Synth, 36, {592, -48}, 47},
      {Tuba, 36, {320, -32}, 36},   {Trumpet, 27, {340, -54}, 27}, {VideoGame, 20, {320, 144}, 57},
      {Violin, 24, {208, -64}, 32}, {Voice, 32, {528, -32}, 42},   {Xylophone, 10, {176, -16}, 56},
  };
  for (const auto& [instrument, frame, fromHero, lastSeen] : flights) {
    SCOPED_TRACE(instrumentInfo(instrument).stem);
    PracticeRange& shot = range(instrument);
    // The second volley has to repeat the first exactly, so nothing may be left over from a shot
    // that has ended.
    for (int volley = 0; volley < 2; ++volley) {
      shot.fire();
      // For the trombone this flies 26 frames, and frame 27 finds it at 32 + 432 = 464.
      shot.fly(frame - 1);
      ASSERT_THAT(shot.shown(), Not(IsEmpty()));
      EXPECT_NEAR(shot.shown().front()->x, heroPlace.x + fromHero.x, 0.5);
      EXPECT_NEAR(shot.shown().front()->y, heroPlace.y + fromHero.y, 0.5);
      shot.fly(lastSeen - frame);
      EXPECT_THAT(shot.shown(), Not(IsEmpty()));
      shot.fly();
      EXPECT_THAT(shot.shown(), IsEmpty());
    }
  }
}

TEST_F(Shots, OnlySomeFollowTheHero) {
  // The hero moves 8 down on each of the five frames flown, 40 in all. The cello and the harp are
  // 40 lower as well, while the banjo and the sax keep to their own height.
  const std::pair<InstrumentId, Point> sixthFrame[] = {
      {Banjo, {144, 0}}, {Cello, {96, 40}}, {Harp, {336, 40}}, {Sax, {304, -24}}};
  for (const auto& [instrument, fromStart] : sixthFrame) {
    PracticeRange& shot = range(instrument);
    shot.heroStep = {8, 8};
    shot.fire();
    shot.fly(5);
    EXPECT_EQ(shot.shown().front()->x, heroPlace.x + fromStart.x) << instrumentInfo(instrument).stem;
    EXPECT_NEAR(shot.shown().front()->y, heroPlace.y + fromStart.y, 0.5) << instrumentInfo(instrument).stem;
  }
}

TEST_F(Shots, EachScoresOnceAndIsGoneUnlessABlockerStopsItFirst) {
  for (const InstrumentInfo& instrument : allInstruments()) {
    SCOPED_TRACE(instrument.stem);
    // The flute and the video game leave the hero's height, so their gem and blocker are placed
    // where those shots pass.
    const double height = instrument.id == Flute ? -110 : instrument.id == VideoGame ? 180 : 0;
    for (const bool blocked : {false, true}) {
      PracticeRange& shot = range(instrument.id);
      shot.placeGem(heroPlace + Point{272, height - 34});
      // The harp's blocker stands further out than the rest, near the 296 where the flight table
      // has its shot.
      if (blocked) shot.placeBlocker(heroPlace + Point{instrument.id == Harp ? 290 : 200, height});
      shot.fire();
      shot.fly(37);
      EXPECT_EQ(shot.hits, blocked ? 0 : 1);
      // The hit sound is heard once in both cases, so a blocked shot makes it too.
      EXPECT_EQ(shot.hitSounds, 1);
      // The piano fires three notes, and those that struck nothing may still be flying.
      if (instrument.id != Piano) {
        EXPECT_THAT(shot.shown(), IsEmpty());
      }
    }
  }
}

TEST_F(Shots, ThePianosNotesScoreByTheStagesRule) {
  // The gem is so near that the straight and the upper note reach it together, and the lower one later.
  const std::pair<PianoRule, int> hits[] = {{PianoRule::SameFrame, 2},
                                            {PianoRule::EachNote, 3},
                                            {PianoRule::FirstNote, 1},
                                            {PianoRule::AllVanish, 1}};
  for (const auto& [rule, expected] : hits) {
    PracticeRange& shot = range(Piano, {.piano = rule});
    shot.placeGem(heroPlace + Point{72, -40});
    shot.fire();
    shot.fly(8);
    EXPECT_EQ(shot.hits, expected) << static_cast<int>(rule);
    // Each note that scores is gone and the others fly on, so 3 minus the hits remain. With
    // AllVanish the first hit removes all three.
    EXPECT_EQ(shot.shown().size(), rule == PianoRule::AllVanish ? 0u : 3u - expected);
  }
}

TEST_F(Shots, TheTubaScoresOnlyWithItsBlastAndMayPassBlockersBeforeIt) {
  PracticeRange& shot = range(Tuba, {.tubaPassesBlockers = true});
  shot.placeBlocker(heroPlace + Point{120, 0});
  shot.placeGem(heroPlace + Point{290, -34});
  shot.fire();
  shot.fly(30);
  // Still no puff after 30 frames, so the blocker 120 ahead was passed. The next frame brings the
  // hit on the gem.
  EXPECT_THAT(shot.puffs, IsEmpty());
  shot.fly();
  EXPECT_EQ(shot.hits, 1);
}

TEST_F(Shots, TheGuitarBeamIsCutAtWhatItStrikesAndWholeAgainAfterAMiss) {
  PracticeRange& shot = range(Guitar);
  shot.placeGem({768, 370});
  shot.placeBlocker({544, 400});
  shot.fire();
  // The blocker is nearer than the gem at 768, so the beam strikes it as soon as it is fired and
  // the mask is set at that point.
  EXPECT_THAT(shot.puffs, ElementsAre(Point{544, 400}));
  ASSERT_TRUE(shot.shown().front()->mask());
  EXPECT_EQ(shot.shown().front()->mask()->position(), Point(544, 400));

  shot.fly();
  // From y 600 the beam passes below both targets, and the earlier cut must not stay on it.
  shot.hero.y = 600;
  shot.fire();
  EXPECT_FALSE(shot.shown().front()->mask());
}

}  // namespace
}  // namespace zv

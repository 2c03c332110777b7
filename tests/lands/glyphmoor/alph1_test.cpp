/*
 * Plays the gate Alph1 before, during and after the words game, each test once with dpadcontrol
 * off and once with it on. The talk with "_n" gives the quest and lets the tree start the game; a
 * loss leaves both open for another go, while a win lays the flute and closes the tree. The flute
 * then lies there over later visits until it is walked onto. The fixture has already entered the
 * scene when a test begins, so a test that sets a flag read on entry has to enter again.
 */
#include "drive/thumb.h"

#include "lands/glyphmoor/words_player.h"

namespace zv {
namespace {

constexpr Point fromHome{880, 320};
// Where the player stands after the game, whether he has lost or won it.
constexpr Point backFromTheGame{456, 416};
constexpr Point flutePlace{560, 528};

class Gate : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  Gate() {
    world().musictest = world().pickupreminder = true;
    world().dpadcontrol = GetParam();
    enter(SceneId::Alph1, fromHome);
  }
  // Asks for the place as well as the art, so a flute drawn anywhere else on the screen does not
  // count as lying here.
  bool fluteLies() const {
    return std::ranges::any_of(findAll("flute"_art),
                               [](const Clip* flute) { return flute->position() == flutePlace; });
  }
  // Two arrows share this art and differ only by place: {400, 408} goes with the game still to be
  // played, {672, 568} with the flute just won.
  bool arrowAt(Point place) const {
    return std::ranges::any_of(findAll("Arrow"_art),
                               [&](const Clip* arrow) { return arrow->position() == place; });
  }
};

TEST_P(Gate, TheTreeStartsTheGameOnlyOnceNHasSentThePlayer) {
  EXPECT_TRUE(find("qmark"_art));
  EXPECT_FALSE(find("Arrow"_art));
  walkOnto("alph1spc"_art);
  frames();
  // Standing on the tree's spot before the talk must not switch the scene.
  EXPECT_EQ(world().scene, SceneId::Alph1);

  EXPECT_EQ(talkTo("_n"_art), 49);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::WordsGame));
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_TRUE(arrowAt({400, 408}));
  EXPECT_EQ(talkTo("_n"_art), 0) << "once a visit";
  startWordsGame(*this);
}

TEST_P(Gate, ALostGameLeavesThePlayerBeforeTheTreeToTryAgain) {
  startWordsGame(*this);
  loseWordsGame(*this);
  ASSERT_EQ(world().scene, SceneId::Alph1);
  EXPECT_EQ(place(), backFromTheGame);
  EXPECT_TRUE(find("qmark"_art)) << "until he is spoken to again";
  EXPECT_TRUE(arrowAt({400, 408}));
  EXPECT_THAT(world().completedgames, IsEmpty());
  EXPECT_EQ(talkTo("_n"_art), 49);
  startWordsGame(*this);
}

TEST_P(Gate, TheWinLaysTheFluteWhichWaitsUntilItIsTaken) {
  startWordsGame(*this);
  winWordsGame(*this);
  EXPECT_EQ(place(), backFromTheGame);
  EXPECT_TRUE(world().wonword);
  EXPECT_THAT(texts(), Contains("MINIGAME UNLOCKED"));
  EXPECT_THAT(sounds(), Contains("mgunlocked"));
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::Words));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::WordsGame));
  EXPECT_THAT(world().quests, IsEmpty());
  EXPECT_TRUE(arrowAt({672, 568}));
  EXPECT_FALSE(arrowAt({400, 408}));
  ASSERT_EQ(walkTo({704, 328}), Stopped::Arrived);  // round the flute
  EXPECT_EQ(talkTo("_n"_art), 50);

  // A second visit finds the flute without the pointer or the fanfare.
  ASSERT_EQ(walkOut(SceneId::Home), Stopped::Scene);
  ASSERT_EQ(walkOut(SceneId::Alph1), Stopped::Scene);
  EXPECT_TRUE(fluteLies());
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_THAT(texts(), Not(Contains("MINIGAME UNLOCKED")));
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::WordsGame));
  walkOnto("alph1spc"_art);
  frames();
  EXPECT_EQ(world().scene, SceneId::Alph1) << "the tree is done with games";

  fetchFlute(*this);
  EXPECT_THAT(world().hasinstrument, Contains(InstrumentId::Flute));
  EXPECT_THAT(texts(), Contains("Flute!"));
  EXPECT_FALSE(fluteLies());
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_EQ(talkTo("_n"_art), 51);

  ASSERT_EQ(walkOut(SceneId::Home), Stopped::Scene);
  ASSERT_EQ(walkOut(SceneId::Alph1), Stopped::Scene);
  EXPECT_FALSE(fluteLies());
  EXPECT_FALSE(find("qmark"_art));
}

// Taking the flute puts back only the part of his step that went up or down.
TEST_P(Gate, ADiagonalStepOntoTheFluteKeepsItsStepAcross) {
  world().wonword = true;
  enter(SceneId::Alph1, fromHome);
  listen();
  WalkScene& scene = walkScene();
  const Clip& flute = *find("flute"_art);
  // Tries the figure itself at the point, since touching depends on its shape. Both probes leave
  // it wherever they last put it.
  const auto clear = [&](Point at) {
    scene.dood.moveTo(at);
    return std::ranges::none_of(scene.blockers(), [&](const auto& blocker) {
      return blocker.stops(Mover::Figure) && touching(scene.dood, *blocker.body);
    });
  };
  const auto onFlute = [&](Point at) {
    scene.dood.moveTo(at);
    return touching(scene.dood, flute);
  };
  const Point step{8, 8};
  std::optional<Point> start;
  const Rect lies = flute.bounds();
  // Looks point by point for a start from which the sideways half of the step is free, the whole
  // step meets the flute, and no blocker is in the way at any of the three places. Without the
  // last condition a wall could hold him back, and the end point would say nothing about the
  // flute.
  for (Point from{0, lies.top - 64}; from.y < lies.bottom && !start; ++from.y) {
    for (from.x = lies.left - 48; from.x < lies.right && !start; ++from.x) {
      if (!onFlute(from) && !onFlute(from + Point{8, 0}) && onFlute(from + step) && clear(from) &&
          clear(from + Point{8, 0}) && clear(from + step))
        start = from;
    }
  }
  ASSERT_TRUE(start);
  // The search has moved the figure about, so it is put back before the thumb steers it.
  scene.dood.moveTo(*start);

  Thumb thumb(*this);
  thumb.steer(*start, step);
  frames();
  thumb.lift();
  EXPECT_TRUE(world().hasflute);
  // From a start of {500, 460}, say, the step reaches {508, 468}, touches the flute and is taken
  // back to {508, 460}.
  EXPECT_EQ(place(), (*start + Point{8, 0}));
}

TEST_P(Gate, PAndEOnlyTalkAndEHearsWhenNumericaFallsQuiet) {
  EXPECT_EQ(talkTo("p"_art), 52);
  EXPECT_EQ(talkTo("e"_art), 53);
  world().wonnumsong = true;  // Numerica's song is won in a land of its own
  enter(SceneId::Alph1, fromHome);
  EXPECT_EQ(talkTo("e"_art), 418);
}

TEST_P(Gate, TheLeavesHangStillWhileABalloonIsOpen) {
  // Gives copies of the positions, so a list taken earlier can be compared with the leaves some
  // frames later.
  const auto leaves = [this] {
    std::vector<Point> places;
    for (const Clip* zant : findAll("letterleaf"_art)) places.push_back(zant->position());
    return places;
  };
  ASSERT_EQ(leaves().size(), 4u);
  walkOnto("p"_art);
  ASSERT_EQ(balloon(), 52);
  const std::vector<Point> held = leaves();
  frames(6);
  EXPECT_EQ(leaves(), held);
  listen();
  frames(2);
  EXPECT_NE(leaves(), held);
  // The leaves keep within 292 to 516 across and reach no lower than 360.
  for (const Point leaf : leaves()) {
    EXPECT_GE(leaf.x, 292);
    EXPECT_LE(leaf.x, 516);
    EXPECT_LE(leaf.y, 356 + 4);
  }
}

TEST_P(Gate, EveryEntryAddsTheOracleHintUntilTheChaliceIsTaken) {
  EXPECT_EQ(std::ranges::count(world().oraclespeech, 101), 1);
  enter(SceneId::Alph1, fromHome);
  EXPECT_EQ(std::ranges::count(world().oraclespeech, 101), 1);
  // Takes the hint out by hand, so that the count of 0 below shows the entry adding none. Left in,
  // it would also test whether an entry removes it.
  std::erase(world().oraclespeech, 101);
  world().hasalphchalice = true;  // the chalice comes from the statue square, with Numerica's piece
  enter(SceneId::Alph1, fromHome);
  EXPECT_EQ(std::ranges::count(world().oraclespeech, 101), 0);
}

INSTANTIATE_TEST_SUITE_P(ByTouchAndByPad, Gate, testing::Bool());

}  // namespace
}  // namespace zv

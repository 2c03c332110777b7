/*
 * Checks the blueprint puzzle from both ends: the art and rules that decide when a fragment snaps
 * into its window, and whether an imprecise player can finish it. The fixture enters the puzzle
 * from a fixed spot on the square, with the opening balloon still up, so tests that play close it
 * first. Most tests of a rule use a BlueprintHand without lag or error, while the one with twenty
 * children uses a late and inexact one. The replay tests at the end cover the clock and the stored
 * score.
 */
#include "lands/glyphmoor/statuegame.h"
#include "lands/glyphmoor/square_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

// Also where he must stand again once the statue is restored.
constexpr Point fromTheSquare{480, 320};
constexpr int triesAllowed = 5;

// How a fragment lies: its turn and the signs of its own axes.
struct Lie {
  double turn, x, y;
  // Compares doubles exactly, which works because lieOf rounds the turn and the expected scales
  // are whole signs.
  bool operator==(const Lie&) const = default;
};

// Lets a failed comparison print the turn and both signs in place of raw bytes.
std::ostream& operator<<(std::ostream& out, const Lie& lie) {
  return out << lie.turn << " " << lie.x << " " << lie.y;
}

class BlueprintPuzzle : public GameTest {
 protected:
  void SetUp() override { enter(SceneId::Statuegame, fromTheSquare); }

  const Clip& piece(int number) const { return *find(Blueprint::pieceArt[number - 1]); }
  Lie lieOf(int number) const {
    const Clip& clip = piece(number);
    return {std::round(clip.rotation), clip.scaleX, clip.scaleY};
  }
};

// Each stencil is art that decides the snap: the upright fragment goes in with a thumb's slack, and not
// a finger's width further off.
TEST_F(BlueprintPuzzle, EachWindowTakesItsFragmentWithRoomToSpareAndNoFurther) {
  for (int number = 1; number <= Blueprint::pieceCount; ++number) {
    // Writes to the scene's own clip, so the art is judged without a drag or the puzzle's snapping
    // in between.
    Clip& clip = const_cast<Clip&>(piece(number));
    clip.rotation = 0;
    clip.setScale(1);
    const Point slot = Blueprint::slots[number - 1];
    clip.moveTo(slot);
    EXPECT_TRUE(clip.covers(slot)) << number << ": its origin can be taken hold of";
    // The hole's art is what surrounds the window, so not touching it means the fragment fits. The
    // diagonal slips of 10 and 10 are about 14 points long, like the straight ones.
    for (const Point slip : {Point{0, 0}, {14, 0}, {-14, 0}, {0, 14}, {0, -14}, {10, 10}, {-10, -10}}) {
      clip.moveTo(slot + slip);
      EXPECT_FALSE(touching(clip, *find(Blueprint::holeArt[number - 1]))) << number << " off by " << slip;
    }
    for (const Point slip : {Point{40, 0}, {-40, 0}, {0, 40}, {0, -40}}) {
      clip.moveTo(slot + slip);
      EXPECT_TRUE(touching(clip, *find(Blueprint::holeArt[number - 1]))) << number << " off by " << slip;
    }
  }
}

TEST_F(BlueprintPuzzle, TheButtonsTurnAndMirrorPieceOneFirstAndNothingOnceAPieceSits) {
  BlueprintHand hand(*this, 1, 0, 0);
  hand.closeOpening();
  const Lie start = lieOf(1);
  tap(Blueprint::turnPlace);
  // The turn stays within -180 to 180: a quarter on from 180 reads -90, not 270, while 90 goes to
  // 180.
  EXPECT_EQ(lieOf(1).turn, start.turn == 180 ? -90 : start.turn + 90);
  for (int turn = 0; turn < 3; ++turn) tap(Blueprint::turnPlace);
  EXPECT_EQ(lieOf(1), start);  // four quarters
  tap(Blueprint::flipAcrossPlace);
  tap(Blueprint::flipAcrossPlace);
  EXPECT_EQ(lieOf(1), start);

  // On the screen, up-down is the fragment's own y while it lies level, and its x while it stands on end.
  const Lie before = lieOf(1);
  const bool level = before.turn == 0 || before.turn == 180;
  // Lying at {0, 1, 1} it becomes {0, 1, -1}, and standing at {90, 1, 1} it becomes {90, -1, 1}.
  const Lie mirrored = level ? Lie{before.turn, before.x, -before.y} : Lie{before.turn, -before.x, before.y};
  tap(Blueprint::flipUpPlace);
  EXPECT_EQ(lieOf(1), mirrored);

  // Seven is now the fragment picked up last, yet the buttons must move neither it nor piece one.
  ASSERT_TRUE(hand.seat(7));
  const Lie one = lieOf(1);
  tap(Blueprint::turnPlace);
  tap(Blueprint::flipAcrossPlace);
  EXPECT_EQ(lieOf(1), one);
  EXPECT_EQ(lieOf(7), (Lie{0, 1, 1}));
}

TEST_F(BlueprintPuzzle, AFragmentInItsWindowTheWrongWayRoundStaysLooseUntilPickedUpRight) {
  BlueprintHand hand(*this, 2, 0, 0);
  hand.closeOpening();
  // A reference to the live clip, so later reads see it move. The position called lying below is a
  // copy, taken to compare against.
  const Clip& seven = piece(7);
  hand.drop(7, seven.position());  // picked up and put down where it was, so the buttons act on it
  hand.straighten(7);
  tap(Blueprint::flipAcrossPlace);
  hand.drop(7, Blueprint::slots[6]);
  EXPECT_FALSE(hand.sits(7));
  const Point lying = seven.position();

  // This second flip undoes the first, so the fragment is now right and in its window. It still
  // stays loose, because the snap is decided on release and not by a button.
  tap(Blueprint::flipAcrossPlace);
  EXPECT_EQ(seven.position(), lying);
  EXPECT_FALSE(hand.sits(7));
  tap(Blueprint::slots[6] + Point{20, 0});  // a press and release, with no move
  EXPECT_TRUE(hand.sits(7));
  tap(Blueprint::slots[6] + Point{20, 0});
  tap(Blueprint::turnPlace);
  EXPECT_TRUE(hand.sits(7)) << "a seated fragment is never picked again";
}

TEST_F(BlueprintPuzzle, AFragmentIsNotDraggedOverAButtonOrOffTheSheet) {
  BlueprintHand hand(*this, 3, 0, 0);
  hand.closeOpening();
  // Aims the fragment straight at the button, and it has to stop short of touching it.
  hand.drop(7, Blueprint::turnPlace);
  EXPECT_FALSE(touching(piece(7), *find("statrot"_art)));
  hand.drop(7, {480, 320});
  // The target lies beyond the sheet's edge at 960. The origin must halt between 900 and 960,
  // which also shows that the drag did carry it across.
  hand.drop(7, {1100, 320});
  EXPECT_LE(piece(7).x, 960);
  EXPECT_GE(piece(7).x, 900);
}

TEST_F(BlueprintPuzzle, TheChaliceFlashesAndGrowsBeforeTheStatueIsMarkedRestored) {
  BlueprintHand hand(*this, 4, 0, 0);
  ASSERT_TRUE(hand.solve());
  // solve returns as the last fragment clicks in, so the chalice's show is just starting. The
  // pointer is read again below while the scene is still the same one, and not after it changes.
  const Clip* chalice = find("megachalice"_art);
  ASSERT_TRUE(chalice);
  EXPECT_TRUE(chalice->tint);
  EXPECT_FALSE(world().wonstatue);
  frames(20);
  EXPECT_EQ(world().scene, SceneId::Statuegame);
  EXPECT_GT(chalice->scaleX, 2.5);
  EXPECT_TRUE(until([&] { return world().scene == SceneId::Alph2; }, 20));
  EXPECT_TRUE(world().wonstatue);
  EXPECT_EQ(place(), fromTheSquare);
}

TEST_F(BlueprintPuzzle, WithNobodyTouchingItThePuzzleIsNeverSolved) {
  BlueprintHand(*this, 5, 0, 0).closeOpening();
  // Two minutes at 24 frames a second.
  frames(24 * 120);
  EXPECT_EQ(world().scene, SceneId::Statuegame);
  EXPECT_EQ(findAll("statrot"_art).size(), 1u);
  EXPECT_FALSE(find("megachalice"_art));
}

// Tries, up to five, that a child who sees a quarter of a second late and touches 16 points off needs.
int triesToRestore(Player& player, std::uint64_t seed) {
  for (int tries = 1; tries <= triesAllowed; ++tries) {
    player.enter(SceneId::Statuegame, fromTheSquare);
    // Gives every try its own draws: child 3 on try 2 gets seed 302. With at most five tries, no
    // two children share a seed.
    BlueprintHand hand(player, seed * 100 + tries, 6, 16);
    if (hand.solve(24 * 180)) return tries;
    hand.pressExit();
    player.frames(2);
  }
  // One more than allowed stands for never having managed it.
  return triesAllowed + 1;
}

TEST_F(BlueprintPuzzle, FifteenOfTwentyChildrenRestoreTheStatueWithinFiveTries) {
  int winners = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    if (triesToRestore(*this, seed) <= triesAllowed) ++winners;
  }
  // Puts the count in the test report, so a shrinking margin can be seen while the test still
  // passes.
  RecordProperty("winners", winners);
  EXPECT_GE(winners, 15);
}

using BlueprintReplay = GameTest;

TEST_F(BlueprintReplay, FollowsTheReplayProtocolWithTheLowerTimeTheBetter) {
  std::uint64_t seed = 10;
  // The seed goes up before each run, starting at 11, so repeated runs do not repeat the same
  // touches. The hand keeps its default lag and error.
  expectReplayProtocol(*this, MinigameId::Blueprint,
                       [&] { ASSERT_TRUE(BlueprintHand(*this, ++seed).solve()); });
}

TEST_F(BlueprintReplay, TheClockRunsFromTheClosedOpeningAndAQuitRunStoresNothing) {
  ASSERT_NO_FATAL_FAILURE(enterReplay(*this, MinigameId::Blueprint));
  // Two seconds pass with the balloon open and must not count. One second after it closes the
  // clock reads 1, where a clock running from the entry would read 3.
  frames(48);
  BlueprintHand hand(*this, 7, 0, 0);
  hand.closeOpening();
  frames(24);
  EXPECT_THAT(texts(), Contains("time =\n1"));
  hand.pressExit();
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_FALSE(HighScore(world(), MinigameId::Blueprint).best());
  EXPECT_THAT(texts(), Not(Contains("NEW HIGH SCORE!")));
}

}  // namespace
}  // namespace zv

/*
 * Tests the dumpster game twice over: its outfit and colour rules as plain tables, then the
 * running scene, played by dragging pieces, in the story and as a replay. The story tests set the
 * request in the world before they enter, close the balloon so that the ice starts to melt, drop
 * clothes on the form and read the verdict from the balloon number and the world's fields. The
 * replay tests enter through the minigame and judge by the texts on screen and the stored high
 * score. Frame counts are exact wherever the last cube and the last garment meet.
 */
#include "lands/partopia/dumpgame.h"

#include <iostream>

#include "lands/partopia/dumpster_player.h"
#include "support/replay_test.h"

namespace zv {
namespace {

using Kind = DumpsterGame::Kind;
using Outfit = DumpsterGame::Outfit;

// Request 3 is the mix. There a single repeated style spoils the look, wherever it is worn: b, sc,
// ch, ch fails only because both shoes match. The other requests accept one style alone, so four
// matching b pieces still fail request 4, which wants l.
TEST(DumpsterOutfits, AFamilyWantsAllFourOfItsOwnAndTheMixWantsFourDifferentStyles) {
  const struct {
    int request;
    Outfit worn;
    bool right;
  } cases[] = {
      {0, {"b", "b", "b", "b"}, true},     {0, {"b", "b", "b", "ch"}, false},
      {1, {"sc", "sc", "sc", "sc"}, true}, {2, {"p", "p", "p", "p"}, true},
      {4, {"l", "l", "l", "l"}, true},     {4, {"b", "b", "b", "b"}, false},
      {3, {"hs", "tj", "sc", "p"}, true},  {3, {"pss", "uw", "ch", "b"}, true},
      {3, {"ch", "tj", "ch", "b"}, false}, {3, {"b", "sc", "ch", "ch"}, false},
      {3, {"l", "l", "p", "sc"}, false},
  };
  for (const auto& [request, worn, right] : cases) {
    EXPECT_EQ(DumpsterGame::rightOutfit(request, worn), right) << request << ' ' << worn[0] << worn[3];
  }
}

// The letter depends on the kind as well as the style: b gives b on a shirt but bl on pants.
TEST(DumpsterOutfits, EveryStyleThatCanBeWornHasAColourForTheKickOut) {
  const struct {
    Kind kind;
    const char* style;
    const char* colour;
  } cases[] = {
      {Kind::Shirt, "b", "b"},   {Kind::Pants, "b", "bl"},     {Kind::LeftShoe, "b", "b"},
      {Kind::Shirt, "ch", "b"},  {Kind::RightShoe, "ch", "b"}, {Kind::Shirt, "sc", "r"},
      {Kind::Pants, "snp", "r"}, {Kind::Pants, "l", "bl"},     {Kind::Pants, "uw", "bl"},
      {Kind::Pants, "tj", "b"},  {Kind::RightShoe, "p", "p"},  {Kind::Shirt, "hs", "w"},
      {Kind::Shirt, "pss", "w"},
  };
  for (const auto& [kind, style, colour] : cases)
    EXPECT_EQ(DumpsterGame::colourOf(kind, style), colour) << style;
}

class Dumpster : public GameTest {
 protected:
  void start(int request) {
    // The request has to be in the world before the scene is entered, as the balloon it opens with
    // already shows it: request 2 gives 130.
    world().fashionquest = request;
    enter(SceneId::Dumpgame, {0, 0});
    ASSERT_EQ(balloon(), 128 + request);
  }
  const DumpsterGame& game() const { return dynamic_cast<const DumpsterGame&>(scene()); }
  const Clip& piece(std::string_view symbol, int which = 0) const {
    for (const auto& piece : game().pile()) {
      // The name is tested first, so the countdown runs only on pieces of that symbol: with which
      // = 1 the first match is passed over and the second returned.
      if (piece.clip->symbol().name == symbol && which-- == 0) return *piece.clip;
    }
    throw std::logic_error("no such piece");
  }
  int cubes() const { return static_cast<int>(findAll("meltcube"_art).size()); }
  // One drop point serves every kind, because a garment let go on the form moves to its own spot:
  // a shirt dropped here ends at 808, 272.
  void wear(std::string_view symbol) { ASSERT_TRUE(dragPiece(*this, piece(symbol), {800, 300})) << symbol; }
  // Lifts the piece and holds it on the form, to let go when the test says.
  void holdOnForm(std::string_view symbol) {
    const Clip& held = piece(symbol);
    // First out to open ground beside the heap, so that nothing lies over the piece when it is
    // pressed again.
    ASSERT_TRUE(dragPiece(*this, held, {600, 200}));
    const Point grab = held.position() + Point{20, 20};
    ASSERT_TRUE(held.covers(grab));
    press(grab);
    frames();
    // Carries the top left from 600, 200 to 860, 300, which is over the form. The finger stays
    // down until the caller releases it.
    move(grab + Point{260, 100});
    frames();
  }
};

TEST_F(Dumpster, AGarmentGoesOntoItsOwnSpotAndTheOneWornThereGoesBackToTheHeap) {
  start(0);
  closeBalloon();
  ASSERT_TRUE(dragPiece(*this, piece("bslshoe"), {800, 272}));  // a shoe let go at the shirt's spot
  EXPECT_EQ(piece("bslshoe").position(), (Point{808, 560}));
  EXPECT_THAT(sounds(), Contains("clothesdrop"));

  wear("bsshirt");
  EXPECT_EQ(piece("bsshirt").position(), (Point{808, 272}));
  wear("scshirt");
  // The new shirt takes the very spot of the old one, which is thrown back sideways: its height
  // stays 272 and only x changes, to somewhere within the heap.
  EXPECT_EQ(piece("scshirt").position(), (Point{808, 272}));
  EXPECT_EQ(piece("bsshirt").y, 272);
  EXPECT_GE(piece("bsshirt").x, 120);
  EXPECT_LT(piece("bsshirt").x, 632);

  wear("bottle");
  const Clip& bottle = piece("bottle");
  EXPECT_TRUE(bottle.x >= 120 && bottle.x < 632 && bottle.y >= 144 && bottle.y < 512) << bottle.position();
  EXPECT_THAT(sounds(), Contains("junkdrop"));

  // A worn piece lifted off the form and let go on the heap leaves its spot empty: no verdict yet.
  ASSERT_TRUE(dragPiece(*this, piece("scshirt"), {300, 200}));
  EXPECT_EQ(piece("scshirt").position(), (Point{300, 200}));
  // With the left shoe on since the first drag, these make three of four. Only the shirt's return
  // completes the outfit and brings the verdict.
  wear("bspants");
  wear("bsrshoe");
  frames(2);
  EXPECT_EQ(balloon(), 0);
  EXPECT_TRUE(game().dressed() == false);
  wear("bsshirt");
  frames();
  EXPECT_EQ(balloon(), 134);
  EXPECT_TRUE(world().wondump);
  EXPECT_EQ(world().dumpgameclothes, "b");
}

TEST_F(Dumpster, TheIceMeltsOnlyWithNoBalloonOpenAndTheTwentySixthCubeEndsTheGame) {
  start(2);
  frames(100);
  EXPECT_EQ(cubes(), 0);
  closeBalloon();
  // The frame of the closing tap already counts, so this stops one frame short of the first cube.
  frames(dumpgame::cubeFrames - 2);
  EXPECT_EQ(cubes(), 0);
  frames();
  ASSERT_EQ(cubes(), 1);
  EXPECT_EQ(find("meltcube"_art)->position(), DumpsterGame::firstCube);
  EXPECT_THAT(sounds(), Contains("dumptimer"));

  ASSERT_TRUE(until([this] { return balloon() != 0; }, 26 * dumpgame::cubeFrames));
  EXPECT_EQ(balloon(), 137);
  EXPECT_EQ(cubes(), 26);
  EXPECT_EQ(findAll("meltcube"_art).back()->x, 736);
  listen();
  frames();
  EXPECT_EQ(world().scene, SceneId::Clubext);
  EXPECT_EQ(world().returnPoint(), dumpgame::backOutside);
  EXPECT_FALSE(world().wondump);
}

TEST_F(Dumpster, AnOutfitFinishedAsTheLastCubeComesIsStillJudged) {
  start(1);
  closeBalloon();
  for (const char* symbol : {"scshirt", "scpants", "sclshoe"}) wear(symbol);
  holdOnForm("scrshoe");
  ASSERT_TRUE(until([this] { return cubes() == 25; }));
  // One frame before the 26th cube. The release is then handled in the same frame that brings the
  // cube, and the finished outfit must win: balloon 134, not 137.
  frames(dumpgame::cubeFrames - 1);
  release();
  frames();
  EXPECT_EQ(cubes(), 26);
  EXPECT_EQ(balloon(), 134);
  listen();
  frames();
  EXPECT_EQ(world().scene, SceneId::Clubext);
  EXPECT_TRUE(world().wondump);
  EXPECT_EQ(world().dumpgameclothes, "sc");
}

// The mixed look keeps its colours even when it clashes; a family's loss leaves the last look alone.
TEST_F(Dumpster, TheMixedRequestWritesItsColoursWonOrLost) {
  const struct {
    int request;
    std::array<const char*, 4> pieces;
    bool right;
    const char* clothes;
    std::array<const char*, 4> colours;
  } cases[] = {
      {3, {"badshirt1", "badpants1", "badlshoe1", "bsrshoe"}, false, "c", {"b", "b", "b", "b"}},
      {3, {"badshirt2", "badpants1", "sclshoe", "prshoe"}, true, "c", {"w", "b", "r", "p"}},
      {4, {"lshirt", "lpants", "llshoe", "prshoe"}, false, "c", {"w", "b", "r", "p"}},
  };
  // The order of the cases matters. The last one loses with a family request and expects c and w,
  // b, r, p, which are what the mixed win before it left behind.
  for (const auto& [request, pieces, right, clothes, colours] : cases) {
    start(request);
    closeBalloon();
    for (const char* symbol : pieces) wear(symbol);
    frames();
    EXPECT_EQ(balloon(), right ? 134 : 133);
    EXPECT_EQ(world().wondump, right);
    EXPECT_EQ(world().dumpgameclothes, clothes);
    EXPECT_EQ((std::array{world().shirt, world().pants, world().lshoe, world().rshoe}),
              (std::array<std::string, 4>{colours[0], colours[1], colours[2], colours[3]}));
    EXPECT_THAT(sounds(), Contains(right ? "dumpwin" : "dumplose"));
  }
}

TEST_F(Dumpster, TheQuitAnswersUnderTheRequestButNotOnItsCloseArea) {
  start(0);
  // One tap must not do two things: it closes the balloon and leaves the player in the game.
  tap({900, 60});  // on both
  frames(2);
  EXPECT_EQ(world().scene, SceneId::Dumpgame);
  EXPECT_EQ(balloon(), 0);

  start(0);
  // A copy, so that the values from before the tap can be compared once the scene has gone.
  const WorldState before = world();
  tap({920, 16});
  frames();
  EXPECT_EQ(world().scene, SceneId::Clubext);
  EXPECT_EQ(world().returnPoint(), dumpgame::backOutside);
  EXPECT_EQ(world().wondump, before.wondump);
  EXPECT_EQ(world().dumpgameclothes, before.dumpgameclothes);
}

TEST_F(Dumpster, MostChildrenDressTheFormWithinFiveTriesAndOneWhoWaitsLoses) {
  int winners = 0, firstTry = 0;
  for (std::uint64_t child = 1; child <= 20; ++child) {
    for (int tries = 1; tries <= 5; ++tries) {
      // The request moves on with each try, so a child who fails is not stuck with the same one.
      // The seeds never repeat either: child 1 uses 11 to 15, child 2 uses 21 to 25.
      start(static_cast<int>((child + tries) % DumpsterGame::requestCount));
      if (dressTheForm(*this, {.seed = child * 10 + tries})) {
        ++winners;
        firstTry += tries == 1;
        break;
      }
    }
  }
  std::cout << "dumpster game: " << winners << " of 20 children won within five tries, " << firstTry
            << " at the first\n";
  EXPECT_GE(winners, 15);

  // The children's wins may have left this true, and then the check at the end would say nothing
  // about the child who waits.
  world().wondump = false;
  start(0);
  closeBalloon();
  frames(26 * dumpgame::cubeFrames);
  EXPECT_EQ(balloon(), 137);
  EXPECT_FALSE(world().wondump);
}

class DumpsterReplay : public GameTest {
 protected:
  int cubes() const { return static_cast<int>(findAll("meltcube"_art).size()); }
};

TEST_F(DumpsterReplay, ARightOutfitIsTimedAndTheBestTimeKept) {
  expectReplayProtocol(*this, MinigameId::Dumpster, [this] {
    const int asked = balloon();
    EXPECT_TRUE(asked >= 456 && asked <= 460) << asked;
    // No lag and no aiming error, so the time stored does not hang on a slip of the finger.
    EXPECT_TRUE(dressTheForm(*this, {.lag = 0, .aimError = 0}));
  });
  const std::optional<double> best = HighScore(world(), MinigameId::Dumpster).best();
  ASSERT_TRUE(best);
  EXPECT_GT(*best, 1);
  EXPECT_LT(*best, 26);
}

TEST_F(DumpsterReplay, AWrongOrSlowOutfitStoresNothing) {
  ASSERT_NO_FATAL_FAILURE(enterReplay(*this, MinigameId::Dumpster));
  closeBalloon();  // its tap's frame is the first that runs
  // With the tap's frame this makes 26 * cubeFrames - 1, the last moment at which 25 cubes lie
  // there.
  frames(26 * mdumpgame::cubeFrames - 2);
  EXPECT_EQ(cubes(), 25);
  EXPECT_THAT(texts(), Not(Contains("too slow!")));
  frames();
  EXPECT_EQ(cubes(), 26);
  EXPECT_THAT(texts(), Contains("too slow!"));
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_EQ(HighScore(world(), MinigameId::Dumpster).best(), std::nullopt);

  tap(tryinfo::retryArea.centre());
  ASSERT_EQ(world().scene, SceneId::MDumpgame);
  // The last argument has the player dress a look that was not asked for, so the try ends by
  // verdict and not by the clock. Neither kind of loss may leave a best time.
  EXPECT_FALSE(dressTheForm(*this, {.lag = 0, .aimError = 0}, true));
  EXPECT_THAT(texts(), Contains("wrong clothes!"));
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_EQ(HighScore(world(), MinigameId::Dumpster).best(), std::nullopt);
}

TEST_F(DumpsterReplay, AnOutfitFinishedAsTheLastCubeComesWinsOverTheClock) {
  ASSERT_NO_FATAL_FAILURE(enterReplay(*this, MinigameId::Dumpster));
  // The replay's balloons start at 456, so 459 gives index 3, the mixed row of the table below.
  const int request = balloon() - 456;
  closeBalloon();
  const auto& heap = dynamic_cast<const DumpsterGame&>(scene()).pile();
  // Any four of a family, or four of four looks for the mix.
  const char* families[][4] = {{"bsshirt", "bspants", "bslshoe", "bsrshoe"},
                               {"scshirt", "scpants", "sclshoe", "scrshoe"},
                               {"pshirt", "ppants", "plshoe", "prshoe"},
                               {"bsshirt", "scpants", "llshoe", "prshoe"},
                               {"lshirt", "lpants", "llshoe", "lrshoe"}};
  const auto pieceNamed = [&](std::string_view name) -> const Clip& {
    return *std::ranges::find_if(heap, [&](const auto& piece) {
              return piece.clip->symbol().name == name;
            })->clip;
  };
  // Three pieces bring no verdict yet. The fourth is held over the form until the clock has all
  // but run out.
  for (int index = 0; index < 3; ++index)
    ASSERT_TRUE(dragPiece(*this, pieceNamed(families[request][index]), {800, 300}));
  const Clip& last = pieceNamed(families[request][3]);
  ASSERT_TRUE(dragPiece(*this, last, {600, 200}));
  press(last.position() + Point{20, 20});
  frames();
  move(last.position() + Point{280, 120});
  ASSERT_TRUE(until([this] { return cubes() == 25; }));
  // As in the story, the release falls into the frame of the 26th cube. The outfit is judged
  // first, and its time is stored.
  frames(mdumpgame::cubeFrames - 1);
  release();
  frames();
  EXPECT_EQ(cubes(), 26);
  EXPECT_THAT(texts(), Contains("nice clothes!"));
  EXPECT_THAT(texts(), Not(Contains("too slow!")));
  ASSERT_TRUE(reachRetryPanel(*this));
  EXPECT_TRUE(HighScore(world(), MinigameId::Dumpster).best());
}

}  // namespace
}  // namespace zv

#include <iostream>

#include "drive/thumb.h"

#include "lands/glyphmoor/words_player.h"
#include "shell/alphabet.h"
#include "support/replay_test.h"

namespace zv {
namespace {

constexpr Point atTheGate{880, 320};

class WordsGame : public GameTest {
 protected:
  explicit WordsGame(std::uint64_t seed = 1) : GameTest(Session::Setup{.seed = seed}) {
    world().pickupreminder = true;
  }
  void toTheTree() {
    enter(SceneId::Alph1, atTheGate);
    startWordsGame(*this);
  }
  int lives() const { return static_cast<int>(findAll("guycount"_art).size()); }
  int falling() const {
    int count = 0;
    for (const ArtName letter : alphabet) count += find(letter) != nullptr;
    return count;
  }
};

TEST_F(WordsGame, TheWordShowsOverTheOpeningAndGoesInTheFirstFrameOfPlay) {
  const struct {
    bool replay;
    int firstField;  // the drawn letters and the first needed one, which does not count
  } cases[] = {{false, 11}, {true, 6}};
  for (const auto& game : cases) {
    SCOPED_TRACE(game.replay);
    if (game.replay) {
      enterReplay(*this, MinigameId::Words);
    } else {
      toTheTree();
    }
    ASSERT_EQ(balloon(), 46);
    const std::vector<std::string> shown = texts();
    const auto word = std::ranges::find_if(shown, [](const std::string& text) { return text.size() == 5; });
    ASSERT_NE(word, shown.end());
    EXPECT_EQ(falling(), 0);

    closeBalloon();
    EXPECT_THAT(texts(), Not(Contains(*word)));
    EXPECT_EQ(falling(), game.firstField);
  }
}

TEST_F(WordsGame, TheQuitButtonWorksInPlayOnly) {
  constexpr Point quitCorner{950, 10};  // outside the balloon's close button
  toTheTree();
  tap(quitCorner);
  frames(2);
  EXPECT_EQ(balloon(), 46);
  ASSERT_EQ(world().scene, SceneId::Alphgame);

  closeBalloon();
  tap(quitCorner);
  frames();
  ASSERT_EQ(world().scene, SceneId::Alph1);
  EXPECT_EQ(place(), Point(456, 416));
  EXPECT_FALSE(world().wonword);
}

// The pad stands where it is pressed, so a tap on the quit button leaves the bucket where it is, and a run
// with that tap goes as one without it. A quit in the very frame of the third wrong letter leaves the loss
// its balloon.
TEST_F(WordsGame, AQuitInTheFrameThatEndsTheGameWaitsForTheEndBalloon) {
  constexpr Point quitCorner{950, 10};
  const auto standStill = [](Player& player) {
    player.world().dpadcontrol = player.world().pickupreminder = true;
    player.enter(SceneId::Alph1, atTheGate);
    startWordsGame(player);
    player.closeBalloon();
  };
  int framesToLoss = 0;
  {
    Player first;
    standStill(first);
    for (; first.balloon() != 47 && framesToLoss < 5000; ++framesToLoss) first.frames();
    ASSERT_EQ(first.balloon(), 47);
  }

  Player quitter;
  standStill(quitter);
  quitter.frames(framesToLoss - 1);
  ASSERT_EQ(quitter.balloon(), 0);
  quitter.press(quitCorner);
  quitter.frames();
  quitter.release();
  EXPECT_EQ(quitter.world().scene, SceneId::Alphgame);
  EXPECT_EQ(quitter.listen(), 47);
  quitter.frames();
  EXPECT_EQ(quitter.world().scene, SceneId::Alph1);
  EXPECT_FALSE(quitter.world().wonword);
}

// From its start at 440 the bucket goes 16 a frame, so the step that would take it past the edge stays
// undone.
TEST_F(WordsGame, TheBucketStopsAtTheLeftEdge) {
  toTheTree();
  closeBalloon();
  Thumb thumb(*this);
  for (int frame = 0; frame < 30; ++frame) {
    thumb.steer(find("bucket"_art)->position(), {-1, 0});
    frames();
  }
  EXPECT_EQ(find("bucket"_art)->x, 8);
}

TEST_F(WordsGame, EachWrongLetterTakesTheRightmostLifeAndTheThirdLoses) {
  toTheTree();
  closeBalloon();
  ASSERT_TRUE(until([this] { return lives() == 2; }, 2000));
  EXPECT_EQ(findAll("guycount"_art).back()->position(), Point(456, 72));
  ASSERT_TRUE(until([this] { return balloon() != 0; }, 2000));
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(listen(), 47);
  frames();
  ASSERT_EQ(world().scene, SceneId::Alph1);
  EXPECT_EQ(place(), Point(456, 416));
  EXPECT_FALSE(world().wonword);
}

TEST_F(WordsGame, TheReplayStopsInTheFrameOfTheThirdMiss) {
  enterReplay(*this, MinigameId::Words);
  closeBalloon();
  ASSERT_TRUE(until([this] { return lives() == 0; }, 3000));
  std::vector<Point> letters;
  for (const ArtName letter : alphabet)
    if (const Clip* clip = find(letter)) letters.push_back(clip->position());
  frames(12);
  std::vector<Point> later;
  for (const ArtName letter : alphabet)
    if (const Clip* clip = find(letter)) later.push_back(clip->position());
  EXPECT_EQ(later, letters);
  EXPECT_EQ(balloon(), 0);
  EXPECT_THAT(sounds(), Contains("alphlose"));
  EXPECT_TRUE(reachRetryPanel(*this));
  EXPECT_THAT(texts(), Not(Contains("NEW HIGH SCORE!")));
}

TEST_F(WordsGame, TheReplayKeepsItsHighScore) {
  expectReplayProtocol(*this, MinigameId::Words, [this] { playWords(*this); });
}

// Of twenty children, each a quarter of a second late and up to 16 points off, most spell the word
// within five goes.
TEST(WordsGameFairness, MostChildrenWinWithinFiveTries) {
  constexpr int children = 20;
  constexpr int goes = 5;
  int winners = 0;
  for (std::uint64_t seed = 1; seed <= children; ++seed) {
    Player child(Session::Setup{.seed = seed * 7919});
    child.world().pickupreminder = true;
    child.enter(SceneId::Alph1, atTheGate);
    Thumbing thumb = childsThumb;
    thumb.seed = seed;
    for (int go = 1; go <= goes; ++go) {
      startWordsGame(child);
      if (playWords(child, thumb)) {
        ++winners;
        break;
      }
    }
  }
  std::cout << "words game: " << winners << " of " << children << " children win within " << goes
            << " tries\n";
  EXPECT_GE(winners, 15);
}

}  // namespace
}  // namespace zv

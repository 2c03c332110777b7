/*
 * Plays the words game from what the screen shows: every frame it takes a glance at the letters,
 * slate and bucket, plans from a glance that may be some frames old, and moves the thumb towards
 * the goal. The play loop lets the open balloon decide what comes next, and a new opening balloon
 * starts a new word. The functions at the end wrap it into story steps, from the gate into the
 * game and back.
 */
#include "lands/glyphmoor/words_player.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>
#include <random>

#include "drive/thumb.h"
#include "lands/glyphmoor/words_plan.h"
#include "shell/alphabet.h"

namespace zv {
namespace {

constexpr double closeEnough = 8;  // of the goal, where he lifts his thumb

// Letters are named by their index, so the alphabet must run in order from a. The bucket has to be
// on the screen, since its clip is read without a check.
WordsSight look(const Player& player) {
  WordsSight sight;
  for (std::size_t index = 0; index < std::size(alphabet); ++index) {
    if (const Clip* letter = player.find(alphabet[index]))
      sight.letters.push_back({static_cast<char>('a' + index), letter->position()});
  }
  // The slate is written on the background, beneath everything else.
  sight.caught = player.texts().front();
  sight.bucket = player.find("bucket"_art)->x;
  return sight;
}

class WordsPlayer {
 public:
  WordsPlayer(Player& player, const Thumbing& thumbing)
      : player_(player), thumbing_(thumbing), dice_(thumbing.seed), thumb_(player) {}

  bool play() {
    for (;;) {
      const int said = player_.balloon();
      if (said == wordsOpening) {
        // The word is written over the opening balloon, so it is read before that closes. Old
        // glances go too, or a late player would steer by the last word's slate and letters.
        word_ = wordShown(player_.texts());
        sights_.clear();
        thumb_.lift();
        player_.closeBalloon();
        continue;
      }
      if (said == wordsMisspelt || said == wordsSpelt) {
        thumb_.lift();
        player_.listen();
        EXPECT_TRUE(player_.until([&] { return player_.world().scene == SceneId::Alph1; }, 2));
        return said == wordsSpelt;
      }
      // A replay can end without a last balloon, so the lives or the scene being gone counts as
      // lost.
      if (player_.findAll("guycount"_art).empty() || player_.world().scene != scene_) {
        thumb_.lift();
        return false;
      }
      steer();
      player_.frames();
    }
  }

 private:
  void steer() {
    sights_.push_back(look(player_));
    // With a lag of 6 the queue holds seven glances and the front one is six frames old; with none
    // it holds just the present one. Until it fills, the first glance is used.
    if (std::ssize(sights_) > thumbing_.lag + 1) sights_.pop_front();
    const WordsSight& seen = sights_.front();
    // The goal comes from the late glance, but the thumb pushes from where the bucket is now.
    const Point bucket = player_.find("bucket"_art)->position();
    const double goal = plan(seen);
    if (std::abs(goal - bucket.x) <= closeEnough) return thumb_.lift();
    thumb_.steer(bucket, {goal - bucket.x, 0});
  }

  // He aims afresh at each letter as it comes into sight.
  double plan(const WordsSight& seen) {
    const char needed = neededLetter(seen, word_);
    if (std::ranges::find(seen.letters, needed, &FallingLetter::name) == seen.letters.end()) {
      aimedFor_.reset();
    } else if (aimedFor_ != needed) {
      // The error is drawn once and kept while the letter stays in sight. Drawn every frame, it
      // would make the goal jump about.
      aimedFor_ = needed;
      aim_ = std::uniform_real_distribution(-thumbing_.aimError, thumbing_.aimError)(dice_);
    }
    return bucketGoal(seen, word_, aim_);
  }

  Player& player_;
  const Thumbing thumbing_;
  std::mt19937_64 dice_;
  Thumb thumb_;
  // Members are initialised in the order they are declared, so this has to stay below player_.
  const SceneId scene_ = player_.world().scene;
  std::string word_;
  std::deque<WordsSight> sights_;
  std::optional<char> aimedFor_;
  double aim_ = 0;
};

}  // namespace

bool playWords(Player& player, const Thumbing& thumbing) { return WordsPlayer(player, thumbing).play(); }

void loseWordsGame(Player& player) {
  EXPECT_EQ(player.listen(), wordsOpening);
  EXPECT_TRUE(player.until([&] { return player.balloon() == wordsMisspelt; }, 5000));
  player.listen();
}

void startWordsGame(Player& player) {
  if (!player.world().treeready) {
    EXPECT_EQ(player.talkTo("_n"_art), 49);
  }
  player.walkOnto("alph1spc"_art);
  EXPECT_TRUE(player.until([&] { return player.world().scene == SceneId::Alphgame; }, 2));
}

void winWordsGame(Player& player) {
  constexpr int mostTries = 10;
  for (int tries = 1; !playWords(player); ++tries) {
    // The tenth lost game ends the attempt.
    ASSERT_LT(tries, mostTries);
    ASSERT_EQ(player.world().scene, SceneId::Alph1);
    startWordsGame(player);
  }
  ASSERT_EQ(player.world().scene, SceneId::Alph1);
}

void fetchFlute(Player& player) {
  EXPECT_NE(player.walkOnto("flute"_art), Stopped::NoWay);
  EXPECT_TRUE(player.world().hasflute);
}

}  // namespace zv

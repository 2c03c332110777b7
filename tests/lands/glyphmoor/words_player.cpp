#include "lands/glyphmoor/words_player.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>
#include <random>

#include "drive/thumb.h"
#include "shell/alphabet.h"

namespace zv {
namespace {

constexpr int opening = 46;
constexpr int misspelt = 47;
constexpr int spelt = 48;

// What he knows of the pictures: a letter is some 40 x 58 about its middle, the bucket 44 wide with its
// origin in the middle of its rim, which stands at y 504.
constexpr double rim = 495;
constexpr double bucketBottom = 558;
constexpr double letterHalfHeight = 29;
constexpr double reach = 44;       // from the bucket's middle to a letter's that still touches it
constexpr double margin = 10;      // he keeps a little further off than that
constexpr double lookAhead = 200;  // how far above the rim a falling letter worries him
constexpr double closeEnough = 8;

struct Letter {
  char name;
  Point place;
};
struct Sight {
  std::vector<Letter> letters;
  std::string caught;
  double bucket = 0;
};

bool isWord(const std::string& text) {
  return text.size() == 5 && std::ranges::all_of(text, [](char c) { return std::islower(c); });
}

Sight look(const Player& player) {
  Sight sight;
  for (std::size_t index = 0; index < std::size(alphabet); ++index) {
    if (const Clip* letter = player.find(alphabet[index]))
      sight.letters.push_back({static_cast<char>('a' + index), letter->position()});
  }
  // The slate is written on the background, beneath everything else.
  sight.caught = player.texts().front();
  sight.bucket = player.find("bucket"_art)->x;
  return sight;
}

// Reads the word off the screen over the opening balloon.
std::string readWord(const Player& player) {
  const std::vector<std::string> texts = player.texts();
  const auto word = std::find_if(texts.begin() + 1, texts.end(), isWord);
  return word == texts.end() ? std::string() : *word;
}

class WordsPlayer {
 public:
  WordsPlayer(Player& player, const Thumbing& thumbing)
      : player_(player), thumbing_(thumbing), dice_(thumbing.seed), thumb_(player) {}

  bool play() {
    for (;;) {
      const int said = player_.balloon();
      if (said == opening) {
        word_ = readWord(player_);
        sights_.clear();
        thumb_.lift();
        player_.closeBalloon();
        continue;
      }
      if (said == misspelt || said == spelt) {
        thumb_.lift();
        player_.listen();
        EXPECT_TRUE(player_.until([&] { return player_.world().scene == SceneId::Alph1; }, 2));
        return said == spelt;
      }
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
    if (std::ssize(sights_) > thumbing_.lag + 1) sights_.pop_front();
    const Sight& seen = sights_.front();
    const Point bucket = player_.find("bucket"_art)->position();
    const double goal = plan(seen);
    if (std::abs(goal - bucket.x) <= closeEnough) return thumb_.lift();
    thumb_.steer(bucket, {goal - bucket.x, 0});
  }

  // Under the letter he needs, but never through a wrong one that is about to land.
  double plan(const Sight& seen) {
    if (seen.caught.size() >= word_.size()) return seen.bucket;
    const char needed = word_[seen.caught.size()];
    const auto wanted = std::ranges::find(seen.letters, needed, &Letter::name);
    // He aims afresh at each letter as it comes into sight.
    if (wanted == seen.letters.end()) {
      aimedFor_.reset();
    } else if (aimedFor_ != needed) {
      aimedFor_ = needed;
      aim_ = std::uniform_real_distribution(-thumbing_.aimError, thumbing_.aimError)(dice_);
    }

    double goal = seen.bucket;
    if (wanted != seen.letters.end() && wanted->place.y + letterHalfHeight < bucketBottom)
      goal = wanted->place.x + aim_;

    std::vector<std::pair<double, double>> threats;
    for (const Letter& letter : seen.letters) {
      const double bottom = letter.place.y + letterHalfHeight;
      if (letter.name == needed || bottom < rim - lookAhead ||
          letter.place.y - letterHalfHeight > bucketBottom)
        continue;
      if (wanted != seen.letters.end() && letter.place.y < wanted->place.y - 2 * letterHalfHeight) continue;
      threats.push_back({letter.place.x - reach - margin, letter.place.x + reach + margin});
    }
    // Out of the way of one that is already over him, to the side nearer the goal.
    for (const auto& [left, right] : threats) {
      if (left < seen.bucket && seen.bucket < right)
        return goal < seen.bucket ? left - closeEnough : right + closeEnough;
    }
    for (const auto& [left, right] : threats) {
      if (seen.bucket <= left && left < goal) goal = left - closeEnough;
      if (goal < right && right <= seen.bucket) goal = right + closeEnough;
    }
    return goal;
  }

  Player& player_;
  const Thumbing thumbing_;
  std::mt19937_64 dice_;
  Thumb thumb_;
  const SceneId scene_ = player_.world().scene;
  std::string word_;
  std::deque<Sight> sights_;
  std::optional<char> aimedFor_;
  double aim_ = 0;
};

}  // namespace

bool playWords(Player& player, const Thumbing& thumbing) { return WordsPlayer(player, thumbing).play(); }

void loseWordsGame(Player& player) {
  EXPECT_EQ(player.listen(), opening);
  EXPECT_TRUE(player.until([&] { return player.balloon() == misspelt; }, 5000));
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

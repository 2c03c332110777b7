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
    world().musictest = world().pickupreminder = true;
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

// Of twenty children, each a quarter of a second late and up to 16 points off, most spell the word
// within five goes.
TEST(WordsGameFairness, MostChildrenWinWithinFiveTries) {
  constexpr int children = 20;
  constexpr int goes = 5;
  int winners = 0;
  for (std::uint64_t seed = 1; seed <= children; ++seed) {
    Player child(Session::Setup{.seed = seed * 7919});
    child.world().musictest = child.world().pickupreminder = true;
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

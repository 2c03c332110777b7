/*
 * Checks the block of crowns that shields the gem and loses one crown to a shot that hits it.
 * Through ready() a test picks the instrument and starts from empty meters, so a score above 0
 * means that a shot got through. Crowns that fall stay in the scene and merely turn invisible,
 * which is how fallen() finds them. The pointers belong to one battle, so ready() collects them
 * anew.
 */
#include <set>

#include "shell/instruments.h"
#include "support/battle_test.h"

namespace zv {
namespace {

class KingsBattle : public BattleTest {
 protected:
  // With `first` on the current track and every meter empty.
  void ready(InstrumentId first) {
    LineUp lineUp = startingThree(SongId::King).lineUp;
    // This works as well for an instrument outside the starting three: nothing is erased then, and
    // the first two fill the other places.
    std::erase(lineUp, first);
    readyBattle(SongId::King, {{first, lineUp[0], lineUp[1]}, {0, 0, 0}});
    crowns = find("k1"_art)->parent()->children();
  }

  // Counted from 1, in rows from the top left.
  std::vector<int> fallen() const {
    std::vector<int> numbers;
    for (int n = 0; n < std::ssize(crowns); ++n) {
      if (!crowns[n]->visible) numbers.push_back(n + 1);
    }
    return numbers;
  }

  int score() const { return stage().trackBar().tracks().front().score; }

  std::vector<Node*> crowns;
};

TEST_F(KingsBattle, TheFirstCrownTurnsTheBlockAndTheGemKeepsStep) {
  ready(InstrumentId::Tuba);
  ASSERT_EQ(crowns.size(), 16u);
  EXPECT_EQ(crowns.back()->position(), Point(848, 404));
  frames(37);
  EXPECT_EQ(crowns[0]->y, 358);
  EXPECT_EQ(crowns[1]->y, 354);

  std::set<double> gemHeights;
  until([&] {
    gemHeights.insert(stage().gem().y);
    // The wait also ends when the gem is no longer 36 above the last crown; the balloon checked
    // next would then be missing.
    return over() || stage().gem().y - crowns.back()->y != -36;
  });
  EXPECT_EQ(balloon(), 411);
  EXPECT_EQ(*gemHeights.begin(), 336);
  EXPECT_EQ(*gemHeights.rbegin(), 440);
}

TEST_F(KingsBattle, EachCrownStopsOneShotUntilAWayIsOpen) {
  ready(InstrumentId::Guitar);
  std::size_t gone = 0;
  for (int beat = 1; score() == 0; ++beat) {
    ASSERT_LT(beat, 24);
    playToBeat(beat);
    // Not every beat finds another crown gone. When one has, it must be exactly one, with the
    // score still 0.
    if (fallen().size() == gone) continue;
    EXPECT_EQ(fallen().size(), ++gone);
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(find("guitarshotmask"_art)->x, find("brainpoof"_art)->x);
  }
  EXPECT_GE(gone, 3u);

  ready(InstrumentId::Guitar);
  EXPECT_THAT(fallen(), testing::IsEmpty());
}

TEST_F(KingsBattle, AShotOfManyPiecesTakesOneCrownAndNoMore) {
  for (const InstrumentId instrument : {InstrumentId::Piano, InstrumentId::Voice, InstrumentId::Sax}) {
    SCOPED_TRACE(instrumentInfo(instrument).stem);
    ready(instrument);
    walk({1, 0}, 57);
    playToBeat(2);
    const std::size_t before = fallen().size();
    frames(40);
    EXPECT_EQ(fallen().size(), before + 1);
    EXPECT_EQ(score(), 0);
  }
}

TEST_F(KingsBattle, ATubaFliesThroughTheCrownsAndOnlyItsBlastTakesOne) {
  ready(InstrumentId::Tuba);
  walk({1, 0}, 40);
  playToBeat(1);
  // After 30 frames the tuba's box overlaps a crown without harm; the blast comes within the next
  // 6.
  frames(30);
  EXPECT_TRUE(
      std::ranges::any_of(crowns, [&](Node* crown) { return crown->boxMeets(*find("tubashot"_art)); }));
  EXPECT_THAT(fallen(), testing::IsEmpty());
  frames(6);
  EXPECT_EQ(fallen().size(), 1u);
}

TEST_F(KingsBattle, AWinMakesTheKingSingUnderMoreFireworks) {
  readyBattle(SongId::King);
  const std::size_t before = findAll("firework9"_art).size();
  EXPECT_TRUE(Battler(*this).play());
  EXPECT_EQ(balloon(), 412);
  EXPECT_TRUE(find("brain9sings"_art));
  EXPECT_GT(findAll("firework9"_art).size(), before);
}

}  // namespace
}  // namespace zv

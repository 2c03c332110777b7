/*
 * Tests the worm grinder in Happyland3: who may work its switch, how it runs down after a squish,
 * and whether its belts can be crossed. Walking onto "happymach" flips world().grinders, but the
 * machine's look follows later, once the belts are empty, so the tests check the flag and the
 * clips separately.
 */
#include "lands/happid/worms_player.h"

namespace zv {
namespace {

constexpr Point eastGate{880, 320};

class Grinder : public GameTest {
 protected:
  bool looksStopped() const { return find("hap3broke"_art) && find("happmachoff"_art); }
};

TEST_F(Grinder, TheSwitchWorksOnlyOnceTheBossHasExplainedIt) {
  enter(SceneId::Happyland3, eastGate);
  // Tried before any talk, to show that the switch does nothing yet.
  walkOnto("happymach"_art);
  EXPECT_FALSE(world().grinders);
  EXPECT_FALSE(find("Arrow"_art));

  EXPECT_EQ(talkTo("happidshadow"_art), 36);
  EXPECT_THAT(world().quests, Contains(QuestId::StartGrinder));
  EXPECT_TRUE(find("Arrow"_art));
  EXPECT_EQ(talkTo("happidshadow"_art), 24);
  EXPECT_EQ(talkTo("happidworker"_art, 3), 12);

  walkOnto("happymach"_art);
  EXPECT_TRUE(world().grinders);
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_FALSE(until([this] { return looksStopped(); }, 600)) << "the belts ran empty between two waves";
  EXPECT_LE(findAll("worm"_art).size(), 12u);
  EXPECT_EQ(talkTo("happidworker"_art, 3), 40);
}

TEST_F(Grinder, TreadingOnAWormStopsItOnceTheBeltsHaveEmptied) {
  world().broke = false;
  // Sets the machine running through the world's flags, which must be done before entering,
  // without the talk and the switch.
  world().grinders = world().pipeon = true;
  enter(SceneId::Happyland3, {688, 536});
  ASSERT_TRUE(until([this] { return balloon() != 0; }));
  EXPECT_EQ(place(), Point(704, 536));
  EXPECT_EQ(world().SAVEGAME.get<int>("wormsquished"), 1);
  EXPECT_EQ(listen(), 136);

  walkOnto("happymach"_art);
  EXPECT_FALSE(world().grinders);
  // The flag drops at once, while worms still on the belts keep the machine from looking stopped.
  EXPECT_FALSE(looksStopped());
  ASSERT_TRUE(until([this] { return looksStopped(); }));
  EXPECT_FALSE(find("worm"_art));
  EXPECT_FALSE(world().pipeon);

  walkOnto("happymach"_art);
  EXPECT_TRUE(world().grinders);
}

TEST_F(Grinder, TheBeltsCanBeCrossedInEitherControlModeWithTheFruitOnAnySide) {
  for (const bool pad : {false, true}) {
    for (const Point offset : {Point{16, -16}, {-40, -16}, {-12, -48}, {-12, 24}}) {
      // Each of the eight crossings leaves the grinders on, so the state is set back before the
      // scene is entered again. The offsets hold the fruit to the right, left, above and below.
      world().setPadControl(pad);
      world().broke = true;
      world().grinders = false;
      carry(ItemId::HappyFruit, offset);
      enter(SceneId::Happyland3, eastGate);
      startGrinderAndCross(*this);
      EXPECT_EQ(world().scene, SceneId::Happyland4) << offset;
      EXPECT_TRUE(world().grinders) << offset;
      EXPECT_THAT(sounds(), Not(Contains("sawblade")));
    }
  }
}

}  // namespace
}  // namespace zv

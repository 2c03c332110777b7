#include "lands/techville/alley.h"
#include "lands/techville/tech1.h"
#include "lands/techville/tech2.h"
#include "shell/steering.h"
#include "support/game_test.h"

namespace zv {
namespace {

using enum SceneId;

constexpr int techvilleHint = 107;
constexpr int alleyLost = 285;

class Techville : public GameTest {
 protected:
  void SetUp() override { world().musictest = true; }

  bool questionMarkShows() const {
    const Clip* mark = find("qmark"_art);
    return mark && mark->visible;
  }
};

TEST_F(Techville, TheEntranceAddsItsHintOnceAndNotAfterTheChalice) {
  enter(Tech1, tech1::fromPartopia);
  enter(Tech1, tech1::fromStreet);
  EXPECT_THAT(world().oraclespeech, Contains(techvilleHint).Times(1));

  world().oraclespeech = {108};
  world().hastechchalice = true;
  enter(Tech1, tech1::fromPartopia);
  EXPECT_THAT(world().oraclespeech, ElementsAre(108));
}

TEST_F(Techville, TheEntranceGreetsHimAndLeadsBackToPartopia) {
  enter(Tech1, tech1::fromPartopia);
  EXPECT_EQ(talkTo("techlord"_art), 283);
  ASSERT_EQ(walkOut(Part6), Stopped::Scene);
  EXPECT_EQ(place(), (Point{880, 320}));
}

// The pads take him with what he carries, whether he or only his item steps on; each side's landing lies
// clear of the other's pad, also with an item on either side of him.
TEST_F(Techville, ThePadsBeamHimAndHisItemBetweenTheEntranceAndTheStreet) {
  for (const Point offset : {Point{16, -16}, Point{-40, -16}}) {
    enter(Tech1, tech1::fromPartopia);
    carry(ItemId::Wrench, offset);
    ASSERT_EQ(walkOnto("tech1spc"_art), Stopped::Scene);
    EXPECT_EQ(world().scene, Tech2);
    EXPECT_EQ(place(), tech2::fromEntrance);
    EXPECT_THAT(sounds(), Contains("techzap"));
    frames(4);
    ASSERT_EQ(world().scene, Tech2) << "landing on the street carrying at " << offset;
    EXPECT_EQ(world().inventory, ItemId::Wrench);

    ASSERT_EQ(walkOnto("tech1spc"_art), Stopped::Scene);
    EXPECT_EQ(world().scene, Tech1);
    EXPECT_EQ(place(), tech1::fromStreet);
    frames(4);
    EXPECT_EQ(world().scene, Tech1) << "landing at the entrance carrying at " << offset;
  }

  // Only the wrench, held out ahead of him, is carried onto the pad.
  enter(Tech1, {600, 320});
  carry(ItemId::Wrench, {60, -56});
  const Clip& pad = *find("tech1spc"_art);
  ASSERT_FALSE(touching(*world().carriedClip(), pad));
  Thumb thumb(*this);
  for (int frame = 0; frame < 12 && world().scene == Tech1; ++frame) {
    ASSERT_FALSE(walkScene().dood.boxMeets(pad));
    thumb.steer(place(), {1, 0});
    frames();
  }
  EXPECT_EQ(world().scene, Tech2);
  EXPECT_EQ(world().inventory, ItemId::Wrench);
}

// An item that a record holds out at any offset may land on the far pad: it beams him only once it has been
// carried off and on again.
TEST_F(Techville, WhatLandsOnTheFarPadDoesNotBeamHimStraightBack) {
  const Point onTheStreetsPad = tech2::padPlace - tech2::fromEntrance + Point{8, 8};
  const Point onTheEntrancesPad = tech1::padPlace - tech1::fromStreet + Point{8, 8};
  for (const auto& [to, landing, offset, from] :
       {std::tuple{Tech2, tech2::fromEntrance, onTheStreetsPad, Tech1},
        std::tuple{Tech1, tech1::fromStreet, onTheEntrancesPad, Tech2}}) {
    SCOPED_TRACE(testing::Message() << "landing with the item at " << offset);
    carry(ItemId::Wrench, offset);
    enter(to, landing);
    const Clip& pad = *find("tech1spc"_art);
    const auto itemOnPad = [&] { return touching(*world().carriedClip(), pad); };
    ASSERT_TRUE(itemOnPad());
    frames(4);
    EXPECT_EQ(world().scene, to);

    Thumb thumb(*this);
    for (int frame = 0; frame < 8 && itemOnPad(); ++frame) {
      thumb.steer(place(), {0, 1});
      frames();
    }
    ASSERT_FALSE(itemOnPad());
    for (int frame = 0; frame < 12 && world().scene == to; ++frame) {
      thumb.steer(place(), {0, -1});
      frames();
    }
    EXPECT_EQ(world().scene, from);
  }
}

TEST_F(Techville, TheStreetsDoorsLeadInAndItsReturnsStayOut) {
  struct Row {
    SceneId door;
    Point inside;
    Point back;
  };
  const Row rows[] = {{Tech4, {480, 552}, tech2::fromLobby}, {Alley, alley::fromStreet, tech2::fromAlley}};
  for (const Row& row : rows) {
    enter(Tech2, tech2::fromEntrance);
    ASSERT_EQ(walkOut(row.door), Stopped::Scene);
    EXPECT_EQ(place(), row.inside);
    ASSERT_EQ(walkOut(Tech2), Stopped::Scene);
    EXPECT_EQ(place(), row.back);
    frames(4);
    EXPECT_EQ(world().scene, Tech2);
  }
  enter(Tech2, tech2::fromDataCentre);
  frames(4);
  EXPECT_EQ(world().scene, Tech2);
  EXPECT_EQ(place(), tech2::fromDataCentre);
}

// A thumb held on a doorway anywhere across its lit width takes him in, stepping up from the kerb where he
// stands below it.
TEST_F(Techville, EachStreetDoorTakesHimInAcrossItsWholeWidth) {
  struct Row {
    SceneId door;
    double left, right;  // where his middle can stand and still be inside the drawn doorway
  };
  const Row rows[] = {{Tech4, 240, 288}, {Alley, 440, 480}, {Tech3, 680, 728}};
  for (const Row& row : rows) {
    for (double x = row.left; x <= row.right; x += walkingSpeed) {
      enter(Tech2, {x, tech2::fromLobby.y});
      Thumb thumb(*this);
      for (int frame = 0; frame < 8 && world().scene == Tech2; ++frame) {
        thumb.steer(place(), {0, -1});
        frames();
      }
      EXPECT_EQ(world().scene, row.door) << "from below the door at x " << x;
    }
  }
}

TEST_F(Techville, TheCloudDriftsLeftAndComesRoundButWaitsForABalloon) {
  enter(Tech2, tech2::fromEntrance);
  tech2& street = dynamic_cast<tech2&>(scene());
  frames(10);
  EXPECT_EQ(street.cloud().x, tech2::cloudStart.x - 10);
  street.cloud().x = tech2::cloudGone;
  frames();
  EXPECT_EQ(street.cloud().x, tech2::cloudBack);

  ASSERT_NE(walkOnto("techlord"_art, 0), Stopped::NoWay);
  ASSERT_EQ(balloon(), 284);
  const double x = street.cloud().x;
  frames(10);
  EXPECT_EQ(street.cloud().x, x);
}

TEST_F(Techville, TheLordWhoLostHisAlleyGivesTheQuestWhichTheAlleyCompletes) {
  enter(Tech2, tech2::fromEntrance);
  EXPECT_TRUE(questionMarkShows());
  EXPECT_EQ(talkTo("techlord"_art, 1), alleyLost);
  EXPECT_FALSE(questionMarkShows());
  EXPECT_THAT(world().quests, ElementsAre(QuestId::FindAlley));

  ASSERT_EQ(walkOut(Alley), Stopped::Scene);
  EXPECT_TRUE(world().foundalley);
  EXPECT_THAT(world().quests, IsEmpty());
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::FindAlley));
  ASSERT_EQ(walkOut(Tech2), Stopped::Scene);
  EXPECT_FALSE(questionMarkShows());
  EXPECT_EQ(talkTo("techlord"_art, 1), alleyLost);
  EXPECT_THAT(world().quests, IsEmpty());
}

TEST_F(Techville, AnAlleyFoundUnaskedCompletesTheQuestAndTheStreetAsksNoMore) {
  enter(Alley, alley::fromStreet);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::FindAlley));
  EXPECT_THAT(world().quests, IsEmpty());
  enter(Tech2, tech2::fromAlley);
  EXPECT_FALSE(find("qmark"_art));
  EXPECT_EQ(talkTo("techlord"_art, 1), alleyLost);
  EXPECT_THAT(world().quests, IsEmpty());
}

// From a new game, visit after visit: the scenery shown, and what he says about it.
TEST_F(Techville, TheAlleyShowsItsFourSceneriesInTurnAndHeTalksAboutEach) {
  const int remarks[] = {295, 296, 297, 298, 295};
  for (int visit = 0; visit < 5; ++visit) {
    enter(Alley, alley::fromStreet);
    const Clip* walls = find("alleyobj"_art);
    ASSERT_TRUE(walls);
    EXPECT_EQ(walls->currentFrame(), visit % 4 + 1) << "visit " << visit + 1;
    frames(3);
    EXPECT_EQ(walls->currentFrame(), visit % 4 + 1);
    EXPECT_EQ(world().paint, (visit + 1) % 4 + 1);
    EXPECT_EQ(talkTo("techlord"_art), remarks[visit]);
    // Once a visit: now he only blocks.
    ASSERT_NE(walkTo({560, 320}), Stopped::NoWay);
    EXPECT_EQ(walkOnto("techlord"_art), Stopped::Arrived);
    EXPECT_EQ(balloon(), 0);
  }
  ASSERT_EQ(walkOut(Tech2), Stopped::Scene);
  EXPECT_EQ(place(), tech2::fromAlley);
}

}  // namespace
}  // namespace zv

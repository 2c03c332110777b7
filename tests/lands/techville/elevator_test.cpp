#include "lands/techville/elevator.h"

#include "support/game_test.h"

namespace zv {
namespace {

// Indexed by floor minus one: floor 3 is floorScene[2], which is Tech6.
constexpr SceneId floorScene[] = {SceneId::Tech4, SceneId::Tech5, SceneId::Tech6, SceneId::Tech7,
                                  SceneId::Tech8};
using Code = std::array<int, 3>;
constexpr int towerTheme = 11;
// The order of the three numbers counts: 12, 4, 9 rides to floor 2, while 4, 12, 9 is refused.
constexpr Code toFloor2{12, 4, 9}, toFloor3{6, 14, 1}, toFloor4{11, 2, 13}, toFloor5{7, 5, 10},
    toCastle{3, 16, 8};

// Wherever the lift leaves for, the tests find a room that stays put.
class Landing : public Scene {
 public:
  using Scene::Scene;

 private:
  void sceneset() override {}
};

const SceneRegistry& withLandings() {
  // Built once, on the first call, and static because the fixture hands its address to GameTest,
  // so it must outlive every test.
  static const SceneRegistry registry = [] {
    SceneRegistry scenes = allScenes();
    for (const SceneId id : floorScene) scenes.add<Landing>(id);
    scenes.add<Landing>(SceneId::Castle);
    return scenes;
  }();
  return registry;
}

class Lift : public GameTest {
 protected:
  Lift() : GameTest({.scenes = &withLandings()}) {}

  elevator& lift() { return dynamic_cast<elevator&>(scene()); }
  void board(int floor) {
    // Set before entering, since the cabin shows this floor and judges the codes by it.
    world().fromfloor = floor;
    enter(SceneId::Elevator, {264, 472});
    // What plays on the floors is theirs to test: here they keep the tower's theme as it is.
    world().nowplaying = towerTheme;
  }
  void key(int n) { tapOn(lift().button(n)); }
  void dial(const Code& code) {
    for (const int n : code) key(n);
    // One frame after the last key, by which time the tests expect either the buzz or a closing
    // door.
    frames();
  }
  // Counts instead of asking whether the sound is there, so that two buzzes at once would fail.
  int buzzes() {
    const auto playing = sounds();
    return static_cast<int>(std::ranges::count(playing, "ebwrong"));
  }
  // The refusal: one buzz at once, the presses gone, and the panel dark and taking presses once it ends.
  void expectRefused() {
    EXPECT_EQ(buzzes(), 1);
    // The pressed keys are forgotten at once, but presses() stays above 0 until the buzz ends.
    // That count, not the empty list, tells when the panel takes keys again.
    EXPECT_THAT(lift().pressed(), IsEmpty());
    EXPECT_FALSE(lift().closing());
    ASSERT_TRUE(until([this] { return lift().presses() == 0; }, 200));
    for (int n = 1; n <= elevator::buttons; ++n) EXPECT_EQ(lift().button(n).currentFrame(), 1) << n;
    EXPECT_EQ(world().scene, SceneId::Elevator);
  }
  Point arrival() const { return {world().dudx, world().dudy}; }
  // Rides to the end and gives where it arrived.
  SceneId rideOut() {
    // Call it only after a ride has been started. These are EXPECTs because an ASSERT cannot be
    // used in a function that returns a value; if the ride never ends, the caller gets Elevator
    // back and its own comparison fails too.
    EXPECT_TRUE(lift().closing());
    EXPECT_TRUE(until([this] { return world().scene != SceneId::Elevator; }, 600));
    return world().scene;
  }
};

TEST_F(Lift, EveryCodeRidesFromEveryFloorThatMayUseItAndNeverTellsItself) {
  // Without this flag the code for floor 5 is refused.
  world().wonhd = true;
  const std::pair<Code, int> rides[] = {
      {toFloor2, 2}, {toFloor3, 3}, {toFloor4, 4}, {toFloor5, 5}, {toCastle, elevator::castle}};
  for (int from = 1; from <= 5; ++from) {
    for (const auto& [code, target] : rides) {
      // A floor's own code is refused, not ridden; the next test covers those cases.
      if (target == from) continue;
      SCOPED_TRACE("from floor " + std::to_string(from) + " to " + std::to_string(target));
      board(from);
      EXPECT_EQ(lift().floorView().currentFrame(), from);
      dial(code);
      EXPECT_EQ(buzzes(), 0);
      for (const int n : code) EXPECT_EQ(lift().button(n).currentFrame(), 2) << "a ridden code stays lit";
      if (target == elevator::castle) {
        EXPECT_THAT(texts(), Contains("CASTLE WARP!"));
      }
      const bool castle = target == elevator::castle;
      EXPECT_EQ(rideOut(), castle ? SceneId::Castle : floorScene[target - 1]);
      EXPECT_EQ(arrival(), castle ? elevator::castleArrival : elevator::floorArrival);
    }
  }
}

TEST_F(Lift, EachRefusalBuzzesOnceAndLeavesThePanelReadyForTheNextCode) {
  struct Refusal {
    const char* what;
    int floor;
    bool wonhd;
    Code code;  // all zero: the lobby button
  };
  const Refusal refusals[] = {
      {"floor 2's own code", 2, true, toFloor2},
      {"floor 3's own code", 3, true, toFloor3},
      {"floor 4's own code", 4, true, toFloor4},
      {"floor 5's own code", 5, true, toFloor5},
      {"floor 5 before the hd room", 1, false, toFloor5},
      {"floor 5 before the hd room, from floor 4", 4, false, toFloor5},
      {"a wrong code", 1, true, {1, 2, 3}},
      {"a good code in the wrong order", 3, true, {4, 12, 9}},
      {"the lobby button on floor 1", 1, true, {}},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    world().wonhd = refusal.wonhd;
    board(refusal.floor);
    // No key has the number 0, so a zero marks the lobby row. Keys 7 and 8 go first, so that the
    // refusal has a half-entered code to clear.
    if (refusal.code[0] == 0) {
      key(7);
      key(8);
      tapOn(lift().lobbyButton());
    } else {
      dial(refusal.code);
    }
    expectRefused();
    // The next code is taken whole.
    dial(toCastle);
    EXPECT_EQ(buzzes(), 0);
    EXPECT_EQ(rideOut(), SceneId::Castle);
  }
}

TEST_F(Lift, PressesDuringABuzzOrARideOrOnALitKeyAreLost) {
  board(2);
  key(5);
  key(5);
  EXPECT_EQ(lift().presses(), 1) << "a lit key takes no press";
  key(6);
  key(1);
  frames();
  ASSERT_EQ(buzzes(), 1);
  key(9);
  // Only 5, 6 and 1 were taken, yet the count stands at 4 for as long as the buzz lasts, and key 9
  // neither raises it nor lights up.
  EXPECT_EQ(lift().presses(), 4) << "nothing is taken while it buzzes";
  EXPECT_EQ(lift().button(9).currentFrame(), 1);
  ASSERT_TRUE(until([this] { return lift().presses() == 0; }, 200));

  dial(toFloor3);
  // The ride's target is fixed by now: neither the lobby button nor the floor view may change it
  // from 3.
  tapOn(lift().lobbyButton());
  tapOn(lift().floorView());
  EXPECT_EQ(lift().target(), 3);
  EXPECT_EQ(rideOut(), SceneId::Tech6);
}

TEST_F(Lift, TheLobbyButtonRidesDownWithKeysStillLitAndTheDoorStepsOut) {
  board(4);
  // 3 and 16 begin the castle's code; the lobby button must ride to floor 1 in spite of them.
  key(3);
  key(16);
  tapOn(lift().lobbyButton());
  EXPECT_EQ(lift().button(3).currentFrame(), 2);
  EXPECT_EQ(lift().lobbyButton().currentFrame(), 2);
  EXPECT_EQ(rideOut(), SceneId::Tech4);

  board(5);
  key(7);
  key(5);
  // The floor view steps straight out onto the floor boarded from, here floor 5. There is no ride,
  // so one frame is enough and rideOut() is not used.
  tapOn(lift().floorView());
  frames();
  EXPECT_EQ(world().scene, SceneId::Tech8);
  EXPECT_EQ(arrival(), elevator::floorArrival);
}

// The door closes, four hums and a bell: the cabin moves only once the door has shut, and leaves when the
// bell has rung out.
TEST_F(Lift, ARideIsTheDoorThenFourHumsAndTheBell) {
  board(1);
  dial(toFloor2);
  // Starts at 1 because dial() has already run one frame. The loop runs 35 more, so the count ends
  // at 36.
  int frame = 1;
  for (; lift().door().x >= 0; ++frame) {
    frames();
    // The two sounds change over when the door reaches 0. The loop goes on until x is below 0, so
    // the hum is also checked at the moment of closing.
    EXPECT_EQ(std::ranges::count(sounds(), "emove"), lift().door().x <= 0 ? 1 : 0) << frame;
    EXPECT_EQ(std::ranges::count(sounds(), "edoorclose"), lift().door().x > 0 ? 1 : 0) << frame;
  }
  EXPECT_EQ(lift().door().x, -8);
  EXPECT_THAT(sounds(), Not(Contains("edoorclose")));
  const int before = switches();
  EXPECT_EQ(frame, 36);
  ASSERT_TRUE(until([this] { return std::ranges::count(sounds(), "ebell") > 0; }, 300));
  EXPECT_THAT(sounds(), Not(Contains("emove")));
  EXPECT_EQ(switches(), before);
  EXPECT_EQ(rideOut(), SceneId::Tech5);
}

TEST_F(Lift, EachTargetIsKeptOnceForGoodButNotTheLobbyOrTheDoor) {
  EXPECT_FALSE(world().SAVEGAME.has("elevatorstore"));
  board(3);
  // Boarding alone creates the entry, as an empty list.
  EXPECT_EQ(world().SAVEGAME.get<std::vector<int>>("elevatorstore"), std::vector<int>{});
  tapOn(lift().lobbyButton());
  rideOut();
  board(1);
  tapOn(lift().floorView());
  frames();
  // The castle comes twice but is stored once, and the order is that of the first rides: the
  // castle, then 4.
  for (const Code& code : {toCastle, toFloor4, toCastle}) {
    board(2);
    dial(code);
    rideOut();
  }
  relaunch();
  board(1);
  // Floor 4 is ridden again after the relaunch; a list that had been forgotten would now hold 4
  // alone, and one that took repeats would hold it twice.
  dial(toFloor4);
  rideOut();
  EXPECT_EQ(world().SAVEGAME.get<std::vector<int>>("elevatorstore"), (std::vector<int>{elevator::castle, 4}));
}

TEST_F(Lift, OnlyTheLobbyHasALordPeekingIn) {
  board(1);
  const Clip& lord = lift().peekingLord();
  // Frames since boarding at each check: at rest at 148, out at 160 and still at 224, back at 236,
  // still hidden at 534 and out again at 546. Each 12-frame step leaves room for the slide itself.
  frames(148);
  EXPECT_EQ(lord.x, elevator::techPlace.x);
  frames(12);
  EXPECT_EQ(lord.x, -88);
  frames(64);
  EXPECT_EQ(lord.x, -88);
  frames(12);
  EXPECT_EQ(lord.x, elevator::techPlace.x);
  frames(298);
  EXPECT_EQ(lord.x, elevator::techPlace.x) << "300 frames out of sight";
  frames(12);
  EXPECT_EQ(lord.x, -88);

  board(3);
  frames(400);
  EXPECT_EQ(lift().peekingLord().x, elevator::techPlace.x);
}

// The level's own rules: a fingertip never lands on two keys, and the open door lies clear of the panel.
TEST_F(Lift, KeysLieOnTheirPitchWithGapsWiderThanTheProbe) {
  board(1);
  const Rect probe = find("microshadow"_art) ? find("microshadow"_art)->bounds() : Rect{};
  // The lobby button takes index 0, so key n sits at index n and the numbers in a failure message
  // are the keys' own.
  std::vector<const Clip*> keys{&lift().lobbyButton()};
  for (int n = 1; n <= elevator::buttons; ++n) {
    EXPECT_EQ(lift().button(n).position(), elevator::buttonPlace(n));
    keys.push_back(&lift().button(n));
  }
  for (std::size_t a = 0; a < keys.size(); ++a) {
    for (std::size_t b = a + 1; b < keys.size(); ++b) {
      const Rect one = keys[a]->bounds(), other = keys[b]->bounds();
      // The larger difference is the free space between the two, and it is negative when they
      // overlap. Keys spanning 10 to 30 and 36 to 56 give the larger of 6 and -46, a gap of 6.
      const double gapAcross = std::max(other.left - one.right, one.left - other.right);
      const double gapDown = std::max(other.top - one.bottom, one.top - other.bottom);
      // A gap in one direction is enough: neighbours in a row overlap in height and are kept apart
      // by their sideways gap alone.
      EXPECT_TRUE(gapAcross > probe.width() || gapDown > probe.height()) << a << " and " << b;
    }
    EXPECT_FALSE(keys[a]->boxMeets(lift().floorView())) << a;
    EXPECT_LT(lift().floorView().bounds().right, keys[a]->bounds().left) << a;
  }
}

}  // namespace
}  // namespace zv

/*
 * Steps through the hub, the bet hall and its machine with touches, and judges the outcome from
 * what is drawn. The machine's picture frame is read as its phase, so a bet is a tap followed by
 * waits on that picture until it is idle again. The two betting loops repeat such bets, and one of
 * them sizes its stakes by the counter's text. The walking steps check the scene first, so they
 * have to be called in the order hub, hall, machine.
 */
#include "lands/partopia/bet_player.h"

#include <string>

#include "lands/partopia/dacomachine.h"

namespace zv {
namespace {

using Phase = dacomachine::Phase;

// The cast needs Phase to be numbered like the picture's frames. With no machine on the screen
// this gives Idle, which also ends a wait for Idle.
Phase machineShows(const Player& player) {
  const Clip* machine = player.find("dacobg"_art);
  return machine ? static_cast<Phase>(machine->currentFrame()) : Phase::Idle;
}

ArtName buttonFor(int stake) {
  switch (stake) {
    case 1:
      return "daco1"_art;
    case 5:
      return "daco5"_art;
    default:
      return "daco10"_art;
  }
}

}  // namespace

const SceneRegistry& hubWithNeighbours() {
  struct EmptyRoom : Scene {
    EmptyRoom(zelvane& owner, Point place) : Scene(owner, place) { world.musicselect = world.nowplaying; }
    void sceneset() override {}
  };
  static const SceneRegistry registry = [] {
    SceneRegistry scenes = allScenes();
    for (const SceneId id : {SceneId::Clubext, SceneId::Part3, SceneId::Part4, SceneId::Part5}) {
      scenes.add<EmptyRoom>(id);
    }
    return scenes;
  }();
  return registry;
}

void walkHubTo(Player& player, SceneId next) {
  ASSERT_EQ(player.world().scene, SceneId::Part1);
  ASSERT_EQ(player.walkOut(next), Stopped::Scene);
}

void openBettingMachine(Player& player) {
  ASSERT_EQ(player.world().scene, SceneId::Part2);
  ASSERT_EQ(player.walkOnto("part2spc"_art), Stopped::Scene);
  ASSERT_EQ(player.world().scene, SceneId::Dacomachine);
}

void leaveBettingMachine(Player& player) {
  ASSERT_EQ(player.world().scene, SceneId::Dacomachine);
  ASSERT_TRUE(player.until([&] { return machineShows(player) == Phase::Idle; }));
  player.tapOn(*player.find("dacoescape"_art));
  ASSERT_EQ(player.world().scene, SceneId::Part2);
}

int counterShows(const Player& player) {
  constexpr std::string_view prefix = "dacos:";
  for (const std::string& text : player.texts()) {
    if (text.starts_with(prefix)) return std::stoi(text.substr(prefix.size()));
  }
  // The 0 returned after this failure makes betUpTo stop as if he were broke.
  ADD_FAILURE() << "no counter on the screen";
  return 0;
}

BetOutcome bet(Player& player, int stake, int lagFrames) {
  player.tapOn(*player.find(buttonFor(stake)));
  if (machineShows(player) == Phase::Refused) {
    EXPECT_TRUE(player.until([&] { return machineShows(player) == Phase::Idle; }));
    player.frames(lagFrames);
    return BetOutcome::Refused;
  }
  EXPECT_TRUE(player.until([&] { return machineShows(player) != Phase::Spinning; }));
  // Read before the wait for Idle, because the picture no longer tells a win from a loss by then.
  const BetOutcome outcome = machineShows(player) == Phase::Won ? BetOutcome::Won : BetOutcome::Lost;
  EXPECT_TRUE(player.until([&] { return machineShows(player) == Phase::Idle; }));
  player.frames(lagFrames);
  return outcome;
}

bool betUntil(Player& player, BetOutcome wanted, int most) {
  for (int bets = 0; bets < most; ++bets) {
    if (bet(player, 1) == wanted) return true;
  }
  return false;
}

int betUpTo(Player& player, int goal, int lagFrames) {
  constexpr int mostBets = 2000;
  const int started = player.platform().display.frameCount();
  for (int bets = 0; bets < mostBets; ++bets) {
    const int balance = counterShows(player);
    if (balance >= goal) return player.platform().display.frameCount() - started;
    if (balance < 1) return -1;
    // The stake stays within the balance: 24 bets 1, 25 bets 5, 59 still bets 5 and 60 bets 10.
    bet(player, balance >= 60 ? 10 : balance >= 25 ? 5 : 1, lagFrames);
  }
  // Running out of bets gives -1 too, just like going broke.
  return -1;
}

Stopped walkIntoDacosDoor(Player& player) {
  EXPECT_EQ(player.world().scene, SceneId::Part2);
  return player.walkInto(Rect{400, -100, 560, 79.5});
}

}  // namespace zv

/*
 * Runs the outfit search in two modes on top of DumpsterGame's heap, one for the story and one
 * played for time. In both, a frame advances the melting first, then judges a complete outfit, and
 * only then lets the time run out. The story mode leaves its verdict and the clothes in `world`,
 * where clubext reads them to dress the person; the replay keeps its own request and result.
 */
#include "lands/partopia/dumpgame.h"

#include <algorithm>

namespace zv {
namespace {

using enum DumpsterGame::Kind;

constexpr int storyRequests = 128;  // 128 to 132, by request
constexpr BalloonId wrongOutfit = 133_balloon;
constexpr BalloonId rightOutfitWon = 134_balloon;
constexpr BalloonId timeUp = 137_balloon;
constexpr int replayRequests = 456;  // 456 to 460

constexpr double clockX = 352;
constexpr double bestX = 268;
constexpr double lowText = 200;

}  // namespace

void dumpgame::sceneset() {
  // The request picks the balloon, the page's frame and the wanted family, so it must lie in 0 to
  // 4 before any of them use it.
  world.fashionquest = std::clamp(world.fashionquest, 0, requestCount - 1);
  setUpPile(world.fashionquest);
  addQuitButton({880, 0});
  balloons.say(BalloonId{storyRequests + world.fashionquest});
}

void dumpgame::updateScene() {
  if (quitPressed() || (phase == Phase::Ending && !balloons.open()))
    return leaveTo(SceneId::Clubext, backOutside);
  if (phase != Phase::Playing) return;
  // An open balloon stops the melting, because `meltStep` is then not called.
  const bool melted = !balloons.open() && meltStep();
  // An outfit finished as the last cube comes is judged all the same.
  if (dressed()) return judge();
  if (melted) {
    phase = Phase::Ending;
    balloons.say(timeUp);
  }
}

// The mixed outfit remembers its colours even when two pieces clash.
void dumpgame::judge() {
  phase = Phase::Ending;
  const int request = world.fashionquest;
  if (request == mixedRequest) {
    world.dumpgameclothes = "c";
    world.shirt = colourOf(Shirt, worn()[0]);
    world.pants = colourOf(Pants, worn()[1]);
    world.lshoe = colourOf(LeftShoe, worn()[2]);
    world.rshoe = colourOf(RightShoe, worn()[3]);
  }
  world.wondump = rightOutfit(request, worn());
  // A right family outfit has one style in all four places, so the first stands for it: request 2
  // stores "p".
  if (world.wondump && request != mixedRequest) world.dumpgameclothes = worn()[0];
  play(world.wondump ? "dumpwin"_sound : "dumplose"_sound);
  balloons.say(world.wondump ? rightOutfitWon : wrongOutfit);
}

void mdumpgame::sceneset() {
  fashionquest = random.below(requestCount);
  setUpPile(fashionquest);
  balloons.say(BalloonId{replayRequests + fashionquest});
  replay.begin();
  hold(balloons.closedByTap.subscribe([this] {
    started = true;
    starttime = world.platform.now();
  }));
}

void mdumpgame::updateScene() {
  if (!started || replay.over()) return;
  // The cast comes before the division to keep the fraction: a difference of 12500 gives 12.5.
  time = static_cast<double>(world.platform.now() - starttime) / 1000;
  replay.show("time = " + scoreText(time));
  replay.label.x = clockX;
  const bool melted = meltStep();
  if (dressed()) {
    wondump = rightOutfit(fashionquest, worn());
    announce(wondump ? "nice clothes!" : "wrong clothes!", wondump ? 0 : lowText);
    replay.gameOver(play(wondump ? "dumpwin"_sound : "dumplose"_sound, wondump ? 3 : 2),
                    wondump ? std::optional(time) : std::nullopt, [this] { atPanel(); });
  } else if (melted) {
    announce("too slow!", lowText);
    replay.gameOver(play("dumplose"_sound, 2), std::nullopt, [this] { atPanel(); });
  }
}

// The best time, if there is one, stands where the clock stood.
void mdumpgame::atPanel() {
  if (wondump || HighScore(world, MinigameId::Dumpster).best()) replay.label.x = bestX;
}

}  // namespace zv

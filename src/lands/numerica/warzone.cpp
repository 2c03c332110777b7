#include "lands/numerica/warzone.h"

#include <cmath>

namespace zv {
namespace {

constexpr BalloonId gWatches = 254_balloon;
constexpr BalloonId gAfterTheWar = 425_balloon;

constexpr Point launchOffset{80, 640};  // a flight's length south of the target, and off to one side
constexpr double swerve = 16;           // left, at each of the flight's four quarter marks
struct Smoke {
  Point place;
  int firstFrame;  // so that the two rise out of step
};
constexpr Smoke smoulderingCraters[] = {{{560, 476}, 1}, {{250, 176}, 19}};
constexpr Point flagpole{200, 410};
constexpr Point toCrossroads{480, 560};
constexpr Point dazed{432, 560};

}  // namespace

void warzone::sceneset() {
  show("warzonebg"_art);
  for (const Smoke& smoke : smoulderingCraters)
    show("warzonesmoke"_art, smoke.place).gotoAndPlay(smoke.firstFrame);
  Warzoneobj = &addWalls("warzoneobj"_art);
  addPlayer();
  G.gotoAndPlay(1);
  addCharacter(G, {
                      {.balloon = gWatches, .when = [this] { return gunsFire(world); }},
                      {.balloon = gAfterTheWar, .when = [this] { return !gunsFire(world); }},
                  });
  addForeground("warzoneup"_art);
  show("warzoneflag"_art, flagpole);

  setDig({.spot = {768, 40}, .landing = {792, 56}, .push = Direction::Down});
  addExit({.zone = topEdge(720, 880), .to = SceneId::Alph3, .entry = toCrossroads});
  addExit({.zone = bottomEdge(720, 880), .to = SceneId::Numerica1, .entry = {800, 80}});
}

// The shelling runs on walking frames only, so a balloon or the menu holds the shell where it is. A caught
// player can take no step, so the edges, which are tested after this, never compete with his going; he goes
// once the burst that caught him is silent, whatever has sounded since, and at once if it already is.
void warzone::afterStep() {
  if (bombhit && !boom.playing()) {
    world.hitbomb = true;
    return leaveTo(SceneId::Alph3, dazed);
  }
  if (!gunsFire(world)) return;
  if (bombtime >= 0) --bombtime;
  if (!Shelling.flying() && bombtime == 0) {
    fire();
  } else if (Shelling.flying() && bombtime == -1) {
    fly();
  }
  if (Bombexplode.parent()) blast();
}

void warzone::fire() {
  target = {std::trunc(dood.x), std::trunc(dood.y)};
  Shelling.launch(
      {.shell = target + launchOffset, .shadow = {dood.x, target.y + launchOffset.y}, .layer = *this});
  play("bombfall"_sound);
  bombtime = -1;
}

void warzone::fly() {
  Shelling.fly(shellSpeed);
  const double height = Shelling.body().y - target.y;
  if (height > 0 && std::fmod(height, launchOffset.y / 5) == 0) Shelling.fly(0, {-swerve, 0});
  if (Shelling.body().y == target.y) burst();
}

void warzone::burst() {
  const Point spot = Shelling.shadow().position();
  Clip& crater = craters.emplace_back(display, "crater"_art, spot);
  addBelow(crater, *Warzoneobj);
  Bombexplode.moveTo(spot);
  add(Bombexplode);
  Bombexplode.gotoAndPlay(1);
  boom = play("bombboom"_sound);
  Shelling.land();
  bombtime = reload;
}

void warzone::blast() {
  if (Bombexplode.currentFrame() >= blastOver) Bombexplode.removeFromParent();
  if (bombhit || !Bombexplode.parent() || !dood.boxMeets(Bombexplode) || !touching(dood, Bombexplode)) return;
  bombhit = rooted = true;
  bombtime = -2;  // no more shells: he is going home
}

}  // namespace zv

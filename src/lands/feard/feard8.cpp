#include "lands/feard/feard8.h"

#include "lands/feard/feard9.h"

namespace zv {
namespace {

constexpr int secondFireFrame = 8;  // so that the two fires do not flicker as one
constexpr double ghostAlpha = 0.5;
// Where the ghosts turn back, so that they keep to the hall.
constexpr Rect ghostBounds{120, 120, 840, 560};

}  // namespace

void feard8::sceneset() {
  show("feard8bg"_art);
  for (const Point drip : {Point{612, 448}, Point{120, 232}, Point{820, 540}}) show("fearddrip"_art, drip);
  addWalls("feard8obj"_art);
  show("feard8drapes"_art, {668, 0});
  show("feard8spider"_art, {176, 36}).gotoAndPlay(30);
  addBlocker(Fire1);
  Fire2.gotoAndPlay(secondFireFrame);
  addBlocker(Fire2);
  addChalice();

  dood.scaleX = -1;  // he always comes in facing west, which the template then leaves alone
  addPlayer(Facing::Right);
  addCharacter(Feard, {{.balloon = 238_balloon}});
  addSinger();
  addForeground("feard8up"_art);
  if (!world.wonfeardsong) show("nmark"_art, {664, 240});

  Lightmask.cover(*this);
  addGhosts();
  add(items.shadows);

  setDig({.spot = {872, 384}, .landing = {888, 392}, .push = Direction::Left});
  addExits();
}

void feard8::addSinger() {
  const auto won = [this] { return world.wonfeardsong; };
  const auto offerBattle = [this] {
    // The hall falls silent for the song; whatever comes next starts its own music.
    world.gamemusic.stop();
    world.nowplaying = 0;
    offerSong(SongId::Feard, 246_balloon);
  };
  addCharacter(Feard1,
               {
                   {.balloon = 237_balloon,
                    .when = [this, won] { return !won() && world.feardtries == 0; },
                    .then =
                        [this, offerBattle] {
                          world.addQuest(QuestId::FeardSong);
                          offerBattle();
                        }},
                   {.balloon = 245_balloon,
                    .when = [this, won] { return !won() && world.feardtries > 0; },
                    .then = offerBattle},
                   {.balloon = 248_balloon, .when = [this, won] { return won() && !chaliceJustLaid; }},
               });
}

// Laid once in the whole game, on the first visit after the song is won; it lies there until it is taken.
void feard8::addChalice() {
  if (world.wonfeardsong && !world.droppedfeardchalice) {
    world.droppedfeardchalice = true;
    world.completeQuest(QuestId::FeardSong);
    chaliceJustLaid = true;
    balloons.say(247_balloon);
  }
  if (world.droppedfeardchalice && !world.hasfeardchalice)
    offerChalice(Land::Feard, {.place = {536, 384}, .arrow = Pointing{{496, 408}}});
}

// The ghosts come out to hear the line-up once the song is won, and keep to the dark.
void feard8::addGhosts() {
  if (!world.wonfeardsong) return;
  for (Ghost& ghost : ghoststore) {
    ghost.body.alpha = ghostAlpha;
    face(ghost);  // already while the chalice's words hold them still
    Lightmask.slipBeneath(ghost.body);
  }
}

// They drift only while he walks, and stand still while anything holds him up.
void feard8::beforeStep() {
  if (!world.wonfeardsong) return;
  for (Ghost& ghost : ghoststore) {
    ghost.body.moveBy(ghost.velocity);
    if (ghost.body.x < ghostBounds.left || ghost.body.x > ghostBounds.right) ghost.velocity.x *= -1;
    if (ghost.body.y < ghostBounds.top || ghost.body.y > ghostBounds.bottom) ghost.velocity.y *= -1;
    face(ghost);
  }
}

// Drawn drifting left, tail behind.
void feard8::face(Ghost& ghost) { ghost.body.scaleX = ghost.velocity.x > 0 ? -1 : 1; }

void feard8::addExits() {
  const auto leaving = [this] { world.fromstairs = true; };
  const Gate onlyWithTheLight{.open = [this] { return world.inventory == ItemId::Flashlight; },
                              .refusal = 18_info};
  addExit({.zone = rightEdge(312, 488),
           .to = SceneId::Feard7,
           .entry = {80, 368},
           .gate = onlyWithTheLight,
           .before = leaving});
  addExit(
      {.zone = {232, 208, 312, 312}, .to = SceneId::Feard9, .entry = feard9::fromHall, .before = leaving});
}

}  // namespace zv

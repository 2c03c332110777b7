/*
 * Builds the statue square as a broken statue or as a restored chalice, depending on
 * world.wonstatue. H drives the story: his balloons are chosen by the carried item and the world's
 * flags, and handing him the piece leads into the puzzle. His first words also set hSpoke, which
 * the blocks and the broken statue wait for. Order matters in sceneset(), since the feet of the
 * blocks are added before the player and their tops after him.
 */
#include "lands/glyphmoor/alph2.h"

namespace zv {
namespace {

constexpr Point blockPlaces[] = {{376, 248}, {624, 248}, {96, 576}, {272, 576}};
// Matched by index with blockPlaces, so the two lists must keep the same order: the block at {96,
// 576} says 59 and the one at {272, 576} says 58.
constexpr BalloonId blockWords[] = {56_balloon, 57_balloon, 59_balloon, 58_balloon};

}  // namespace

void alph2::sceneset() {
  show(world.wonstatue ? "alph2bg2"_art : "alph2bg"_art);
  show("wbirdshad"_art, {200, 296});
  addWalls("alph2obj"_art);
  addBlocks();
  addStatue();
  addPlayer();
  addH();
  addO();
  addBlockTops();
  if (!world.wonstatue) add(Qmark);

  addForeground("alph2UP"_art);
  if (world.wonstatue) addForeground("bigchaliceup"_art, {680, 344});
  show("wbird"_art, {120, 296});
  add(items.shadows);  // the outlines lie over the bird too
  settleRestoredStatue();

  setDig({.spot = {864, 296}, .landing = {880, 304}, .push = Direction::Left});
  addExits();
}

// A block is in the way by its foot, and the rest of it stands over a figure who walks behind it.
void alph2::addBlocks() {
  // Reads hSpoke when the block is spoken to, not when the scene is built, so H's words take
  // effect at once. The flag belongs to the scene object and not to world.
  const auto afterH = [this] { return hSpoke; };
  for (int block = 0; block < 4; ++block) {
    Clip& foot = show("alph2block"_art, blockPlaces[block]);
    addCharacter(foot, {{.balloon = blockWords[block], .when = afterH}});
  }
}

void alph2::addBlockTops() {
  for (int block = 0; block < 4; ++block) {
    Clip& top = addForeground("alph2blocktop"_art, blockPlaces[block]);
    // The four tops start on frames 1, 8, 15 and 22.
    top.gotoAndPlay(1 + 7 * block);                                    // they blink out of step
    show("alph2type"_art, blockPlaces[block]).gotoAndStop(block + 1);  // each its own letter, over it
  }
}

void alph2::addStatue() {
  // The restored statue only stands in the way; it has no balloon and gives no quest.
  if (world.wonstatue) {
    addBlocker(show("bigchaliceobj"_art, {712, 560}));
    return;
  }
  addCharacter(show("alph2broken"_art, {656, 480}),
               {{.balloon = 54_balloon,
                 .when = [this] { return hSpoke; },
                 .then = [this] { world.addQuest(QuestId::RestoreStatue); }}});
}

void alph2::addH() {
  const auto carriesPiece = [this] { return world.inventory == ItemId::StatuePiece; };
  const auto hideMark = [this] { Qmark.visible = false; };
  const auto firstWords = [this, hideMark] {
    hSpoke = true;
    hideMark();
  };
  const auto askForPiece = [this, hideMark] {
    world.addQuest(QuestId::RestoreStatue);
    hideMark();
  };
  // gavepiece outlives the visit, and the piece itself is handed over just once. If the puzzle is
  // left unsolved, balloon 392 starts it again without asking for another.
  const auto takePiece = [this, hideMark] {
    world.gavepiece = true;
    hideMark();
  };
  Clip& H = show("h"_art, {760, 128});
  addCharacter(
      H,
      {
          {.balloon = 55_balloon,
           .when = [this, carriesPiece] { return !carriesPiece() && !world.wonnumsong; },
           .then = firstWords},
          {.balloon = 390_balloon,
           .when = [this, carriesPiece] { return !carriesPiece() && world.wonnumsong && !world.gavepiece; },
           .then = askForPiece},
          {.balloon = 391_balloon, .when = [this] { return world.wonstatue; }, .then = hideMark},
          {.balloon = 392_balloon,
           .when = [this] { return world.gavepiece && !world.wonstatue; },
           .then = hideMark,
           .afterClose = [this] { startPuzzle(); }},
          {.balloon = 393_balloon,
           .when = [this] { return world.wonnumsong; },
           .takes = ItemId::StatuePiece,
           .then = takePiece,
           .afterClose = [this] { startPuzzle(); }},
      });
}

void alph2::addO() {
  Clip& O = show("_o"_art, {168, 360});
  addCharacter(O, {
                      {.balloon = 141_balloon, .when = [this] { return !world.wonnumsong; }},
                      {.balloon = 419_balloon, .when = [this] { return world.wonnumsong; }},
                  });
}

// The chalice waits where the statue's shadow used to fall, and every entry settles what the restoring did.
void alph2::settleRestoredStatue() {
  // Runs its course on each entry between the restoring and the taking of the chalice; after that
  // hasalphchalice ends it.
  if (!world.wonstatue || world.hasalphchalice) return;
  offerChalice(Land::Glyphmoor, {.place = {480, 320}, .arrow = Pointing{{440, 344}}});
  world.completeQuest(QuestId::RestoreStatue);
  unlockMinigame(MinigameId::Blueprint, 0);
}

void alph2::addExits() {
  // The entry is a place in the scene being entered: {80, 320} is the same point as
  // alph1::fromSquare, so a change to one calls for a change to the other.
  addExit({.zone = rightEdge(240, 400), .to = SceneId::Alph1, .entry = {80, 320}});
  addExit({.zone = bottomEdge(384, 576), .to = SceneId::Alph3, .entry = {480, 80}});
  addExit({.zone = {80, 128, 192, 200}, .to = SceneId::Aframe, .entry = {480, 552}});
}

}  // namespace zv

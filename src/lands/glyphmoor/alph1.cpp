/*
 * Runs the Glyphmoor gate, where the flags in world carry the story from visit to visit. Talking
 * to N sets treeready, which arms the tree; touching the tree then sets playgame, and afterStep()
 * leaves for the word game. Once wonword is set, each entry lays out the flute until hasflute is
 * set, and N's words follow the same flags. The falling leaves run beside all this and touch none
 * of it.
 */
#include "lands/glyphmoor/alph1.h"

namespace zv {
namespace {

constexpr BalloonId nSendsToTree = 49_balloon;
constexpr BalloonId nPointsToFlute = 50_balloon;
constexpr BalloonId nIsPleased = 51_balloon;
constexpr BalloonId pRemarks = 52_balloon;
constexpr BalloonId eRemarks = 53_balloon;
constexpr BalloonId eAfterNumerica = 418_balloon;

constexpr Pointing toTree{{400, 408}, 270};
constexpr Pointing toFlute{{672, 568}, 180};
constexpr Point flutePlace{560, 528};

// The tree's leaves fall over its crown only: from x 292 to 516, and out of sight below y 356.
constexpr double zantLeft = 292;
constexpr int zantColumns = 29;
constexpr double zantPitch = 8;
constexpr int zantRows = 6;
constexpr double zantFall = 4;
constexpr double zantGround = 356;
// One height for each leaf. At 4 a step, the leaf at -16 reaches y 0 after 4 steps and the one at
// -256 after 64, so they come down spread out.
constexpr double zantStarts[] = {-16, -40, -128, -256};

}  // namespace

void alph1::sceneset() {
  world.addOracleHint(Land::Glyphmoor);

  show("alph1bg"_art);
  addWalls("alph1obj"_art);
  addTree();
  addPlayer();
  addLetters();
  addForeground("alph1UP"_art);
  show("alph1book"_art, {500, 544});  // on its lectern, off the roads
  if (world.wonword && !world.hasflute) layFlute();
  for (std::size_t which = 0; which < zants.size(); ++which) {
    // This gives the leaf its random column; the random height is overwritten on the next line by
    // the fixed start.
    dropZant(zants[which]);
    zants[which].y = zantStarts[which];
    add(zants[which]);
  }
  if (!world.hasflute) add(Qmark);
  // The pointer is made even before N has spoken, only hidden, so that sendToTree can reveal it in
  // the same visit. Once the word game is won it is not made and treeArrow stays null.
  if (!world.wonword) {
    treeArrow = &addArrow(toTree);
    treeArrow->visible = world.treeready;
  }

  setDig({.spot = {48, 296}, .landing = {64, 304}, .push = Direction::Right});
  addExit({.zone = rightEdge(240, 400), .to = SceneId::Home, .entry = {80, 320}});
  addExit({.zone = leftEdge(240, 400), .to = SceneId::Alph2, .entry = {880, 320}});
}

// Until N has spoken, and once the game is won, the tree only stands in the way.
void alph1::addTree() {
  addBlocker(Alph1spc, {.onContact = [this](Contact contact) {
               // The flags are read at the moment of contact, so N's words arm the tree without a
               // new entry. The touch is only noted here, and the scene is left in afterStep().
               if (!contact.byItem && world.treeready && !world.wonword) playgame = true;
             }});
}

void alph1::addLetters() {
  addN();
  addCharacter(_P, {{.balloon = pRemarks}});
  addCharacter(_E, {
                       {.balloon = eRemarks, .when = [this] { return !world.wonnumsong; }},
                       {.balloon = eAfterNumerica, .when = [this] { return world.wonnumsong; }},
                   });
}

void alph1::addN() {
  const auto sendToTree = [this] {
    world.treeready = true;
    world.addQuest(QuestId::WordsGame);
    Qmark.visible = false;
    if (treeArrow) treeArrow->visible = true;
  };
  // The three conditions exclude one another and cover every mix of wonword and hasflute, so their
  // order does not matter.
  addCharacter(_N,
               {
                   {.balloon = nSendsToTree, .when = [this] { return !world.wonword; }, .then = sendToTree},
                   {.balloon = nPointsToFlute,
                    .when = [this] { return world.wonword && !world.hasflute; },
                    .then = [this] { Qmark.visible = false; }},
                   {.balloon = nIsPleased, .when = [this] { return world.wonword && world.hasflute; }},
               });
}

// On every entry from the win until it is taken; the pointer only the first time.
void alph1::layFlute() {
  world.completeQuest(QuestId::WordsGame);
  unlockMinigame(MinigameId::Words, 0);
  std::optional<Pointing> arrow;
  // std::exchange hands back the old flag while setting it: false on the first entry gives the
  // arrow, true on later ones leaves it empty.
  if (!std::exchange(world.flutearrow, true)) arrow = toFlute;
  offerInstrument(InstrumentId::Flute, {.place = flutePlace,
                                        .arrow = arrow,
                                        .then = [this] { Qmark.removeFromParent(); },
                                        .undoesStep = true,
                                        .keepsStepAcross = true});
}

void alph1::dropZant(Clip& zant) {
  zant.moveTo({zantLeft + zantPitch * random.below(zantColumns), -zantPitch * random.below(zantRows)});
}

// The leaves hang still while the scene is held up.
void alph1::beforeStep() {
  for (Clip& zant : zants) {
    zant.y += zantFall;
    // A leaf from -16 stands at exactly 356 after 93 steps and is kept; the 94th takes it to 360,
    // and it starts again above the picture.
    if (zant.y > zantGround) dropZant(zant);
  }
}

void alph1::afterStep() {
  if (playgame) leaveTo(SceneId::Alphgame, {});
}

}  // namespace zv

/*
 * Sets sixteen crowns in the way of the shots and moves them up and down with the brain, the first
 * crown setting the turns. A crown that stops a shot is hidden but stays in `crowns`, so the
 * movement goes on unchanged. The fireworks share one node, which is filled at the start, hidden
 * on a loss and filled further on a win.
 */
#include "stages/test9.h"

#include <algorithm>

#include "stages/motion.h"

namespace zv {
namespace {

constexpr StageSettings settings{
    .song = SongId::King,
    .tempo = 30,
    .backdrop = {"test9bg"_art, "test9bg2"_art, "test9bg3"_art},
    .brain = {"brain9"_art, {568, 292}},
    .shadow = {568, 292},
    .gem = {"gem9"_art, {768, 368}},
    .wall = "brainwall9"_art,
    .verdicts = {.win = 412_balloon, .loss = 411_balloon},
    .shots = {.piano = PianoRule::AllVanish, .tubaPassesBlockers = true},
};

constexpr ArtName crownArt[] = {"k1"_art,  "k2"_art,  "k3"_art,  "k4"_art,  "k5"_art,  "k6"_art,
                                "k7"_art,  "k8"_art,  "k9"_art,  "k10"_art, "k11"_art, "k12"_art,
                                "k13"_art, "k14"_art, "k15"_art, "k16"_art};
constexpr std::size_t crownsPerRow = 4;
constexpr Point firstCrown{680, 284};
constexpr Point crownSpacing{56, 40};
constexpr double firstCrownTop = 256;
constexpr double firstCrownBottom = 356;

// In the sky all through the battle, and over the floor as well once it is won.
constexpr Point skyFireworks[] = {{96, 156}, {452, 150}, {270, 164}, {612, 160}};
constexpr Point victoryFireworks[] = {{120, 400}, {420, 540}, {620, 420}, {250, 560}, {860, 560}, {340, 380}};
constexpr int fireworkStagger = 13;  // frames; each bursts in three colours in turn

}  // namespace

test9::test9(zelvane& owner, Point entryPoint) : Stage(owner, entryPoint, settings) {}

void test9::addHazards() {
  for (const ArtName art : crownArt) {
    // The crowns made so far give the place, so this must come before push_back. With five made,
    // the sixth gets column 1, row 1, at {736, 324}.
    const std::size_t column = crowns.size() % crownsPerRow, row = crowns.size() / crownsPerRow;
    const Point place = firstCrown + Point{crownSpacing.x * column, crownSpacing.y * row};
    crowns.push_back(&crownBlock_.make<Clip>(display, art, place));
  }
  add(crownBlock_);
  addAbove(fireworks_, backdrop);
  setOffFireworks(skyFireworks);
}

// The first crown turns them all, also once it is gone, and overshoots by a step as it does.
void test9::moveBrain() {
  // addHazards must have filled `crowns`, or there is no front to take. The leader steps at the
  // old speed and the others at the new one, so a turn puts it out of line with them until the
  // turn at the other end.
  Clip& leader = *crowns.front();
  leader.y += brainspeed;
  brainspeed = bounced(brainspeed, leader.y, firstCrownTop, firstCrownBottom);
  for (Clip* crown : std::span(crowns).subspan(1)) crown->y += brainspeed;
  shiftBrain({0, brainspeed});
}

// Goes through the crowns from the top left and uses up the first visible one that any piece
// meets. Pieces that touch two crowns at once therefore cost only one, and nullptr means that
// nothing was in the way.
const Clip* test9::block(std::span<const Clip> pieces) {
  for (Clip* crown : crowns) {
    const auto meets = [&](const Clip& piece) { return piece.boxMeets(*crown); };
    if (!crown->visible || std::ranges::none_of(pieces, meets)) continue;
    crown->visible = false;
    return crown;
  }
  return nullptr;
}

void test9::battleEnded(bool won) {
  fireworks_.visible = won;
  if (!won) return;
  // The singing brain takes over the place and layer of Brain1, which is hidden only after serving
  // as the reference for both.
  singing_.moveTo(Brain1.position());
  addAbove(singing_, Brain1);
  Brain1.visible = false;
  setOffFireworks(victoryFireworks);
}

void test9::setOffFireworks(std::span<const Point> places) {
  // Starting frames run 1, 14, 27, 40 and so on, beginning at 1 again for each call.
  int frame = 1;
  for (const Point place : places) {
    fireworks_.make<Clip>(display, "firework9"_art, place).gotoAndPlay(frame);
    frame += fireworkStagger;
  }
}

}  // namespace zv

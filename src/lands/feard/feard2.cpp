#include "lands/feard/feard2.h"

#include <utility>

namespace zv {

constexpr BalloonId gorgWarning = 230_balloon;

// The Feard stands at the trigger: whoever has heard him out starts the gorg with his next step west.
feard2::feard2(zelvane& owner, Point entry)
    : Corridor(owner, entry,
               {.floor = "feard2floor"_art,
                .walls = "feard2obj"_art,
                .gorg = "gorg1"_art,
                .gorgY = 216,
                .trigger = 800,
                .gorgStep = 6,
                .west = SceneId::Feard3,
                .east = SceneId::Feard1}) {}

void feard2::addBeneathFigure() {
  constexpr Point pegs[] = {{140, 159}, {260, 159}, {379, 159}, {497, 159}, {610, 159}, {718, 159}};
  // Out of step with each other, as socks in a draught are.
  for (int frame = 1; const Point peg : pegs) show("feard2sock"_art, peg).gotoAndPlay(frame += 13);
  show("feard2suds"_art, {332, 334});
}

// Whoever comes here for the first time is warned before he takes the step that starts the gorg: a newcomer
// who walks straight west would pass above the Feard's doorway and never hear him.
void feard2::addAboveFigure() {
  addCharacter(Feard, {{.balloon = gorgWarning,
                        .when = [this] { return !warnedOnArrival_; },
                        .then = [this] { Qmark.visible = false; }}});
  add(Qmark);
  if (std::exchange(world.gorgquest, true)) return;
  world.addQuest(QuestId::PassGorgs);
  warnedOnArrival_ = true;
  Qmark.visible = false;
  balloons.say(gorgWarning);
}

}  // namespace zv

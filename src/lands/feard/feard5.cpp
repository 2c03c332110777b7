#include "lands/feard/feard5.h"

namespace zv {

feard5::feard5(zelvane& owner, Point entry)
    : Corridor(owner, entry,
               {.floor = "feard5floor"_art,
                .walls = "feard5obj"_art,
                .gorg = "gorg4"_art,
                .gorgY = 264,
                .trigger = 880,
                .gorgStep = 8,
                .west = SceneId::Feard6,
                .east = SceneId::Feard4}) {}

// The stream runs under the bridge, through both walls, and a paper boat goes with it.
void feard5::addBeneathFigure() {
  show("feard5water"_art, {410, 0});
  show("feard5water"_art, {410, 400}).gotoAndPlay(9);
  show("feard5boat"_art, {452, 520});
}

}  // namespace zv

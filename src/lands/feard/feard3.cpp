#include "lands/feard/feard3.h"

namespace zv {

feard3::feard3(zelvane& owner, Point entry)
    : Corridor(owner, entry,
               {.floor = "feard3floor"_art,
                .walls = "feard3obj"_art,
                .gorg = "gorg2"_art,
                .gorgY = 232,
                .trigger = 840,
                .gorgStep = 6,
                .west = SceneId::Feard4,
                .east = SceneId::Feard2}) {}

// Dinner is on: it stands on the stove between the two gorgs' bowls.
void feard3::addBeneathFigure() { show("feard3pot"_art, {416, 348}); }

}  // namespace zv

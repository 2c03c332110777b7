#include "lands/feard/feard6.h"

namespace zv {

feard6::feard6(zelvane& owner, Point entry)
    : Corridor(owner, entry,
               {.floor = "feard6floor"_art,
                .walls = "feard6obj"_art,
                .gorg = "gorg4"_art,
                .gorgY = 264,
                .trigger = 880,
                .gorgStep = 8.5,
                .west = SceneId::Feard7,
                .westEntry = {880, 264},
                .east = SceneId::Feard5}) {}

// The maze's ghost peeks round the gate at whoever is coming.
void feard6::addBeneathFigure() { show("feard6ghost"_art, {84, 196}); }

}  // namespace zv

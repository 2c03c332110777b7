#include "lands/feard/feard4.h"

namespace zv {
namespace {

constexpr double beat1Top = 232, beat1Bottom = 344;  // 28 frames each way
constexpr double beat2Top = 248, beat2Bottom = 328;  // 20 frames each way

}  // namespace

feard4::feard4(zelvane& owner, Point entry)
    : Corridor(owner, entry,
               {.floor = "feard4floor"_art,
                .walls = "feard4obj"_art,
                .gorg = "gorg3"_art,
                .gorgY = 248,
                .trigger = 864,
                .gorgStep = 6,
                .west = SceneId::Feard5,
                .east = SceneId::Feard3}) {}

// The skeletons stop him but not his flashlight, which he can hold out over their bones.
void feard4::addBeneathFigure() {
  show("feard4clock"_art, {500, 224});
  addBlocker(Skelly1, {.stopsItem = false});
  addBlocker(Skelly2, {.stopsItem = false});
}

void feard4::afterFigureStep() {
  Corridor::afterFigureStep();
  if (gone()) return;
  pace(Skelly1, skelly1v, {beat1Top, beat1Bottom});
  pace(Skelly2, skelly2v, {beat2Top, beat2Bottom});
}

void feard4::pace(Clip& skeleton, double& step, Beat beat) {
  skeleton.y += step;
  if (skeleton.y != beat.top && skeleton.y != beat.bottom) return;
  step = -step;
  skeleton.scaleX = -skeleton.scaleX;
}

}  // namespace zv

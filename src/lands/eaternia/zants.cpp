/*
 * Moves a swarm of zants that drifts between two corners until a thrown bun draws it in.
 * throwBun() starts a flight, fly() carries it to the landing, and step() then pulls the zants and
 * turns those that touch the bun into fliers for flee() to move. The flags fired and foodland
 * carry the bun's state between them: fired alone means in the air, both mean lying. restock() has
 * to bring zants before the first step(), which takes an empty swarm as a cleared table.
 */
#include "lands/eaternia/zants.h"

#include <cmath>

#include "platform/pixel_perfect.h"

namespace zv {
namespace {

// A corner of the land that zants head for, as a grid of 8 points. The deeper a zant is in it, the less
// often it takes another step, so they gather without ever piling up on one point.
struct Region {
  // The grid runs from the corner in steps of 8, so 57 columns from 72 reach 520.
  double left, top;
  int columns, rows;

  // Drawn afresh at each call. A zant at x = 296 on its way to the cloth moves left only for the
  // 28 of 57 columns below 296, and at 72 for none.
  double column(Random& random) const { return left + 8 * random.below(columns); }
  double row(Random& random) const { return top + 8 * random.below(rows); }
};
constexpr Region picnicCloth{72, 56, 57, 25};    // upper left, where zants drift left and up
constexpr Region cheeseRocks{704, 128, 25, 57};  // the right side, where they drift right and down
constexpr int towardsCloth = 0;
constexpr int towardsRocks = 1;

constexpr double zantStep = 2;
constexpr double fleeStep = 8;
constexpr Point shadowBelowBun{-8, 16};
constexpr int landingFrames = 4;  // in which the shadow rises to meet the bun
constexpr double shadowRise = 4;

int thinkingTime(Random& random) { return 24 + random.below(24); }

}  // namespace

ZantGame::ZantGame(const Display& display, Random& random, const std::array<Point, buns>& pilePlaces)
    : pile{Clip(display, "food"_art, pilePlaces[0]), Clip(display, "food"_art, pilePlaces[1]),
           Clip(display, "food"_art, pilePlaces[2]), Clip(display, "food"_art, pilePlaces[3])},
      Food(display, "food"_art),
      Foodshad(display, "foodshad"_art),
      display_(display),
      random_(random) {
  Food.visible = Foodshad.visible = false;
}

// A bun already thrown is not touched here; takeBun() removes it.
void ZantGame::restock(int count) {
  for (Zant& zant : zants_) zant.clip->removeFromParent();
  zants_.clear();
  numberfood = buns;
  foodpics = buns - 1;
  foodtime = pull;
  outcome_ = Outcome::Going;
  for (Clip& bun : pile) bun.visible = true;
  for (int made = 0; made < count; ++made) spawn();
}

void ZantGame::spawn() {
  const int region = random_.below(2);
  const Region& where = region == towardsCloth ? picnicCloth : cheeseRocks;
  auto clip = std::make_unique<Clip>(display_, "zant"_art);
  clip->x = where.column(random_);
  clip->y = where.row(random_);
  // A random first frame keeps the zants from walking in step.
  clip->gotoAndPlay(1 + random_.below(clip->totalFrames()));
  swarm.add(*clip);
  // The region's number doubles as the first direction, so a new zant starts out heading for the
  // corner it stands in.
  zants_.push_back({std::move(clip), region, thinkingTime(random_)});
}

void ZantGame::throwBun(Point from, Point to) {
  // The pile goes from index 3 down to 0; at -1 it is empty and a tap does nothing.
  if (fired || foodpics < 0) return;
  pile[foodpics--].visible = false;
  foodAt_ = {std::trunc(to.x), std::trunc(to.y)};
  gotoStep_ = (foodAt_ - from) * (1.0 / timeslice);
  Food.moveTo(from);
  Foodshad.moveTo(from + shadowBelowBun);
  Food.visible = Foodshad.visible = true;
  fired = true;
}

void ZantGame::takeBun() {
  Food.visible = Foodshad.visible = false;
  fired = foodland = false;
  // A bun taken in mid-air leaves the count part way, which would cut the next flight short.
  timecount = timeslice;
}

// The shadow follows for 22 frames, and in the last four of them rises 4 points each, 16 in all,
// which is just the height it started below the bun.
void ZantGame::fly() {
  if (!fired || foodland) return;
  Food.moveBy(gotoStep_);
  if (timecount > landingFrames) {
    Foodshad.moveBy(gotoStep_);
  } else if (timecount > 0) {
    Foodshad.moveBy(gotoStep_ + Point{0, -shadowRise});
  } else {
    Foodshad.visible = false;
  }
  // The count passes through zero, so the bun makes 23 moves of a 22nd of the way; the last
  // overshoots, and moveTo() sets it on the exact spot.
  if (--timecount == -1) {
    Food.moveTo(foodAt_);
    foodland = true;
    timecount = timeslice;
  }
}

int ZantGame::step() {
  if (zants_.empty()) {
    takeBun();
    outcome_ = Outcome::Cleared;
    return 0;
  }
  if (!foodland) {
    for (auto zant = zants_.rbegin(); zant != zants_.rend(); ++zant) {
      think(*zant);
      drift(*zant);
    }
    return 0;
  }

  int scared = 0;
  if (foodtime > 0) {
    // Goes from the back because scare() erases the zant at this index.
    for (std::size_t index = zants_.size(); index-- > 0;) {
      Clip& zant = *zants_[index].clip;
      const double wasX = zant.x;
      // Both tests run in turn, so a zant one point short steps over and back. With the bun at
      // 101, a zant at 100 goes to 102 and returns to 100, and so keeps its place and its facing.
      if (zant.x < foodAt_.x) zant.x += zantStep;
      if (zant.x > foodAt_.x) zant.x -= zantStep;
      if (zant.y < foodAt_.y) zant.y += zantStep;
      if (zant.y > foodAt_.y) zant.y -= zantStep;
      if (zant.x != wasX) zant.scaleX = zant.x > wasX ? 1 : -1;
      if (PixelPerfect::test(zant, Food)) {
        scare(index);
        ++scared;
      }
    }
    --foodtime;
  }
  // Runs in the same frame as the last pull. In 48 frames a zant covers at most 96 points along
  // each axis.
  if (foodtime == 0) endPull();
  return scared;
}

// The new direction may be the same as the old one. The count stands still while a bun is pulling.
void ZantGame::think(Zant& zant) {
  if (--zant.zantbrain > 0) return;
  zant.zantdirection = random_.below(2);
  zant.zantbrain = thinkingTime(random_);
}

void ZantGame::drift(Zant& zant) {
  Clip& clip = *zant.clip;
  if (zant.zantdirection == towardsRocks) {
    if (clip.x < cheeseRocks.column(random_)) {
      clip.x += zantStep;
      clip.scaleX = 1;
    }
    if (clip.y < cheeseRocks.row(random_)) clip.y += zantStep;
  } else {
    if (clip.x > picnicCloth.column(random_)) {
      clip.x -= zantStep;
      clip.scaleX = -1;
    }
    if (clip.y > picnicCloth.row(random_)) clip.y -= zantStep;
  }
}

void ZantGame::scare(std::size_t index) {
  Clip& zant = *zants_[index].clip;
  auto flier = std::make_unique<Clip>(display_, "zantfly"_art, zant.position());
  // Faces the nearer side. flee() splits at the same 480 and moves outward, so a flier never turns
  // round.
  flier->scaleX = flier->x > 480 ? 1 : -1;
  fleeing.add(*flier);
  zantflystore.push_back(std::move(flier));
  zant.removeFromParent();
  zants_.erase(zants_.begin() + static_cast<std::ptrdiff_t>(index));
}

void ZantGame::endPull() {
  Food.visible = false;
  fired = foodland = false;
  foodtime = pull;
  // Only the last bun decides here; a table emptied earlier is noticed by the next step().
  if (--numberfood == 0) outcome_ = zants_.empty() ? Outcome::Cleared : Outcome::Lost;
}

void ZantGame::flee() {
  for (auto& flier : zantflystore) {
    flier->x += flier->x > 480 ? fleeStep : -fleeStep;
    flier->y += random_.below(2) == 0 ? zantStep : -zantStep;
  }
  std::erase_if(zantflystore, [](const std::unique_ptr<Clip>& flier) {
    return flier->y > 640 || flier->y < 0 || flier->x > 968 || flier->x < -8;
  });
}

}  // namespace zv

/*
 * Builds a room whose bed is pushed by contact and can hide the clarinet beneath it. Each push
 * moves the bed and its shadow together. After each step the room asks whether bed and clarinet
 * still touch; once they don't, the arrow shows and the instrument can be taken.
 */
#include "lands/happid/haphouse1.h"

namespace zv {
namespace {

constexpr double bedWidth = 88;

}  // namespace

void haphouse1::sceneset() {
  show("hhbg1"_art);
  add(Bedshad);
  addBlocker(Walls);
  show("hhclock"_art, {600, 84});
  if (!world.hasclarinet) hideClarinet();
  addBlocker(Bed, {.onContact = [this](Contact push) { pushBed(push.step); }, .givesWay = true});
  addPlayer(Facing::Right);
  addSleeper();
  addDoor({368, 296});

  // The bed is back in its place on every visit, whatever was left there meanwhile.
  for (const ItemId item : items.here()) {
    // With the bed at x 280, an item it touches goes to x 368 and keeps its y.
    if (touching(items.clip(item), Bed)) items.move(item, {Bed.x + bedWidth, items.clip(item).y});
  }
}

void haphouse1::hideClarinet() {
  const auto taken = [this] {
    arrow_->removeFromParent();
    Qmark.visible = false;
  };
  // With the clarinet already owned this pointer stays null, so clarinetUncovered() is false and
  // afterStep() never reaches the null arrow_.
  clarinet_ =
      &offerInstrument(InstrumentId::Clarinet,
                       {.place = {296, 288}, .when = [this] { return clarinetUncovered(); }, .then = taken});
  arrow_ = &addArrow({{408, 328}, 180});
  arrow_->visible = false;
}

void haphouse1::addSleeper() {
  addCharacter(Sleepershad, {
                                {.balloon = 21_balloon,
                                 .when = [this] { return !world.hasclarinet; },
                                 .then = [this] { Qmark.visible = false; }},
                                {.balloon = 45_balloon, .when = [this] { return world.hasclarinet; }},
                            });
  if (!world.hasclarinet) add(Qmark);
  show("happid"_art, {472, 368});
}

void haphouse1::pushBed(Point step) {
  Bed.moveBy(step);
  // The bed is tested where the push has put it, and any touch takes back the whole step, not one
  // axis of it.
  if (touching(Bed, Walls) || touching(Bed, Sleepershad) || items.anyTouches(Bed)) Bed.moveBy(step * -1);
  Bedshad.moveTo(Bed.position());
}

void haphouse1::afterStep() {
  if (clarinetUncovered()) arrow_->visible = true;
}

}  // namespace zv

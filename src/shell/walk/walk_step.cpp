// One step of the figure in a walk scene, and all that he can run into.

#include <algorithm>
#include <optional>

#include "shell/walk/walk_scene.h"

namespace zv {
namespace {

constexpr InfoId firstPickUpHint = 14_info;
constexpr int mostStepsClear = 24;

}  // namespace

// Anything that is touched may switch the scene, and that ends the step.
void WalkScene::walkStep() {
  if (std::exchange(mayBeWedged_, false) && inBlocker(dood)) stepClear();
  Input.moveit();
  if (world.menudown) return;  // whatever one more step began would be saved half done
  const Point step = rooted ? Point{} : Input.step() * pace;
  dood.animate(step);
  beforeStep();
  if (gone()) return;

  stepStart_ = dood.position();
  const bool itemWasStuck = itemIsStuck();
  stepByAxis(
      dood, step, [this](Point part) { return runsIntoBlocker(dood, {.step = part}); }, axes);
  if (!gone()) touchTriggers();
  if (!gone()) afterFigureStep();
  if (!gone() && allowsPickUp) touchDroppedItems();
  if (!gone()) carryItem(itemWasStuck);
  if (!gone()) moveHeldWithHim();
  if (!gone()) afterStep();
  if (!gone()) takeExit();
}

// Takes the shortest straight way out of what he stands in that leads through no other blocker.
void WalkScene::stepClear() {
  const Point start = dood.position();
  std::vector<const Node*> others;
  for (const PlacedBlocker& blocker : blockers_) {
    if (blocker.stops(Mover::Figure) && !touching(dood, *blocker.body)) others.push_back(blocker.body);
  }
  const auto shutsTheWay = [this](const Node* body) { return touching(dood, *body); };

  Point nearest = start;
  int fewestSteps = mostStepsClear;
  for (const Point way : {Point{0, 1}, Point{1, 0}, Point{-1, 0}, Point{0, -1}}) {
    for (int steps = 1; steps < fewestSteps; ++steps) {
      dood.moveTo(start + way * (steps * walkingSpeed));
      if (!playArea.contains(dood.position()) || std::ranges::any_of(others, shutsTheWay)) break;
      if (inBlocker(dood)) continue;
      nearest = dood.position();
      fewestSteps = steps;
    }
  }
  placePlayer(nearest);
}

// By index here and below, because what is touched may add more to touch. The mover is placed once for
// all the blockers, and again after any that was touched, whose handlers may move him.
bool WalkScene::runsIntoBlocker(const Node& mover, Contact contact) {
  bool blocked = false;
  std::optional<PixelPerfect::Placed> placed;
  for (std::size_t index = 0; index < blockers_.size() && !gone(); ++index) {
    PlacedBlocker& blocker = blockers_[index];
    if (!blocker.stops(contact.byItem ? Mover::Item : Mover::Figure)) continue;
    if (!touching(placed ? *placed : placed.emplace(mover), *blocker.body)) continue;
    placed.reset();
    if (!blocked && blocker.shove && blocker.shove(contact.step)) continue;
    blocked = true;
    contact_ = contact;
    talkTo(blocker);
    if (blocker.onContact) blocker.onContact(contact);
  }
  return blocked;
}

bool WalkScene::inBlocker(const Node& mover) const {
  const Mover kind = &mover == &dood ? Mover::Figure : Mover::Item;
  const PixelPerfect::Placed placed(mover);
  return std::ranges::any_of(blockers_, [&](const PlacedBlocker& blocker) {
    return blocker.stops(kind) && touching(placed, *blocker.body);
  });
}

void WalkScene::talkTo(PlacedBlocker& character) {
  if (balloons.open()) return;
  for (std::size_t index = 0; index < character.talks.size(); ++index) {
    const Talk& talk = character.talks[index];
    const bool handsFit = talk.takes ? *talk.takes == world.inventory : !contact_.byItem;
    if (character.said[index] || !handsFit || !holds(talk.when)) continue;

    character.said[index] = true;
    balloons.say(talk.balloon, talk.afterClose);
    if (talk.takes) world.handOver();
    if (talk.then) talk.then();
    return;
  }
}

void WalkScene::touchTriggers() {
  for (std::size_t index = 0; index < triggers_.size() && !gone(); ++index) {
    const PlacedTrigger& trigger = triggers_[index];
    if (!holds(trigger.when) || !touching(dood, *trigger.body)) continue;
    if (trigger.undoesStep) dood.moveTo(trigger.keepsStepAcross ? Point{dood.x, stepStart_.y} : stepStart_);
    trigger.onTouch();
  }
}

void WalkScene::touchDroppedItems() {
  for (const ItemId item : items.here()) {
    const Clip& lying = items.clip(item);
    if (!touching(dood, lying)) continue;
    const Point stepEnd = dood.position();
    dood.moveTo(stepStart_);
    if (!world.carrying()) return pickUp(item);
    // An item that he already stood on must let him walk off it.
    if (touching(dood, lying)) dood.moveTo(stepEnd);
  }
}

void WalkScene::pickUp(ItemId item) {
  const std::string name = items.take(item);
  world.setCarryOffset(items.clip(item).position() - dood.position());
  showCarriedItem();
  play("pickup"_sound);
  for (const auto& [reward, arrow] : rewardArrows_) {
    if (reward == item) arrow->removeFromParent();
  }
  pickedUp(item, name);
}

void WalkScene::pickedUp(ItemId, const std::string& name) {
  if (world.pickupreminder || balloons.open()) return announce(name);
  balloons.inform(world.pickupremindercount++ == 0 ? firstPickUpHint : pickUpReminder);
}

// An item that arrives inside a wall cannot hold the player back, or he would never move again.
bool WalkScene::itemIsStuck() const {
  Clip* carried = carriedHere();
  if (!carried) return false;
  carried->moveTo(dood.position() + world.carryOffset());
  return inBlocker(*carried);
}

void WalkScene::carryItem(bool wasStuck) {
  Clip* carried = carriedHere();
  if (!carried) return;
  const Point stepEnd = dood.position();
  stepByAxis(
      *carried, stepEnd - stepStart_,
      [&](Point part) {
        const bool blocked =
            world.carrying() && runsIntoBlocker(*carried, {.step = part, .byItem = true}) && !wasStuck;
        if (blocked) dood.moveBy(part * -1);
        return blocked;
      },
      axes);

  // The figure's second part of the step was tested after his first. If the item has taken back only one,
  // he may now be in a corner that he had walked around.
  if (dood.position() != stepEnd && (inBlocker(dood) || items.anyTouches(dood))) undoStep();
}

void WalkScene::takeExit() {
  for (const Exit& exit : exits_) {
    if (!exit.zone.strictlyContains(dood.position()) || !holds(exit.when)) continue;
    if (exit.gate && !exit.gate->open()) {
      undoStep();
      refuse(*exit.gate);
      return;
    }
    if (exit.before) exit.before();
    return leaveTo(exit.to, exit.entryFromHere ? dood.position() + *exit.entryFromHere : exit.entry);
  }
}

void WalkScene::refuse(const Gate& gate) {
  if (const auto* words = std::get_if<BalloonId>(&gate.refusal)) {
    balloons.say(*words);
  } else {
    balloons.inform(std::get<InfoId>(gate.refusal));
  }
  if (gate.onRefusal) gate.onRefusal();
}

void WalkScene::undoStep() { placePlayer(stepStart_); }

void WalkScene::knockPlayerTo(Point place) {
  const Point before = dood.position();
  placePlayer(place);
  if (inBlocker(dood)) placePlayer(before);
}

void WalkScene::placePlayer(Point place) {
  dood.moveTo(place);
  if (Clip* carried = carriedHere()) carried->moveTo(place + world.carryOffset());
  moveHeldWithHim();
}

}  // namespace zv

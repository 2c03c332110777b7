/*
 * Turns the plan's choice into touches: collects the boxes of the worries at rest, asks
 * WorryFlicker for a flick and slides the finger along it, frame by frame.
 */
#include "lands/relaxia/chamber_player.h"

#include "lands/relaxia/thought_chamber.h"

namespace zv {
namespace {

constexpr int mostFrames = 100000;

}  // namespace

std::vector<Rect> stillWorries(const Session& session) {
  std::vector<Rect> worries;
  const auto* chamber = dynamic_cast<const ThoughtChamber*>(&session.scene());
  if (!chamber) return worries;
  for (const ThoughtChamber::Thought& thought : chamber->thoughts()) {
    // A flung worry has a speed, so it drops out here, and flickWorries can pass an empty
    // leftAlone.
    if (thought.clip.visible && thought.speed == Point{}) worries.push_back(thought.clip.bounds());
  }
  return worries;
}

void flick(Player& player, const Flick& flick) {
  Point at = flick.grab;
  player.press(at);
  for (int step = 0; step < flick.steps; ++step) {
    // The frame runs before the move, so three steps hold the worry for three frames.
    player.frames();
    at = at + flick.step;
    player.move(at);
  }
  player.release();
}

void flickWorries(Player& player, const std::function<bool()>& enough) {
  const WorryFlicker flicker;
  for (int frame = 0; frame < mostFrames && !enough() && player.balloon() == 0; ++frame) {
    const auto* chamber = dynamic_cast<const ThoughtChamber*>(&player.scene());
    if (!chamber || player.find("tryagain"_art)) return;
    if (const std::optional<Flick> next =
            chamber->playing() ? flicker.next(stillWorries(player), {}) : std::nullopt) {
      flick(player, *next);
    }
    player.frames();
  }
}

}  // namespace zv

/*
 * Moves a screen by one step a frame and hands control back when it has gone. The constructor
 * starts the slide up, `updateScene` stops it at `restY_`, and `down` only changes the phase, so
 * the next frame begins the way down.
 */
#include "menus/sliding_screen.h"

namespace zv {
namespace {

constexpr int screenX = 160;
constexpr int slideStep = 40;
// Compared with the screen's top: one that rests at 56 takes 16 steps of 40 and ends at 696.
constexpr int goneY = 680;

}  // namespace

SlidingScreen::SlidingScreen(zelvane& owner, ArtName art, Slide slide, Action closed)
    : world(owner),
      screen(owner.platform.display, art, {screenX, slide.from}),
      restY_(slide.to),
      closed_(std::move(closed)),
      frame_(owner.platform.display.frame.subscribe([this] { updateScene(); })) {
  add(screen);
  world.screens.add(*this);
}

void SlidingScreen::down() { phase_ = Phase::Closing; }

void SlidingScreen::updateScene() {
  if (phase_ == Phase::Open) return;
  screen.y += phase_ == Phase::Opening ? -slideStep : slideStep;
  slid();
  if (phase_ == Phase::Opening && screen.y <= restY_) phase_ = Phase::Open;
  if (phase_ != Phase::Closing || screen.y < goneY) return;

  frame_ = {};
  removeFromParent();
  // The callback may destroy this object and `closed_` with it, so it runs from a local and
  // nothing may follow it.
  const Action closed = std::move(closed_);
  closed();
}

Clip& SlidingScreen::addButton(ArtName art, Point where, Action action) {
  Clip& button = place(art, where);
  whenPressed(button, [action = std::move(action)](Point) { action(); });
  return button;
}

void SlidingScreen::whenPressed(Node& node, std::function<void(Point)> handler) {
  presses_.push_back(node.pressed.subscribe([this, handler = std::move(handler)](Point point) {
    if (armed()) handler(point);
  }));
}

}  // namespace zv

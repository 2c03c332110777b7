/*
 * Builds what lies over a scene: dimming, balloons, a dark surround for a window, and drifting
 * text. A balloon shows its words by stopping its art at the frame of the words' number. Of the
 * types here, `textblast` alone subscribes to the display's frame signal, and it takes itself off
 * when its countdown ends.
 */
#include "shell/overlays.h"

#include "platform/display.h"

namespace zv {
namespace {

constexpr double dimming = 0.55;
constexpr Point speechPlace{480, 128};
constexpr Point infoPlace{480, 256};
constexpr Rect blastBox{0, 256, 960, 512};

TextStyle blastStyle(std::uint32_t colour) { return {.size = 96, .colour = Colour::hex(colour)}; }

}  // namespace

Dark::Dark(const Display& display, double opacity, const Rect& box)
    : Clip(display, "dark"_art, box.topLeft()) {
  const Rect unit = frame().bounds;
  // Stretches the art to the box: a picture 100 wide in a box 960 wide is scaled by 9.6.
  scaleX = box.width() / unit.width();
  scaleY = box.height() / unit.height();
  alpha = opacity;
}

Balloon::Balloon(const Display& display)
    : darkness(display, dimming), PB(display, "playbutton"_art, closeArea.topLeft()) {
  add(darkness);
  add(PB);
}

speech::speech(const Display& display, BalloonId words)
    : Balloon(display), Leftballoon(display, "leftballoon"_art, speechPlace) {
  Leftballoon.gotoAndStop(words.number);
  add(Leftballoon);
}

info::info(const Display& display, InfoId words)
    : Balloon(display), Infoballoon(display, "infoballoon"_art, infoPlace) {
  Infoballoon.gotoAndStop(words.number);
  add(Infoballoon);
}

tryinfo::tryinfo(const Display& display) {
  make<Dark>(display, dimming);
  make<Clip>(display, "tryagain"_art, infoPlace);
}

void surroundWithDark(const Display& display, Clip& window) {
  // Edge to edge with its picture, in its own points, so that the two meet in the same pixels at any scale.
  const Rect hole = window.frame().bounds;
  // Boxes made inside the window are scaled with it, so the reach is divided by that scale; at 0.5
  // it is twice the play area's size.
  const double across = playArea.width() / window.scaleX, deep = playArea.height() / window.scaleY;
  const Rect reach{hole.left - across, hole.top - deep, hole.right + across, hole.bottom + deep};
  // The upper and lower boxes take the full width and the side ones just the height of the hole,
  // so no two overlap.
  for (const Rect& box : {Rect{reach.left, reach.top, reach.right, hole.top},
                          Rect{reach.left, hole.bottom, reach.right, reach.bottom},
                          Rect{reach.left, hole.top, hole.left, hole.bottom},
                          Rect{hole.right, hole.top, reach.right, hole.bottom}}) {
    window.make<Dark>(display, 1, box);
  }
}

Darkness::Darkness(const Display& display, ArtName window) : window_(display, window) {
  add(window_);
  surroundWithDark(display, window_);
}

textblast::textblast(Display& display, const std::string& inputtext)
    : textc(blastBox.moved({-4, -4}), blastStyle(0x000000), inputtext),
      textb(blastBox, blastStyle(0xffffff), inputtext),
      frame_(display.frame.subscribe([this] { updateScene(); })) {
  add(textc);
  add(textb);
}

void textblast::updateScene() {
  // From black to light grey twice a second.
  grey = grey + 22 > 255 ? 0 : grey + 22;
  // Multiplying by 0x010101 puts the same value in all three colour channels: 22 becomes 0x161616.
  textb.tint = Colour::hex(0x010101 * grey);
  textb.y += 0.5;
  textc.y += 0.5;
  // Tested before it is lowered, so a countdown of 2 lets two frames pass and ends on the third.
  // Dropping `frame_` stops the updates.
  if (countdown-- > 0) return;
  frame_ = {};
  removeFromParent();
}

}  // namespace zv

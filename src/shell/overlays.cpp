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

Balloon::Balloon(const Display& display)
    : darkness(display, "darkmask"_art), PB(display, "playbutton"_art, closeArea.topLeft()) {
  darkness.alpha = dimming;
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
  make<Clip>(display, "darkmask"_art).alpha = dimming;
  make<Clip>(display, "tryagain"_art, infoPlace);
}

Darkness::Darkness(const Display& display, ArtName window) : window_(display, window) {
  add(window_);
  // Each strip overlaps the window's edge a little, so that no seam shows between them.
  constexpr double reach = 1000, overlap = 2;
  const Rect hole = window_.shape().bounds;
  const Rect strips[] = {
      {hole.left - reach, hole.top - reach, hole.right + reach, hole.top + overlap},
      {hole.left - reach, hole.bottom - overlap, hole.right + reach, hole.bottom + reach},
      {hole.left - reach, hole.top, hole.left + overlap, hole.bottom},
      {hole.right - overlap, hole.top, hole.right + reach, hole.bottom},
  };
  for (const Rect& strip : strips) {
    Clip& dark = make<Clip>(display, "darkmask"_art, strip.topLeft());
    dark.scaleX = strip.width() / playArea.width();
    dark.scaleY = strip.height() / playArea.height();
  }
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
  textb.tint = Colour::hex(0x010101 * grey);
  textb.y += 0.5;
  textc.y += 0.5;
  if (countdown-- > 0) return;
  frame_ = {};
  removeFromParent();
}

}  // namespace zv

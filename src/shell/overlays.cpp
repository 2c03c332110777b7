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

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
  // The dark is whole sheets of `darkmask` at their own size, which are drawn pixel for pixel: stretched
  // over a strip, a sheet costs the software renderer a picture as large as the whole strip each frame,
  // off the screen or not. Each band overlaps the window's edge a little, so that no seam shows. Sheets
  // may overlap each other, as they are all of one flat colour.
  constexpr double overlap = 2;
  constexpr int across = 3, deep = 2;  // sheets of the bands above and below the window
  const Rect hole = window_.shape().bounds;
  const double sheetWidth = playArea.width(), sheetHeight = playArea.height();
  const double left = hole.centre().x - across * sheetWidth / 2;
  const auto sheet = [&](Point topLeft) { make<Clip>(display, "darkmask"_art, topLeft); };
  for (int row = 0; row < deep; ++row) {
    for (int column = 0; column < across; ++column) {
      const double x = left + column * sheetWidth;
      sheet({x, hole.top + overlap - (row + 1) * sheetHeight});
      sheet({x, hole.bottom - overlap + row * sheetHeight});
    }
  }
  for (double top = hole.top; top < hole.bottom; top += sheetHeight) {
    for (int column = 0; column < deep; ++column) {
      sheet({hole.left + overlap - (column + 1) * sheetWidth, top});
      sheet({hole.right - overlap + column * sheetWidth, top});
    }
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

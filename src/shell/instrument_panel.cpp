/*
 * Arranges the icons of owned instruments and runs the timed slide that shows the strip and hides
 * it again.
 */
#include "shell/instrument_panel.h"

#include "shell/instruments.h"

namespace zv {
namespace {

constexpr int cellSize = 80;
constexpr double slideStep = 16;
constexpr int lastFrameShown = 56;

}  // namespace

InstrumentPanel::InstrumentPanel(const Display& display) : Clip(display, "inventorybg"_art, {hiddenX, 0}) {
  for (const InstrumentInfo& instrument : allInstruments()) {
    icons_.push_back(std::make_unique<Clip>(display, instrument.icon));
  }
}

void InstrumentPanel::showIcons(const LineUp& owned) {
  for (const auto& icon : icons_) icon->removeFromParent();
  for (std::size_t cell = 0; cell < owned.size(); ++cell) {
    Clip& shown = icon(owned[cell]);
    shown.moveTo({cell % 2 * cellSize, cell / 2 * cellSize});
    add(shown);
  }
}

void InstrumentPanel::stepSlide() {
  if (!slidecount_) return;
  // Counts 0 to 56 pull the strip in, 16 a frame, so it arrives after ten frames and waits there;
  // from 57 on it leaves, and coming to rest ends the slide.
  const bool leaving = (*slidecount_)++ > lastFrameShown;
  x = std::clamp(x + (leaving ? slideStep : -slideStep), shownX, hiddenX);
  if (atRest()) slidecount_.reset();
}

void InstrumentPanel::cancelSlide() {
  // Without a running slide `x` stays put, so a strip that a menu brought in is left alone.
  if (std::exchange(slidecount_, std::nullopt)) x = hiddenX;
}

}  // namespace zv

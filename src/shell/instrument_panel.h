#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/clip.h"
#include "shell/ids.h"

namespace zv {

// The strip of owned instruments that waits beyond the right edge, two icons to a row.
class InstrumentPanel : public Clip {
 public:
  static constexpr double hiddenX = 960;
  static constexpr double shownX = 800;

  explicit InstrumentPanel(const Display& display);

  Clip& icon(InstrumentId id) const { return *icons_[static_cast<std::size_t>(id) - 1]; }
  void showIcons(const LineUp& owned);

  bool atRest() const { return x == hiddenX; }
  // One frame of a menu's or the line-up screen's slide.
  void stepIn() { x = std::max(shownX, x - menuStep); }
  void stepOut() { x = std::min(hiddenX, x + menuStep); }

  // Slides in for two seconds to show a new instrument, then leaves. The scene steps and cancels it.
  void startslide() { slidecount_ = 0; }
  void stepSlide();
  void cancelSlide();

 private:
  static constexpr double menuStep = 20;

  std::vector<std::unique_ptr<Clip>> icons_;
  std::optional<int> slidecount_;
};

}  // namespace zv

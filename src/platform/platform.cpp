/*
 * Builds the library and audio on one shared DataFiles, so `data` must stay declared before them,
 * and steps each frame.
 */
#include "platform/platform.h"

namespace zv {

Platform::Platform(const Setup& setup)
    : data(setup.data ? setup.data : std::make_shared<const DataFiles>(setup.dataFolder)),
      library(data),
      audio(data),
      random(setup.seed),
      recordFolder(setup.recordFolder) {}

void Platform::runFrame() {
  audio.deliverEvents();
  display.destroyRetired();
  display.runFrame();
  audio.advance();
}

}  // namespace zv

#include "platform/platform.h"

namespace zv {

Platform::Platform(const Setup& setup)
    : library(setup.dataFolder),
      audio(setup.dataFolder),
      random(setup.seed),
      recordFolder(setup.recordFolder) {}

void Platform::runFrame() {
  audio.deliverEvents();
  display.destroyRetired();
  display.runFrame();
  audio.advance();
}

}  // namespace zv

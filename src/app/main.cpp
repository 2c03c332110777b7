#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "platform/data_error.h"
#include "platform/sdl/host.h"

int main() {
  using namespace zv;
  try {
    Platform platform({.dataFolder = sdl::dataFolder(),
                       .recordFolder = sdl::recordFolder(),
                       .seed = std::random_device()(),
                       .data = sdl::dataFiles()});
    platform.library.checkFiles();
    Game game(platform);
    sdl::runInWindow(platform);
    return EXIT_SUCCESS;
  } catch (const DataError& error) {
    std::fprintf(stderr, "Zelvane cannot go on. %s\n", error.what());
    return EXIT_FAILURE;
  }
}

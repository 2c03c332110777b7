#include "app/launch.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "platform/data_error.h"
#include "platform/sdl/host.h"

namespace zv {

int launchInWindow(const std::function<void(Game&)>& ready) {
  try {
    // On the heap: in a browser the window's loop abandons this call, and the stack below main()'s frame is
    // used again, so there they last as long as the page. On a desktop the loop returns and they go.
    auto platform = std::make_unique<Platform>(Platform::Setup{.dataFolder = sdl::dataFolder(),
                                                               .recordFolder = sdl::recordFolder(),
                                                               .seed = std::random_device()(),
                                                               .data = sdl::dataFiles()});
    platform->library.checkFiles();
    auto game = std::make_unique<Game>(*platform);
    if (ready) ready(*game);
    sdl::runInWindow(*platform);
    return EXIT_SUCCESS;
  } catch (const DataError& error) {
    std::fprintf(stderr, "Zelvane cannot go on. %s\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace zv

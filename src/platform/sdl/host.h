#pragma once

#include <filesystem>
#include <memory>

#include "platform/platform.h"

// The game on a real device.
namespace zv::sdl {

// "data" beside the executable.
std::filesystem::path dataFolder();
// The files of that folder: on the desktop all on disk, in the browser fetched as they are needed.
std::shared_ptr<const DataFiles> dataFiles();
// The game's own place in the user's data folder, or none where it cannot be had.
std::filesystem::path recordFolder();

// Opens the window and runs frames on time until the game quits or the window is closed.
void runInWindow(Platform& platform);

}  // namespace zv::sdl

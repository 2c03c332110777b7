#pragma once

#include <filesystem>
#include <functional>

// The record folder in the browser's own storage. The rest of `platform/storage.h` is here for the page.
namespace zv::web {

// Mounts the browser's storage at `folder`, reads what it holds into it, and then calls `then`. The game may
// start only then: a record read before would count as absent, and the first save would be stored over it.
// Without storage (a private window may have none) the game still starts, and saves say they failed.
void loadRecords(const std::filesystem::path& folder, std::function<void()> then);

}  // namespace zv::web

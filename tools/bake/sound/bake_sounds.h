#pragma once

#include <filesystem>

#include "bake/common/cache.h"

namespace zv {

// Bakes every .abc and .fx file under `sources` into sounds/, audio/ and banks/ of the data folder.
void bakeSounds(const std::filesystem::path& sources, const std::filesystem::path& data, const Cache& cache);

}  // namespace zv

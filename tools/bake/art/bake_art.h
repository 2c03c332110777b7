#pragma once

#include <filesystem>

#include "bake/art/oven.h"

namespace zv {

struct ArtFolders {
  std::filesystem::path sources;  // holds art/ and words/
  std::filesystem::path cache;
  std::filesystem::path data;
};

// Brings the data folder's library into line with the sources. A bad source throws and leaves it as it was.
Baked bakeArt(const ArtFolders& folders);

}  // namespace zv

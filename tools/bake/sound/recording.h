#pragma once

#include <functional>
#include <string>

#include "bake/common/hash.h"
#include "bake/common/source_error.h"
#include "platform/stereo.h"

namespace zv {

// One sound that the sources ask for, not yet rendered.
struct Recording {
  std::string name;
  std::string bank;  // empty for the library
  SourcePlace place;
  bool loops = false;
  Hash sources;  // all the text that it depends on
  std::function<Wave()> render;
};

}  // namespace zv

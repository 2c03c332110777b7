/*
 * Runs the sound bake on the three paths given, refusing any other argument count.
 */
#include <stdexcept>

#include "bake/common/jobs.h"
#include "bake/sound/bake_sounds.h"

int main(int argc, char** argv) {
  return zv::runTool([&] {
    if (argc != 4) throw std::runtime_error("usage: zelvane-bake-sound SOURCES DATA CACHE");
    zv::bakeSounds(argv[1], argv[2], zv::Cache(argv[3]));
  });
}

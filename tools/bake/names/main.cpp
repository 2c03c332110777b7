/*
 * Takes a code folder and a data folder, and checks the code's names against the data's symbols
 * and sounds.
 */
#include <stdexcept>

#include "bake/common/jobs.h"
#include "bake/names/check_names.h"

int main(int count, char** arguments) {
  return zv::runTool([&] {
    if (count != 3) throw std::runtime_error("usage: zelvane-check-names CODE DATA");
    const std::filesystem::path data = arguments[2];
    zv::checkNames(arguments[1], zv::Library(data), zv::readSoundIndex(data, zv::soundLibraryIndex));
  });
}

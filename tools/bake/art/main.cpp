/*
 * Passes the three arguments to bakeArt and prints two counts from its result; the expected count
 * is four because arguments[0] is the program's name.
 */
#include <iostream>

#include "bake/art/bake_art.h"
#include "bake/common/jobs.h"

int main(int count, char** arguments) {
  return zv::runTool([&] {
    if (count != 4) throw std::runtime_error("usage: zelvane-bake-art SOURCES CACHE DATA");
    const zv::Baked baked = zv::bakeArt({arguments[1], arguments[2], arguments[3]});
    std::cout << "art: " << baked.symbols.size() << " symbols, " << baked.picturesDrawn
              << " pictures drawn\n";
  });
}

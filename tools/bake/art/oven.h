#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/art/drawing.h"
#include "bake/common/cache.h"

namespace zv {

// Symbols that are baked, or skipped, together.
struct Batch {
  std::string fingerprint;  // changes when anything that `plan` reads does
  std::function<std::vector<SymbolPlan>()> plan;
};

// What came out of the oven. The files themselves are in the cache.
struct Baked {
  std::map<std::string, std::string> symbols;           // each one's id, by name
  std::set<std::string> files;                          // as named in the data
  std::map<std::string, std::set<std::string>> groups;  // those that show each image, by its file
  int batchesPlanned = 0;
  int picturesDrawn = 0;
};

// Plans only the batches that the cache has not seen, and draws only the frames that it has not seen.
Baked bakeBatches(const std::vector<Batch>& batches, const Cache& cache);

// Where the cache keeps one of Baked's files.
std::filesystem::path cachedFile(const Cache& cache, const std::string& file);

}  // namespace zv

/*
 * Keeps each entry as one file named by its key; has looks for that file, and get reads it whole.
 */
#include "bake/common/cache.h"

#include "bake/common/files.h"

namespace zv {

bool Cache::has(std::string_view key) const { return std::filesystem::exists(file(key)); }

std::optional<std::string> Cache::get(std::string_view key) const {
  if (!has(key)) return std::nullopt;
  return readFile(file(key));
}

void Cache::put(std::string_view key, std::string_view bytes) const { writeFile(file(key), bytes); }

}  // namespace zv

/*
 * Answers for files on the local disk, where a failed size lookup yields nothing instead of
 * throwing.
 */
#include "platform/data_files.h"

namespace zv {

std::optional<std::uintmax_t> DataFiles::size(const std::filesystem::path& file) const {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(file, failure);
  if (failure) return std::nullopt;
  return size;
}

bool DataFiles::here(const std::filesystem::path&, Wanted) const { return true; }

}  // namespace zv

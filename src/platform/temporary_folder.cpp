/*
 * The constructor makes the folder through mkdtemp, and the destructor deletes it.
 */
#include "platform/temporary_folder.h"

#include <cstdlib>
#include <string>

#include "platform/data_error.h"

namespace zv {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "zelvane-XXXXXX";
  if (!mkdtemp(name.data())) throw DataError(name, "cannot be made");
  // Taken only now, since mkdtemp writes the final name over the X's in place.
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace zv

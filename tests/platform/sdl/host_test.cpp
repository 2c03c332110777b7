#include "platform/sdl/host.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/temporary_folder.h"

namespace zv::sdl {
namespace {

// The records then have no folder at all, rather than the one that the game was started from.
TEST(RecordFolder, IsNoneWhereTheUsersDataFolderIsAFileOrNamedFromTheWorkingFolder) {
  const TemporaryFolder home;
  const std::filesystem::path file = home.path() / "a file";
  std::ofstream(file) << "in the way";
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(home.path());  // where a relative one would be made
  for (const std::string& data : {file.string(), std::string("relative/data")}) {
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    EXPECT_EQ(recordFolder(), std::filesystem::path()) << data;
  }
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  EXPECT_EQ(recordFolder(), home.path() / "zelvane/");
  unsetenv("XDG_DATA_HOME");
  std::filesystem::current_path(started);
}

}  // namespace
}  // namespace zv::sdl

#include "platform/file_shelf.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

// A shelf that keeps two, and counts what it had to make.
struct SmallShelf {
  FileShelf<std::string> shelf{2};
  int made = 0;

  void get(const std::string& file) {
    shelf.get(file, FileStamp{1, {}}, [&] {
      ++made;
      return file;
    });
  }
};

// The balloons' pages are asked for in every scene; a run through the scenes must not push them out.
TEST(FileShelf, KeepsWhatWasAskedForLatelyThoughItWasFirstMadeLongAgo) {
  SmallShelf small;
  for (const char* file : {"balloon", "castle", "balloon", "yard", "balloon", "maze", "balloon"})
    small.get(file);
  EXPECT_EQ(small.made, 4);  // the balloon once, and each scene

  small.get("castle");  // the yard and the maze came after it, and took its place
  EXPECT_EQ(small.made, 5);
}

}  // namespace
}  // namespace zv

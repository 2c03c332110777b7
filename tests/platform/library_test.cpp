/*
 * Bakes a small sheet of art into a folder, then reads it back through the library. The tests
 * cover names that differ only in case, a second bake into the same folder, and damaged files,
 * which must raise a DataError that names the file. Missing or shortened files show up when a
 * launch checks them, a flipped bit when the symbols are loaded.
 */
#include "platform/library.h"

#include <gmock/gmock.h>

#include "platform/data_error.h"
#include "platform/manifest.h"
#include "support/art_studio.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakedLibrary : public testing::Test, public ArtStudio {
 protected:
  BakedLibrary() {
    sheet("a", "<g data-symbol='mirror'><circle r='4'/></g><g data-symbol='Mirror'><circle r='9'/></g>");
    bake();
  }

  void launch() const { Library(path("data")).checkFiles(); }
  static auto blames(const fs::path& file) { return ThrowsMessage<DataError>(HasSubstr(file.string())); }
};

TEST_F(BakedLibrary, TellsNamesApartByCaseAndHasNoFallback) {
  EXPECT_EQ(frame("mirror").bounds.right, 4);
  EXPECT_EQ(frame("Mirror").bounds.right, 9);
  EXPECT_THAT([&] { symbol("MIRROR"); }, ThrowsMessage<DataError>(HasSubstr("MIRROR")));
}

// What one launch read is kept for the next ones in the process, but not past a bake into the same folder.
TEST_F(BakedLibrary, ALaunchAfterABakeAnewReadsWhatWasBaked) {
  // Holding a share keeps the old symbol alive, so its radius of 4 can still be read after the
  // second bake.
  const std::shared_ptr<const Symbol> before = library().share("mirror"_art);
  sheet("a", "<g data-symbol='mirror'><circle r='6'/></g><g data-symbol='Mirror'><circle r='9'/></g>");
  bake();
  EXPECT_EQ(frame("mirror").bounds.right, 6);
  EXPECT_EQ(before->frames.front().bounds.right, 4);
}

TEST_F(BakedLibrary, AnyFileMissingOrCutShortIsNamedAtLaunch) {
  for (const char* extension : {".txt", ".bin", ".webp", ".otf"}) {
    auto files = findSources(path("data"), extension);
    // Only a host that fetches the data reads the manifest.
    std::erase(files, path("data") / manifest::ofArt);
    // Without a file to damage, the loop below would pass having tested nothing.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
      const std::string whole = readFile(file);
      fs::remove(file);
      EXPECT_THAT([&] { launch(); }, blames(file));
      writeFile(file, whole.substr(0, whole.size() - 4));
      EXPECT_THAT([&] { launch(); }, blames(file));
      // Put back before the next round, so that each launch has one bad file to blame.
      writeFile(file, whole);
    }
  }
  EXPECT_NO_THROW(launch());
}

TEST_F(BakedLibrary, OneWrongBitInASymbolIsNoticedWhenItIsLoaded) {
  const fs::path file = findSources(path("data"), ".bin").at(0);
  const std::string whole = readFile(file);
  const auto loadAll = [&] {
    for (const std::string& name : library().symbolNames()) symbol(name);
  };
  for (std::size_t at = 0; at < whole.size(); at += 7) {
    // Starts from the whole file each time, so just one bit is wrong; a step of seven samples the
    // file from its first byte on.
    std::string damaged = whole;
    damaged[at] ^= 0x40;
    writeFile(file, damaged);
    EXPECT_THAT(loadAll, blames(file)) << at;
  }
}

}  // namespace
}  // namespace zv

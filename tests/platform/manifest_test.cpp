#include "platform/manifest.h"

#include <gmock/gmock.h>

#include <map>

#include "bake/common/files.h"
#include "drive/session.h"
#include "platform/data_error.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

std::map<std::string, ManifestEntry> listedInData() {
  std::map<std::string, ManifestEntry> listed;
  for (const std::string_view list : manifest::files) {
    const fs::path file = Session::dataFolder() / list;
    for (ManifestEntry& entry : readManifest(readFile(file), file.string())) {
      EXPECT_TRUE(listed.emplace(entry.file, entry).second) << entry.file << " is listed twice";
    }
  }
  return listed;
}

// A host that fetches the data knows of no file but these, so one left out would never come.
TEST(Manifest, ListsEveryBakedFileAtItsSizeWithTheLandsThatNeedIt) {
  const std::map<std::string, ManifestEntry> listed = listedInData();
  std::size_t found = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Session::dataFolder())) {
    const std::string file = entry.path().lexically_relative(Session::dataFolder()).generic_string();
    const bool aList =
        std::ranges::count(manifest::files, file) + std::ranges::count(manifest::packs, file) > 0;
    if (!entry.is_regular_file() || aList) continue;
    ++found;
    const auto in = listed.find(file);
    ASSERT_NE(in, listed.end()) << file;
    EXPECT_EQ(in->second.size, entry.file_size()) << file;
    EXPECT_THAT(in->second.groups, testing::Not(testing::IsEmpty())) << file;
  }
  EXPECT_EQ(found, listed.size());
}

// Play reads these before it draws or sounds anything, and with nothing else they are a small download.
TEST(Manifest, TheIndexesSymbolsAndFontsAloneComeFirst) {
  const auto readByPlay = [](const std::string& file) {
    return file.starts_with("art/symbols/") || file.starts_with("art/fonts/") || file.ends_with(".txt") ||
           file.ends_with(".json");
  };
  for (const auto& [file, entry] : listedInData()) {
    const bool first = std::ranges::count(entry.groups, manifest::start) > 0;
    EXPECT_EQ(first, readByPlay(file)) << file;
    if (first) {
      EXPECT_EQ(entry.groups.size(), 1u) << file;
    }
  }
}

// The page unpacks each pack by its manifest's sizes, so one file out of step would shift all after it.
TEST(Manifest, EachPackHoldsItsManifestsFirstFilesAsTheyAre) {
  for (std::size_t list = 0; list < manifest::files.size(); ++list) {
    const fs::path file = Session::dataFolder() / manifest::files[list];
    const std::string pack = readFile(Session::dataFolder() / manifest::packs[list]);
    std::size_t at = 0;
    for (const ManifestEntry& entry : readManifest(readFile(file), file.string())) {
      if (entry.groups != std::vector<std::string>{std::string(manifest::start)}) continue;
      EXPECT_EQ(pack.substr(at, entry.size), readFile(Session::dataFolder() / entry.file)) << entry.file;
      at += entry.size;
    }
    EXPECT_EQ(at, pack.size()) << manifest::packs[list];
  }
}

TEST(Manifest, ReadsBackWhatWasWrittenAndNamesItselfWhenDamaged) {
  const std::vector<ManifestEntry> entries = {{"art/a.webp", 12, {"home", "feard"}},
                                              {"sounds/b.mp3", 0, {"start"}}};
  const std::string text = writeManifest(entries);
  EXPECT_EQ(readManifest(text, "m.txt"), entries);
  for (const std::string& damaged :
       {text.substr(0, text.size() - 2), text.substr(1), std::string("zelvane files 1\nart/a.webp 12\nend\n"),
        std::string("zelvane files 1\na 1x home\nend\n")}) {
    EXPECT_THAT([&] { readManifest(damaged, "m.txt"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("m.txt")))
        << damaged;
  }
}

}  // namespace
}  // namespace zv

#include "platform/record.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <set>

#include "platform/durable_file.h"
#include "platform/temporary_folder.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class RecordTest : public testing::Test {
 protected:
  Record open() const { return Record(folder, "savedata"); }

  bool store(const Record::Values& values) const {
    Record record = open();
    record.restore(values);
    return record.flush();
  }

  std::set<std::string> contentsOfFolder() const {
    std::set<std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) contents.insert(*readWhole(entry.path()));
    return contents;
  }

  TemporaryFolder home;
  fs::path folder = home.path() / "not" / "made yet";
  fs::path file = folder / "savedata.json";
};

TEST_F(RecordTest, EveryTypeComesBackAsItWasFlushed) {
  const Record::Values values = {
      {"flag", true},
      {"lowest", std::numeric_limits<int>::min()},
      {"real", 0.1 + 0.2},
      {"whole real", 480.0},
      {"text", std::string("\"Zélvane\"\n")},
      {"numbers", std::vector<int>{6, -8, 9}},
      {"texts", std::vector<std::string>{"12", ""}},
  };
  ASSERT_TRUE(store(values));
  open().set("flag", false);  // never flushed

  EXPECT_EQ(open().values(), values);
  EXPECT_TRUE(Record(folder, "autosave").values().empty());
}

TEST_F(RecordTest, AKeyReadsOnlyAsItsOwnType) {
  ASSERT_TRUE(store({{"count", 3},
                     {"real", 3.0},
                     {"empty", std::vector<std::string>{}},
                     {"numbers", std::vector<int>{1}},
                     {"endless", std::numeric_limits<double>::infinity()}}));
  const Record record = open();
  EXPECT_EQ(record.get<double>("count"), 3.0);
  EXPECT_TRUE(record.get<std::vector<int>>("empty"));
  EXPECT_TRUE(record.get<std::vector<std::string>>("empty"));
  EXPECT_FALSE(record.get<bool>("count"));
  EXPECT_FALSE(record.get<int>("real"));
  EXPECT_FALSE(record.get<std::vector<std::string>>("numbers"));
  EXPECT_FALSE(record.has("endless"));
}

TEST_F(RecordTest, EveryCutOrFlippedRecordCountsAsAbsentAndIsKept) {
  ASSERT_TRUE(store({{"dacos", 120}}));
  const std::string good = *readWhole(file);
  std::set<std::string> damaged;
  for (std::size_t at = 0; at < good.size(); ++at) {
    damaged.insert(good.substr(0, at));
    std::string flipped = good;
    flipped[at] ^= 1;
    damaged.insert(flipped);
  }
  for (const std::string& text : damaged) {
    std::ofstream(file) << text;
    EXPECT_TRUE(open().values().empty()) << text;
  }

  ASSERT_TRUE(store({{"dacos", 120}}));
  damaged.insert(good);
  EXPECT_EQ(contentsOfFolder(), damaged);
}

// In a copy of the process that a hang or a runaway read would kill: neither may cost the player his game.
template <class Work>
void expectInTime(Work work) {
  const auto boundedly = [&] {
    alarm(10);
#ifndef __SANITIZE_ADDRESS__  // which reserves far more than this for itself
    const rlimit memory{1ul << 30, 1ul << 30};
    setrlimit(RLIMIT_AS, &memory);
#endif
    _exit(work() ? 0 : 1);
  };
  EXPECT_EXIT(boundedly(), testing::ExitedWithCode(0), "");
}

TEST_F(RecordTest, WhatIsNoRecordFileIsSetAsideUnreadAndAFreshOneTakesItsPlace) {
  const std::pair<const char*, std::function<void()>> impostors[] = {
      {"a named pipe", [&] { mkfifo(file.c_str(), 0644); }},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"a file of many megabytes", [&] { std::ofstream(file) << std::string(largestFile + 1, ' '); }},
  };
  for (const auto& [name, make] : impostors) {
    SCOPED_TRACE(name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    make();
    const fs::file_type type = fs::symlink_status(file).type();
    expectInTime([&] {
      Record record = open();
      record.set("dacos", 5);
      return record.values().size() == 1 && record.foundDamaged() && record.flush() &&
             open().get<int>("dacos") == 5;
    });
    EXPECT_EQ(fs::symlink_status(file.string() + ".unreadable-1").type(), type);
  }
}

TEST_F(RecordTest, WhatStandsInTheDraftsPlaceIsNeitherOpenedNorWrittenThrough) {
  const fs::path draft = file.string() + ".new";
  const fs::path elsewhere = home.path() / "elsewhere";
  std::ofstream(elsewhere) << "not the game's";
  const std::pair<const char*, std::function<void()>> impostors[] = {
      {"a named pipe", [&] { mkfifo(draft.c_str(), 0644); }},
      {"a link to another file", [&] { fs::create_symlink(elsewhere, draft); }},
  };
  for (const auto& [name, make] : impostors) {
    SCOPED_TRACE(name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    make();
    expectInTime([&] { return store({{"dacos", 5}}) && open().get<int>("dacos") == 5; });
    EXPECT_EQ(*readWhole(elsewhere), "not the game's");
  }
}

// Where the player's folder could not be made: the folder that the game was started from is not his.
TEST_F(RecordTest, WithNoFolderNothingIsReadAndEveryFlushFails) {
  fs::create_directories(folder);
  const fs::path started = fs::current_path();
  fs::current_path(folder);
  ASSERT_TRUE(store({{"dacos", 5}}));
  const std::string stranger = *readWhole(file);

  Record record({}, "savedata");
  EXPECT_TRUE(record.values().empty());
  record.set("dacos", 6);
  EXPECT_FALSE(record.flush());
  std::atomic<int> failures = 0;
  record.flushSoon([&failures] { ++failures; });
  EXPECT_EQ(failures, 1);
  fs::current_path(started);
  EXPECT_EQ(contentsOfFolder(), std::set{stranger});
}

TEST_F(RecordTest, AFullDiskFailsTheFlushAndLeavesOnlyTheOldRecord) {
  ASSERT_TRUE(store({{"dacos", 1}}));
  const auto before = contentsOfFolder();
  const auto flushOnAFullDisk = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{200, 200};
    setrlimit(RLIMIT_FSIZE, &room);
    _exit(store({{"long", std::string(1000, 'x')}}));
  };
  EXPECT_EXIT(flushOnAFullDisk(), testing::ExitedWithCode(false), "");
  EXPECT_EQ(contentsOfFolder(), before);
}

TEST_F(RecordTest, AFolderThatCannotBeMadeFailsTheFlushUntilItCan) {
  std::ofstream(folder.parent_path()) << "in the way";
  Record record = open();
  record.set("dacos", 5);
  EXPECT_FALSE(record.flush());

  fs::remove(folder.parent_path());
  EXPECT_TRUE(record.flush());
  EXPECT_EQ(open().get<int>("dacos"), 5);
}

TEST_F(RecordTest, AFlushInTheBackgroundIsWholeOnTheDiskByTheNextFlushAndByTheRecordsEnd) {
  {
    Record record = open();
    for (int number = 1; number <= 3; ++number) {
      record.set("number", number);
      record.flushSoon([] { ADD_FAILURE() << "not written"; });
    }
  }
  EXPECT_EQ(open().get<int>("number"), 3);

  Record record = open();
  record.set("bulk", std::vector<int>(2000, 7));
  record.flushSoon([] {});
  record.set("number", 4);
  ASSERT_TRUE(record.flush());
  EXPECT_EQ(open().values(), record.values());
}

TEST_F(RecordTest, AFlushInTheBackgroundThatFailsSaysSoAndLeavesTheFolderAlone) {
  std::ofstream(folder.parent_path()) << "in the way";
  std::atomic<int> failures = 0;
  {
    Record record = open();
    record.set("dacos", 5);
    record.flushSoon([&failures] { ++failures; });
  }
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(*readWhole(folder.parent_path()), "in the way");
}

TEST_F(RecordTest, AKillDuringAFlushLeavesOneWholeRecord) {
  const auto generation = [](int number) {
    return Record::Values{{"number", number}, {"bulk", std::vector<int>(2000, number)}};
  };
  ASSERT_TRUE(store(generation(0)));
  std::mt19937 random(1);
  for (int round = 0; round < 60; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int number = 1;; ++number) store(generation(number));
    }
    usleep(random() % 10'000);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const Record record = open();
    ASSERT_EQ(record.values(), generation(record.get<int>("number").value_or(-1)));
  }
}

}  // namespace
}  // namespace zv

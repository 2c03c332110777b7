/*
 * Tests the text commands that drive the game from outside. Each test sends lines through ask,
 * which parses the JSON reply, and compares that reply with the game's own world or with files the
 * command wrote. The fixture first enters scene 1 at a fixed place, so the coordinates in the
 * tests depend on that start.
 */
#include "drive/driver.h"

#include "drive/reports.h"
#include "platform/sdl/images.h"
#include "support/game_test.h"

namespace zv {
namespace {

class DriverTest : public GameTest {
 protected:
  DriverTest() { ask("enter 1 440 520"); }

  Json ask(const std::string& line) { return Json::parse(drive(*this, line)); }

  // Returns the first match in the tree, or a null value when there is none, which then fails the
  // comparison at the caller.
  Json clipOf(const std::string& key, const Json& value) {
    const Json tree = ask("tree");
    for (const Json& clip : tree["clips"]) {
      if (clip[key] == value) return clip;
    }
    return {};
  }

  TemporaryFolder output;
};

TEST_F(DriverTest, ABadCommandIsRefusedAndChangesNothing) {
  const WorldState before = world();
  for (const char* line : {"",
                           "dance",
                           "\xff",
                           "frames",
                           "frames -1",
                           "frames 2x",
                           "frames 1 1",
                           "tap 1",
                           "tap nan 1",
                           "get nothing",
                           "set dacos",
                           "set dacos true",
                           "set dacos [",
                           "set hasinstrument [17]",
                           "carry 17 0 0",
                           "enter 150 0 0",
                           "enter 1 0 y",
                           "shot /no/such/folder/a.png",
                           "shot a.png 0",
                           "listen /no/such/folder/a.wav 1"}) {
    EXPECT_TRUE(ask(line).contains("error")) << line;
  }
  // Compares the whole world state, so a command that is refused after changing something would
  // also be caught.
  EXPECT_TRUE(before == world());
  // Spare spaces and a trailing carriage return do not spoil a good command.
  EXPECT_EQ(drive(*this, " frames  2\r"), R"({"frame":2,"scene":1})");
}

TEST_F(DriverTest, WhatIsSetIsGotAndReachesTheWorld) {
  for (const auto& [name, value] : {std::pair<std::string, std::string>{"musictest", "true"},
                                    {"dacos", "-5"},
                                    {"hasinstrument", "[1, 16]"},
                                    {"quests", "[]"}}) {
    // Values are written as JSON, and the reply is compared as parsed JSON, so spacing does not
    // matter.
    ask("set " + name + " " + value);
    EXPECT_EQ(ask("get " + name)["value"], Json::parse(value)) << name;
  }
  EXPECT_EQ(world().dacos, -5);
}

TEST_F(DriverTest, HintsMayBeSetAsTextsAndItemsAndChalicesCanBeRead) {
  ask(R"(set oraclespeech ["100", "108"])");
  EXPECT_TRUE(ask(R"(set oraclespeech ["1x"])").contains("error"));
  // The refused list left the earlier one in place, its texts turned into numbers.
  EXPECT_THAT(world().oraclespeech, ElementsAre(100, 108));

  ask(R"(set Chalicename ["Happid", "Nowhere"])");
  // The name that belongs to no chalice adds nothing to the list.
  EXPECT_EQ(ask("get Chalice")["value"].dump(), R"(["hapc"])");
  ask("carry 9 16 0");
  EXPECT_EQ(ask("get inventorystore")["value"].dump(), R"(["calc"])");
  world().drop({8, 16});
  EXPECT_EQ(ask("get inventoryremember")["value"].dump(),
            R"([{"scene":1,"itemnumber":9,"objx":8.0,"objy":16.0,"itemname":"calculator!"}])");
}

TEST_F(DriverTest, TouchesAndWalksMoveTheFigureThatTheTreeShows) {
  ask("press 440 520");
  ask("move 900 520");
  ask("frames 3");
  ask("release");
  ask("frames 3");
  // He set out from x 440 and has gone 24 points; the frames after the release would carry him
  // further if he were still walking.
  EXPECT_EQ(clipOf("symbol", "guy")["x"], 464);

  // The four numbers are the left, top, right and bottom of a box, and he stops at its middle:
  // (716 + 724) / 2 = 720.
  EXPECT_EQ(drive(*this, "walk 716 316 724 324"), R"({"stopped":"arrived","scene":1,"x":720.0,"y":320.0})");
  EXPECT_EQ(ask("walk 250 300 270 320")["stopped"], "no way");  // inside a tower
}

TEST_F(DriverTest, TheTreeGivesTextsAsTheyStandInThePlayArea) {
  Node& group = world().top.make<Node>();
  group.moveTo({100, 200});
  group.setScale(2);
  group.alpha = 0.5;
  group.visible = false;
  group.make<TextField>(Rect{10, 10, 60, 30}, TextStyle{}, "Hello");
  const Json text = clipOf("text", "Hello");
  // Each corner is doubled and then shifted by the group's place: left 100 + 2 * 10 = 120, bottom
  // 200 + 2 * 30 = 260.
  EXPECT_EQ(text["box"], Json({120, 220, 220, 260}));
  // Alpha and visibility were set on the group alone, so the text must report what it inherits.
  EXPECT_EQ(text["alpha"], 0.5);
  EXPECT_EQ(text["visible"], false);
}

TEST_F(DriverTest, ListeningRunsFramesAndWritesWhatPlays) {
  const auto file = output.path() / "mix.wav";
  EXPECT_EQ(ask("listen " + file.string() + " 24")["frame"], 24);
  // 24 frames are one second of sound at four bytes a sample, left and right together; the 100
  // bytes of slack leave room for the file's header.
  EXPECT_NEAR(std::filesystem::file_size(file), samplesPerSecond * 4, 100);
  const Json music = ask("sounds")["channels"][0];
  EXPECT_EQ(music["name"], "audio/homezone.mp3");
  EXPECT_EQ(music["position"], 1000);
}

TEST_F(DriverTest, TheWallsPictureDiffersFromTheShotOnlyAtWallsAndExits) {
  // Both pictures use the same file name, which works because each is decoded before the next is
  // taken.
  const auto take = [&](const std::string& command) {
    const auto file = output.path() / "picture.png";
    ask(command + " " + file.string() + " 0.5");
    return sdl::decodeImage(file);
  };
  const sdl::Surface plain = take("shot"), walls = take("walls");
  ASSERT_EQ(plain->w, 480);
  const auto marked = [&](int x, int y) {
    // Takes points of the play area and halves them, since the pictures are half size.
    return sdl::pixelRow(*plain, y / 2)[x / 2] != sdl::pixelRow(*walls, y / 2)[x / 2];
  };
  // The first point lies in the tower that the walk test could not enter, the second by the right
  // edge, and the third on the open ground that test walked to.
  EXPECT_TRUE(marked(260, 310));
  EXPECT_TRUE(marked(940, 320));
  EXPECT_FALSE(marked(720, 320));
}

}  // namespace
}  // namespace zv

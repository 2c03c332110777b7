/*
 * Runs checkNames over a small made-up source tree and compares the whole report, so a missing,
 * extra or misplaced error fails the test.
 */
#include "bake/names/check_names.h"

#include <gtest/gtest.h>

#include "support/art_studio.h"

namespace zv {
namespace {

TEST(CheckNames, ReportsEveryLiteralThatTheDataLacksAndNothingThatOnlyLooksLikeOne) {
  // A balloon's number is its frame, counted from 1: balloon 1 and info 2 have words, balloon 2
  // has a frame without any, and balloon 3 and info 0 have no frame.
  const Library library(std::vector<Symbol>{
      {"guy", {{}}}, {"leftballoon", {{.words = "Hello"}, {}}}, {"infoballoon", {{}, {.words = "Note"}}}});
  const Bank sounds{{{"pickup"}}};
  const ArtStudio project;
  // The decoys are a comment, an identifier, a digit separator, a quote character and an escaped
  // string.
  project.write("src/names.h", R"(ArtName operator""_art(const char*);  // as in "ghost"_art
    /* 9_balloon */ int line2_info = 1'000; char quote = '"'; auto said = "\"ghost\"_art";
    show("Guy"_art, "guy"_art);)");
  project.write("src/land/scene.cpp", R"(play("pickup"_sound); say(1_balloon, 2_info);
    play("guy"_sound);
    say(2_balloon, 3_balloon, 0_info);)");

  EXPECT_EQ(project.complaintOf([&] { checkNames(project.path("src"), library, sounds); }),
            "src/names.h:3: error: no sheet draws \"Guy\"\n"
            "src/land/scene.cpp:2: error: there is no sound \"guy\"\n"
            "src/land/scene.cpp:3: error: balloon 2 has no words\n"
            "src/land/scene.cpp:3: error: balloon 3 has no words\n"
            "src/land/scene.cpp:3: error: info 0 has no words");
}

}  // namespace
}  // namespace zv

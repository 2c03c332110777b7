/*
 * Writes text files of speech pages, bakes them through a small layout and checks the resulting
 * frames and error messages. The constructor supplies the portrait, the layout and the speaker, so
 * a test adds just its pages in words/a.txt before it calls bake() or complaint().
 */
#include <gmock/gmock.h>

#include "support/art_studio.h"

namespace zv {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

const std::string cast = "speaker owl The Owl\n@portrait face\n";

// The layout draws nothing but its slots, so a frame's bounds show where they put things.
class Words : public testing::Test, public ArtStudio {
 protected:
  Words() {
    sheet("cast", "<g data-symbol='face'><rect width='8' height='8'/></g>");
    // The slots lie at different heights so that the bottom edge tells what was filled. The bare
    // rect, down to 210, appears when a page gives left.no.
    sheet("layouts", R"(
      <g data-symbol='talk' data-frames='5' data-pages='balloon speaker'>
        <circle data-picture='portrait' cx='20' cy='20' r='10'/>
        <rect data-slot='name' width='200' height='30' data-size='20'/>
        <rect data-slot='text' y='30' width='200' height='100' data-size='20' data-least='18' data-lines='2'
              data-font='plain' data-align='right' data-valign='top'/>
        <rect data-if='left.no' y='200' width='10' height='10'/>
        <rect data-slot='left' y='140' width='80' height='30' data-size='20'/>
      </g>)");
    // This path sorts after words/a.txt, so the pages name a speaker whose file comes later.
    write("words/z/cast.txt", cast);
  }
};

TEST_F(Words, PagesBecomeFramesByNumber) {
  // The heading's number picks the frame, not the order in the file. Stars, bars and single line
  // breaks do not reach the frame's words, and @name replaces the speaker's own name for that
  // page.
  write("words/a.txt", R"(# A comment.
balloon 4 owl
Who *goes*
there? | You & I.
@left.no Not me
balloon 2 owl
@name A Voice
Hoot.
)");
  bake();
  EXPECT_EQ(symbol("talk").frames.size(), 5u);
  EXPECT_EQ(frame("talk", 4).words, "The Owl\nWho goes there? You & I.\nNot me");
  EXPECT_EQ(frame("talk", 4).bounds.bottom, 210);
  EXPECT_EQ(frame("talk", 2).words, "A Voice\nHoot.");
  EXPECT_LT(frame("talk", 2).bounds.bottom, 60);
  // No page has the number 3, so the frame exists but stays empty.
  EXPECT_EQ(frame("talk", 3).picture, nullptr);
}

TEST_F(Words, AreDrawnAsWideAsTheyWereMeasured) {
  // The text is set to the right of a slot that ends at 200, so if the drawn width differed from
  // the measured one, the ink would miss that edge. Letter pairs such as AV and To are where
  // kerning changes the width.
  write("words/a.txt", "balloon 1 owl\nAVAST, *waffle* To. AVAST, waffle To.\n");
  bake();
  EXPECT_NEAR(frame("talk").bounds.right, 199, 1);
}

TEST_F(Words, APageFollowsItsPortraitButNotOtherSheets) {
  write("words/a.txt", "balloon 1 owl\nHoot.\n");
  bake();
  const std::string before = frame("talk").picture->id;
  sheet("other", "<g data-symbol='stone'><circle r='3'/></g>");
  // The one batch is the new sheet's own; the page is not planned again.
  EXPECT_EQ(bake().batchesPlanned, 1);
  sheet("cast", "<g data-symbol='face'><rect width='8' height='8' fill='red'/></g>");
  bake();
  EXPECT_NE(frame("talk").picture->id, before);
}

TEST_F(Words, BadWordsAreReportedWithTheirFileAndLine) {
  const struct {
    std::string words;
    int line;
    std::string problem;
  } cases[] = {
      {"balloon 2 owl\nOne | two | three", 5, "do not fit in 2 lines, from \"three\""},
      {"balloon 2 owl\nHoooooooooooooooooooooooooooot", 5, "do not fit"},
      {"balloon 2 owl\nA *loose star", 5, "not closed"},
      {"balloon 2 owl\nA \u266b", 5, "lacks a letter"},
      {"balloon 1 owl\nAgain", 4, "already given at words/a.txt:1"},
      {"balloon 2 owl\n*HOOT*, hoot", 4, "already said at words/a.txt:1"},
      {"balloon 6 owl\nFar", 4, "from 1 to 5"},
      {"balloon 2 cat\nMiaow", 4, "no speaker \"cat\""},
      {"balloon 2 owl", 4, "no text"},
      {"A stray line", 4, "a heading"},
      {"balloon 2 owl\nHm\n@right Yes", 6, "no place for @right"},
      {"balloon 2 owl\nHm\n@left.maybe Yes", 6, "no place for @left.maybe"},
      {"balloon 2 owl\nHm\n@portrait cast#nobody", 6, "no symbol or sheet#id"},
      {"balloon 2 owl\nHm\n@portrait face 1,2", 6, "x,y,r"},
  };
  for (const auto& [words, line, problem] : cases) {
    write("words/a.txt", "balloon 1 owl\nHoot hoot!\n\n" + words);
    EXPECT_THAT(complaint(),
                AllOf(StartsWith("words/a.txt:" + std::to_string(line) + ": "), HasSubstr(problem)))
        << words;
  }
}

}  // namespace
}  // namespace zv

// Happid recorded as the browser's test plays it back (tests/web/replay_in_browser.py), and played back here
// first: the recording alone, with no player reading the game, must bring the same run.

#include <cstdlib>
#include <fstream>

#include "playthrough/journey.h"
#include "playthrough/recording.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

// Any number will do; the browser's page is given the same.
constexpr std::uint64_t diceAtTheLaunch = 26;
// After the last touch: time for the last switch's autosave to be written.
constexpr int framesToTheEnd = 48;
// Where the recording goes, for the browser, when this names a file.
constexpr const char* recordingFile = "ZELVANE_HAPPID_RECORDING";

// The playthrough to the school yard, saved there; then the game launched anew and Happid played from the
// title's Load, every touch through the browser's hand.
void recordHappid(Recording& recording) {
  Journey journey({});
  STEP(takeTheFirstRoad(journey));
  STEP(helpTheHomeKingdom(journey));
  useMenu(journey, "_save"_art);
  journey.close();
  recording.records = recordsIn(journey.platform().recordFolder);
  journey.relaunch();
  journey.platform().random = Random(recording.seed);
  journey.touchThrough(BrowserHand(journey, recording));

  STEP(journey.fromTheTitle("mmload"_art));
  ASSERT_EQ(journey.world().scene, SceneId::School);
  STEP(crossHappid(journey));
  journey.frames(framesToTheEnd);
  recording.steps.push_back({journey.platform().display.frameCount(), checkpoint(journey)});
  journey.close();
  recording.recordsAtTheEnd = recordsIn(journey.platform().recordFolder);
}

std::string describe(const std::vector<Recording::Step>& steps, std::size_t checkpoint) {
  std::size_t seen = 0;
  for (const Recording::Step& step : steps) {
    const auto* kept = std::get_if<Recording::Checkpoint>(&step.what);
    if (kept && seen++ == checkpoint)
      return "scene " + std::to_string(kept->scene) + " at frame " + std::to_string(step.frame);
  }
  return "the end";
}

TEST(Recording, HappidPlaysBackTheSameFromItsTouchesAlone) {
  Recording recording{.seed = diceAtTheLaunch};
  STEP(recordHappid(recording));
  std::vector<Recording::Checkpoint> kept;
  for (const Recording::Step& step : recording.steps) {
    if (const auto* checkpoint = std::get_if<Recording::Checkpoint>(&step.what)) kept.push_back(*checkpoint);
  }
  ASSERT_GT(kept.size(), 20U) << "Happid has more scenes than that";

  TemporaryFolder folder;
  for (const auto& [name, contents] : recording.records) std::ofstream(folder.path() / name) << contents;
  Session again({.recordFolder = folder.path()});
  const std::vector<Recording::Checkpoint> found = playBack(again, recording);
  const auto parted = std::ranges::mismatch(found, kept).in1 - found.begin();
  EXPECT_EQ(parted, static_cast<std::ptrdiff_t>(kept.size()))
      << "the runs part at " << describe(recording.steps, parted);
  again.close();
  // Whole saved games are too long to be worth printing.
  EXPECT_TRUE(recordsIn(folder.path()) == recording.recordsAtTheEnd) << "the records at the end differ";

  if (const char* file = std::getenv(recordingFile)) {
    std::ofstream(file) << recording.json();
    std::printf("The recording of %zu steps over %d frames is in %s\n", recording.steps.size(),
                recording.steps.back().frame, file);
  }
}

// The page is as large as the play area, and yet SDL's float arithmetic brings a few of its CSS pixels across
// (63, 125, 126 and ten more) to the point before; down, each comes to its own. The recording keeps what SDL
// makes of a touch, so the two runs agree, and a touch lands at most one point short of where it was aimed.
TEST(Recording, EachPixelOfThePageComesToThePointUnderItOrTheOneBefore) {
  int short_ = 0;
  for (int x = 0; x < 960; ++x) {
    const double landed = BrowserHand::inWindow({static_cast<double>(x), 0}).x;
    ASSERT_TRUE(landed == x || landed == x - 1) << x << " comes to " << landed;
    short_ += landed != x ? 1 : 0;
  }
  EXPECT_EQ(short_, 13);
  for (int y = 0; y < 640; ++y) ASSERT_EQ(BrowserHand::inWindow({0, static_cast<double>(y)}).y, y);
}

TEST(Recording, TheHandTouchesAsTheBrowsersPointerDoes) {
  using enum Session::Touch;
  Session session;
  Recording recording;
  BrowserHand hand(session, recording);
  const struct {
    Session::Touch kind;
    Point at;
    const char* kept;  // the touch and its pointer events, or nothing
  } touches[] = {
      {Move, {5, 5}, ""},  // no finger is down
      {Press, {100.4, 200.6}, "start 100 201 2"},
      {Move, {100.2, 201.4}, ""},          // the same pixel
      {Move, {-30, 700}, "move 0 639 1"},  // off the page, at its edge
      {Press, {0, 639}, "end 1|start 0 639 1"},
      {Release, {}, "end 1"},
      {Release, {}, ""},
      {Press, {0, 639}, "start 0 639 1"},  // the pointer stayed where the finger was lifted
  };
  std::size_t seen = 0;
  for (const auto& touch : touches) {
    hand(touch.kind, touch.at);
    std::string kept;
    for (; seen < recording.steps.size(); ++seen) {
      const auto* made = std::get_if<Recording::Touch>(&recording.steps[seen].what);
      if (!made) continue;
      if (!kept.empty()) kept += "|";
      kept += made->kind +
              (made->kind == "end" ? "" : " " + std::to_string(made->x) + " " + std::to_string(made->y));
      kept += " " + std::to_string(made->routed);
    }
    EXPECT_EQ(kept, touch.kept) << "at (" << touch.at.x << ", " << touch.at.y << ")";
  }
}

}  // namespace
}  // namespace zv

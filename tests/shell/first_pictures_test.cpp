// The table of the pictures that each scene shows first, which the scene before it decodes ahead, against
// what each scene does show.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "drive/reports.h"
#include "shell/first_pictures.h"
#include "support/arrange.h"
#include "support/game_test.h"

namespace zv {
namespace {

// What every scene shares, which stays decoded from one to the next, and the balloons' pages.
const std::set<std::string> sharedByAll = {"inventorybg", "letterbar",   "letterbar2",
                                           "dark",        "leftballoon", "infoballoon"};

// A quarter of the play area or more: a picture that takes a frame's spare time to decode.
bool large(const Json& box) {
  const double width = std::min(box[2].get<double>(), playArea.right) - std::max(box[0].get<double>(), 0.0);
  const double height = std::min(box[3].get<double>(), playArea.bottom) - std::max(box[1].get<double>(), 0.0);
  return width > 0 && height > 0 && width * height >= playArea.width() * playArea.height() / 4;
}

class FirstPictures : public GameTest, public testing::WithParamInterface<SceneId> {};

TEST_P(FirstPictures, AreTheLargePicturesThatTheSceneShowsAsItOpens) {
  pickStartingLineUps(world());
  enter(GetParam(), allScenes().find(GetParam())->arrivals.front());
  frames();
  std::set<std::string> shown;
  const Json tree = reportTree(platform().display.stage);
  for (const Json& clip : tree["clips"]) {
    if (!clip.contains("symbol") || !clip["visible"].get<bool>() || !large(clip["box"])) continue;
    const auto symbol = clip["symbol"].get<std::string>();
    if (!symbol.empty() && !sharedByAll.contains(symbol)) shown.insert(symbol);
  }
  std::set<std::string> listed;
  for (const ArtName name : firstPictures(GetParam())) listed.insert(std::string(name.text));
  EXPECT_EQ(listed, shown) << "the line of scene " << static_cast<int>(GetParam())
                           << " in src/shell/first_pictures.cpp";
}

TEST_F(GameTest, ASwitchForeseesWhatTheScenesOfItsWaysOutAndTheSceneLeftShowFirst) {
  enter(SceneId::Home, allScenes().find(SceneId::Home)->arrivals.front());
  enter(SceneId::Castle, allScenes().find(SceneId::Castle)->arrivals.front());
  std::vector<SceneId> next = scene().leadsTo();
  ASSERT_GT(next.size(), 2u);
  next.push_back(SceneId::Home);
  std::vector<std::string> wanted, foreseen;
  for (const SceneId id : next) {
    for (const ArtName name : firstPictures(id)) {
      if (std::ranges::find(wanted, name.text) == wanted.end()) wanted.emplace_back(name.text);
    }
  }
  for (const ArtName name : platform().foreseen) foreseen.emplace_back(name.text);
  EXPECT_EQ(foreseen, wanted);
}

// Beside a door, that door is likeliest; in the middle of the hall, the boxing ring that a talk there leads
// to.
TEST_F(GameTest, AwayFromItsExitsAScenesTalksLeadTheWay) {
  enter(SceneId::Castle, allScenes().find(SceneId::Castle)->arrivals.front());
  const Point byTheDoor = walkScene().exits().front().zone.centre();
  for (const auto& [at, ring] : {std::pair{Point{720, 500}, 0}, {byTheDoor, 1}}) {
    enter(SceneId::Castle, at);
    const std::vector<SceneId> next = scene().leadsTo();
    ASSERT_GT(next.size(), 2u);
    EXPECT_EQ(std::ranges::find(next, SceneId::Duel) - next.begin(), ring) << at;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, FirstPictures, testing::ValuesIn(builtScenes()), sceneTestName);

}  // namespace
}  // namespace zv

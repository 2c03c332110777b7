/*
 * Drives the screen on which a player picks three instruments, and the card with names, meters and
 * a verdict that follows it. The screen has to rise before its icons answer; three different picks
 * bring the play button, which sends the screen away and the card in. Tests get there through a
 * scene that offers a song at once, through the Happid King or through the test room, and judge by
 * clips, sounds and flags in the world.
 */
#include <algorithm>
#include <cctype>

#include "shell/instruments.h"
#include "support/arrange.h"
#include "support/battler.h"
#include "support/line_up_touches.h"

namespace zv {
namespace {

using enum InstrumentId;

// A bare room whose ruler offers the world's `song` at once.
struct EagerRuler : WalkScene {
  using WalkScene::WalkScene;
  void sceneset() override { offerSong(world.song, std::nullopt); }
};

const SceneRegistry& withEagerRuler() {
  // A static, because the session's setup takes a pointer to the registry, which has to outlive
  // each fixture.
  static const SceneRegistry registry = [] {
    SceneRegistry scenes = allScenes();
    scenes.add<EagerRuler>(SceneId::HapHouse2);
    return scenes;
  }();
  return registry;
}

class LineUpTest : public GameTest {
 protected:
  LineUpTest() : GameTest(Session::Setup{.scenes = &withEagerRuler()}) {}

  // Opens the screen for a player who owns every instrument.
  void offer(SongId song) {
    world().hasinstrument.clear();
    for (const InstrumentInfo& instrument : allInstruments()) world().hasinstrument.push_back(instrument.id);
    // Set before entering, since the ruler's sceneset reads world.song.
    world().song = song;
    enter(SceneId::HapHouse2, {});
    frames();
  }
  void challengeHappidKing() {
    pickStartingLineUps(world());
    world().musictest = world().wonhapsong = true;
    enter(SceneId::RematchHall, {784, 320});
    ASSERT_NE(talkTo("happidking"_art), 0);
  }

  // The symbol must be on show, as the result of find is used unchecked; which tells apart clips
  // that share a symbol, such as the three meters.
  int frameOf(ArtName symbol, std::size_t which = 0) const { return find(symbol, which)->currentFrame(); }
  double topOf(ArtName symbol) const { return find(symbol)->worldMatrix().ty; }
  std::vector<Point> filledSlots() const {
    std::vector<Point> places;
    for (const Clip* slot : findAll("slotlight"_art)) places.push_back(slot->position());
    return places;
  }
  void rollOver(InstrumentId instrument) { move(world().Inventorybg.icon(instrument).bounds().centre()); }
};

TEST_F(LineUpTest, NoIconAnswersUntilTheScreenHasRisen) {
  offer(rematchOf(SongId::Glyphmoor));
  EXPECT_EQ(frameOf("songtext"_art), 2);
  // Stops just short of the end of the rise: the next tap lights no slot, though the screen is
  // ready once it returns, and only the second tap is answered.
  frames(lineUpSlideFrames - 1);
  EXPECT_EQ(world().Inventorybg.x, 800);
  EXPECT_FALSE(world().musicscreenready);
  tapInstrument(*this, Voice);
  EXPECT_TRUE(world().musicscreenready);
  EXPECT_THAT(filledSlots(), IsEmpty());
  EXPECT_EQ(frameOf("instrumenttext"_art), 1);

  tapInstrument(*this, Voice);
  EXPECT_EQ(sounds().back(), "audio/voiceblast8.mp3");
  EXPECT_EQ(frameOf("instrumenttext"_art), 16);
}

TEST_F(LineUpTest, TakesThreeDifferentPicksAndResetStartsOver) {
  offer(SongId::Happid);
  pickLineUp(*this, {});
  EXPECT_FALSE(find("resetmusic"_art));
  // The repeated Tuba is ignored, so Harp fills the second slot and the play button still waits
  // for a third pick.
  pickLineUp(*this, {Tuba, Tuba, Harp});
  EXPECT_THAT(filledSlots(), ElementsAre(Point(360, 288), Point(200, 488)));
  EXPECT_FALSE(find("playmusic"_art));
  rollOver(Tuba);
  EXPECT_EQ(frameOf("instrumenttext"_art), 12) << "a picked icon still gives its name";

  // Banjo completes the three and Flute comes too late, so the name on show stays Banjo's, frame
  // 2.
  pickLineUp(*this, {Banjo, Flute});
  EXPECT_EQ(filledSlots().size(), 3);
  EXPECT_EQ(frameOf("instrumenttext"_art), 2) << "no icon answers after the third pick";

  tapOn(*find("resetmusic"_art));
  EXPECT_FALSE(find("resetmusic"_art) || find("playmusic"_art) || find("slotlight"_art));
  EXPECT_EQ(world().Inventorybg.icon(Tuba).alpha, 1);
  pickLineUp(*this, {Flute, Tuba, Sax});
  pressPlay(*this);
  EXPECT_THAT(world().hapsongchoice, ElementsAre(Flute, Tuba, Sax));
}

TEST_F(LineUpTest, PlayTradesTheScreenForTheCard) {
  offer(SongId::Happid);
  pickLineUp(*this, {VideoGame, Guitar, Tuba});
  pressPlay(*this);
  const std::vector<std::string> heard = sounds();
  EXPECT_THAT(std::vector(heard.end() - 3, heard.end()), ElementsAre("buttonclick", "recordout", "recepup"));
  EXPECT_FALSE(find("resetmusic"_art) || find("playmusic"_art));
  EXPECT_THAT(texts(), ElementsAre("Video Game", "Guitar", "Tuba"));
  // A meter shows six frames a point, and frame 1 when it is empty: VideoGame's four points give
  // 24 and Tuba's two give 12.
  EXPECT_THAT((std::array{frameOf("vum"_art, 0), frameOf("vum"_art, 1), frameOf("vum"_art, 2)}),
              ElementsAre(24, 1, 12));

  frames(lineUpSlideFrames - 1);
  EXPECT_FALSE(find("musicinterface"_art) || world().tutorialreceptron);
  EXPECT_TRUE(world().Inventorybg.atRest());
  frames(cardSlideFrames - lineUpSlideFrames);
  EXPECT_TRUE(world().tutorialreceptron);
  frames(10);
  EXPECT_EQ(topOf("receptronint"_art), 120);
}

TEST_F(LineUpTest, TheAudienceJudgesTheTotal) {
  // Verdict pages come three to a song, sad, middling and happy: Happid has 1 to 3, and King, the
  // ninth song, starts at 8 * 3 + 1 = 25. For Happid, Banjo and Flute are worth four each and
  // Piano one, which makes nine, the lowest happy total.
  const struct {
    SongId song;
    LineUp picks;
    ArtName face;
    int verdict;
  } cases[] = {
      {SongId::Happid, {Guitar, Synth, Voice}, "hapkingsad"_art, 1},
      {SongId::Happid, {Piano, Sax, Tuba}, "hapkingsad"_art, 1},     // four fifths
      {SongId::Happid, {Piano, Sax, Harp}, "hapkingmid"_art, 2},     // five
      {SongId::Happid, {Banjo, Harp, Piano}, "hapkingmid"_art, 2},   // eight
      {SongId::Happid, {Banjo, Flute, Piano}, "hapkinghap"_art, 3},  // nine
      {rematchOf(SongId::Techville), {Guitar, Synth, VideoGame}, "techhappy"_art, 21},
      {SongId::Relaxia, {Harp, Violin, Xylophone}, "relaxmid"_art, 24},
      {SongId::King, {Guitar, Piano, Sax}, "kingsad"_art, 25},
      {SongId::Tutorial, {Sax, Guitar, Piano}, "notemid"_art, 29},
  };
  for (const auto& [song, picks, face, verdict] : cases) {
    offer(song);
    pickLineUp(*this, picks);
    pressPlay(*this);
    EXPECT_TRUE(find(face)) << face.text;
    EXPECT_EQ(frameOf("verdict"_art), verdict);
  }
}

// The happiest band holds totals of nine to twelve, so one pick may show a meter barely lit: the happiest
// words praise the band, and call nothing perfect. The Relaxian says them over a banjo that suits him poorly.
TEST_F(LineUpTest, TheHappiestWordsFitABandWithOnePoorPick) {
  offer(SongId::Relaxia);
  pickLineUp(*this, {Banjo, Harp, Violin});
  pressPlay(*this);
  // Frame 6 is a single point; with four each from Harp and Violin the total is nine, just enough
  // for the happy page.
  EXPECT_EQ(frameOf("vum"_art, 0), 6);
  const Clip* verdict = find("verdict"_art);
  ASSERT_TRUE(verdict);
  EXPECT_EQ(verdict->currentFrame(), 24);

  Clip page(platform().display, "verdict"_art);
  for (int happiest = 3; happiest <= 27; happiest += 3) {
    page.gotoAndStop(happiest);
    std::string words = page.frame().words;
    std::ranges::transform(words, words.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(words.find("perfect"), std::string::npos) << words;
  }
}

TEST_F(LineUpTest, ImpatientTapsSendTheCardAwayOnceAndStartTheRematch) {
  challengeHappidKing();
  pickLineUp(*this, {Sax, Guitar, Piano});
  pressPlay(*this);
  const double before = topOf("receptronint"_art);
  for (int taps = 0; taps < 3; ++taps) tap(playArea.centre());
  // Three taps move the card 80 each, so the later ones neither restart nor hasten the slide, and
  // its sound comes once.
  EXPECT_EQ(topOf("receptronint"_art), before + 3 * 80);
  EXPECT_EQ(std::ranges::count(sounds(), "recepdown"), 1);
  EXPECT_EQ(world().scene, SceneId::RematchHall);

  EXPECT_TRUE(until([&] { return world().scene == SceneId::Test1; }, 24));
  EXPECT_THAT(world().replaystore, ElementsAre(Sax, Guitar, Piano));
  EXPECT_THAT(world().screens.children(), IsEmpty());
  EXPECT_FALSE(world().receptronup || world().receptrondeletetrig || world().songscreenup);
}

TEST_F(LineUpTest, ASceneSwitchLeavesNothingOfTheScreenBehind) {
  challengeHappidKing();
  pickLineUp(*this, {Sax, Guitar, Piano});
  // Play has not been pressed, so the switch itself must take the screen down and give the icons
  // back.
  world().scenechange(SceneId::School, {480, 464});
  EXPECT_FALSE(find("musicinterface"_art) || find("playmusic"_art) || world().songscreenup);
  EXPECT_TRUE(world().Inventorybg.atRest());
  EXPECT_EQ(world().Inventorybg.icon(Sax).alpha, 1);
}

TEST_F(LineUpTest, TheMusicTestIsPassedByTouchesAndItsBandPlaysOn) {
  enter(SceneId::TestRoom, {});
  listen();
  talkTo("note"_art);
  // A fatal assertion inside a helper returns only from that helper; the wrapper ends this test as
  // well.
  ASSERT_NO_FATAL_FAILURE(lineUpAndStart(*this, {Guitar, Piano, Sax}));
  EXPECT_THAT(world().POINTS, ElementsAre(4, 3, 1));
  ASSERT_TRUE(playBattle(*this));
  frames(2);
  // Order and further sounds do not matter here, as long as these four are among them.
  EXPECT_THAT(sounds(), testing::IsSupersetOf({"testloop0", "guitar0", "piano0", "sax0"}));
}

}  // namespace
}  // namespace zv

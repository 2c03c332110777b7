/*
 * Drives the world through start-up, scene switches, music changes and a new game, and checks what
 * each of them keeps or resets. Most tests use the yards, where every scene has much the same
 * floor, so differences come from the scene's id and the world's state. The music rules are also
 * tried without a session, on a plain WorldState.
 */
#include "shell/dacos_label.h"
#include "shell/scene_traits.h"
#include "shell/yard.h"
#include "shell/zone_music.h"
#include "support/arrange.h"

namespace zv {
namespace {

TEST_F(GameTest, StartUpRestoresTheSettingsAndLoadsFor145Frames) {
  EXPECT_EQ(world().SAVEGAME.get<bool>("dpadcontrol"), false);
  world().setSound(false);
  world().setPadControl(true);
  world().keep("maxdacos", 70);
  relaunch();
  EXPECT_EQ(platform().audio.globalVolume(), 0);
  EXPECT_TRUE(world().dpadcontrol && world().hasguitar && world().haspiano && world().hassax);
  EXPECT_EQ(world().SAVEGAME.get<int>("maxdacos"), 0);

  // The loading picture is still up after 144 frames. The back key does nothing then, and the
  // deactivation is tried last because it does quit.
  frames(144);
  EXPECT_TRUE(find("loading"_art));
  platform().backKey.emit();
  EXPECT_FALSE(platform().quitting());
  platform().deactivated.emit();
  EXPECT_TRUE(platform().quitting());
}

using World = YardTest;

TEST_F(World, ASwitchCarriesTheItemAndAutosavesOnlyStoryScenesThatAreNotLoaded) {
  int autosaves = 0;
  const Subscription counter = world().autosave.subscribe([&] { ++autosaves; });
  carry(ItemId::Heart, {16, -16});
  EXPECT_EQ(walkOut(SceneId::Home), Stopped::Scene);
  // The exit's entry is (80, 80) and the offset (16, -16) goes along, with no pick-up sound since
  // he never let go.
  EXPECT_EQ(find("heart"_art)->position(), Point(96, 64));
  EXPECT_THAT(sounds(), Not(Contains("pickup")));
  EXPECT_EQ(autosaves, 1);

  enter(SceneId::Duel, {100.9, 100});
  // The fraction of the entry is cut off, not rounded: 100.9 becomes 100.
  EXPECT_EQ(world().dudx, 100);
  world().fromload = true;
  enter(SceneId::Castle, {400, 320});
  EXPECT_EQ(autosaves, 1);
  EXPECT_FALSE(world().fromload);
}

TEST_F(World, ARoadToNowhereComesBackInAtTheLastEntry) {
  push({1, 0}, 5);
  world().setReturnPoint(place());
  world().scenechange(SceneId::Tech1, {1, 1});
  EXPECT_EQ(world().scene, SceneId::Castle);
  // The yards have no Tech1. He is back at the castle's entry, not at the return point, which was
  // just set to (440, 320).
  EXPECT_EQ(place(), Point(400, 320));
}

TEST_F(World, APostedSwitchWaitsForTheMenu) {
  world().loadscene = SceneId::Home;
  // While the menu is down the switch stays pending and his steps are ignored too. One frame after
  // it closes is enough.
  world().loadscenekill = world().menudown = true;
  push({1, 0}, 5);
  EXPECT_EQ(world().scene, SceneId::Castle);
  EXPECT_EQ(place(), Point(400, 320));
  world().menudown = false;
  frames();
  EXPECT_EQ(world().scene, SceneId::Home);
}

TEST_F(World, ATrackPlaysOnThroughItsZoneAndAWonSongTakesOverItsRulersRoom) {
  frames(24);
  enter(SceneId::Home, {400, 320});
  // The 24 frames in the castle are one second, so 1000 means that the track was not started
  // again.
  EXPECT_EQ(world().gamemusic.position(), 1000);
  enter(SceneId::Happyland1, {400, 320});
  EXPECT_THAT(sounds(), ElementsAre("audio/happzone.mp3"));
  enter(SceneId::HapHouse2, {400, 320});
  EXPECT_THAT(sounds(), IsEmpty());

  world().song = SongId::Happid;
  world().hapsongchoice = {InstrumentId::VideoGame, InstrumentId::Banjo, InstrumentId::Sax};
  world().Win();
  // The second visit shows that the song's loops start afresh on each entry and not just after the
  // win.
  for (int visit = 0; visit < 2; ++visit) {
    enter(SceneId::HapHouse2, {400, 320});
    frames(3);
    EXPECT_THAT(sounds(), testing::UnorderedElementsAre("testloop1", "vg1", "banjo1", "sax1"));
  }
  enter(SceneId::Castle, {400, 320});
  EXPECT_THAT(sounds(), ElementsAre("audio/homezone.mp3"));
}

TEST(ZoneMusic, TheScenesWithRulesOfTheirOwn) {
  struct Case {
    SceneId scene;
    int before;
    std::string_view track;
    int after;
  };
  // Before and after are the values of nowplaying. The words plays on stand for no change at all,
  // which differs from a change that carries no track. Mudbath starts its theme although its
  // number is 13 both before and after.
  const Case cases[] = {
      {SceneId::Part4, 4, "crickets", 0},
      {SceneId::Relaxia6, 13, "", 0},
      {SceneId::Numerica4, 9, "plays on", 9},
      {SceneId::Numerica4, 200, "audio/numericatheme.mp3", 9},
      {SceneId::Mudbath, 13, "audio/relaxiatheme.mp3", 13},
      {SceneId::Test0, 0, "plays on", 0},
      {SceneId::Hd, 11, "plays on", 11},
      {SceneId::Test1, 0, "", 99},
  };
  for (const Case& one : cases) {
    WorldState state;
    state.scene = one.scene;
    state.musicselect = findTraits(one.scene)->music;
    state.nowplaying = one.before;
    const auto change = chooseMusic(state);
    EXPECT_EQ(change ? change->track.value_or(SoundName{}).text : "plays on", one.track) << one.scene;
    EXPECT_EQ(change ? change->nowplaying : one.before, one.after) << one.scene;
  }
}

TEST_F(World, ANewGameForgetsTheStoryAndKeepsWhatOutlivesIt) {
  Random random(1);
  shuffleStory(world(), random, 1);
  world().Instrument(InstrumentId::Tuba);
  world().addChalice(Land::Feard);
  world().completeQuest(QuestId::SeeKing);
  world().unlock(MinigameId::Race);
  world().pickupreminder = true;
  world().testtries = 5;
  leaveOnFloor(ItemId::Heart, SceneId::Home, {1, 1});
  carry(ItemId::Wrench, {16, -16});

  world().init();
  WorldState expected;
  expected.hasguitar = expected.haspiano = expected.hassax = true;
  // Every key with a Story life must read as in a fresh state that has the three starting
  // instruments. The other keys are skipped, and two values that survive are checked by hand
  // below.
  for (const WorldKey& key : worldKeys()) {
    if (key.life != Life::Story) continue;
    EXPECT_EQ(key.read(world()), key.read(expected)) << key.name;
  }
  EXPECT_THAT(world().inventoryremember, IsEmpty());
  EXPECT_EQ(world().Inventorybg.children().size(), 3);
  EXPECT_TRUE(world().pickupreminder);
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::Race));
}

TEST_F(World, TheDacosLabelShowsTheBalanceAsItIsWhenWritten) {
  DacosLabel label(world().platform.display, world());
  EXPECT_EQ(label.field("mdtext").text, "dacos = 0");
  world().dacos = -12;
  // The label keeps the text it was built with until refresh is called, and a debt is shown with
  // its sign.
  EXPECT_EQ(label.field("mdtext").text, "dacos = 0");
  label.refresh();
  EXPECT_EQ(label.field("mdtext").text, "dacos = -12");
  EXPECT_EQ(label.position(), DacosLabel::place);
}

}  // namespace
}  // namespace zv

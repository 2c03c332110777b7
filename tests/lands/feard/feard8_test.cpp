/*
 * Sends a scripted player through one hall and checks what he would see and hear: which balloon
 * opens, which music runs, where the light falls and what lies on the floor. A test first sets
 * flags in the shared world and then enters the hall, because the hall takes its state from them
 * on entry. The fixture's helpers range from a single touch to a whole battle, lost or won.
 * Callers wrap the battle helpers in ASSERT_NO_FATAL_FAILURE, since a failed ASSERT leaves only
 * the helper and the test would otherwise run on.
 */
#include "support/arrange.h"
#include "support/battler.h"
#include "support/line_up_touches.h"

namespace zv {
namespace {

using enum InstrumentId;

const LineUp startingBand{Guitar, Piano, Sax};
const LineUp bestBand{Flute, Harp, Voice};
constexpr Point fromMaze{880, 400};
constexpr Point fromKingsRoom{272, 312};
constexpr Point inHisLeftHand{-40, -16};
constexpr int battlesToWinOne = 3;
constexpr const char* theme = "audio/feardtheme.mp3";

class FeardHall : public GameTest {
 protected:
  FeardHall() : GameTest() {
    world().musictest = true;
    pickStartingLineUps(world());
  }

  void visit(Point from = fromKingsRoom) { enter(SceneId::Feard8, from); }
  // The flashlight goes into his hand before the hall is entered, so the hall opens already lit.
  // The default entry is the maze side, while visit() alone comes in from the king's room.
  void visitWithTheLight(Point from = fromMaze) {
    carry(ItemId::Flashlight, inHisLeftHand);
    visit(from);
  }
  // Several clips share this art; index 1 picks the singer, and talkTo without an index reaches
  // the feard by the stair.
  int talkToSinger() { return talkTo("feard"_art, 1); }
  bool themePlays() const { return std::ranges::count(sounds(), theme) > 0; }
  // Where the light is centred, or nothing where the plain dark covers the hall.
  std::optional<Point> lit() const {
    const Clip* window = find("lightmask2"_art);
    return window ? std::optional(window->position()) : std::nullopt;
  }
  // Where the last switch put him.
  Point cameIn() const { return {world().dudx, world().dudy}; }
  Point flashlight() const { return world().items.clip(ItemId::Flashlight).position(); }

  // Stands by in the stage until the song is lost, and comes back.
  void loseTheBattle() {
    // Needs a battle already started by lineUpAndStart. The limit is 24 * 24 * 3 = 1728, long
    // enough for a song to run out with nobody playing. The stage goes back to the hall only after
    // balloon 397 is closed.
    ASSERT_TRUE(until([this] { return balloon() == 397; }, 24 * 24 * 3));
    closeBalloon();
    ASSERT_TRUE(until([this] { return world().scene == SceneId::Feard8; }));
  }

  // Starts in the hall with the singer still to be won and ends in the hall with the song won. A
  // lost battle is allowed for: he touches the singer again, up to three times, and the first win
  // ends the loop. Win or lose, the stage must return to the hall each time, or the next touch
  // would have no singer to reach.
  void winTheSong() {
    for (const InstrumentId instrument : bestBand) world().Instrument(instrument);
    bool won = false;
    for (int battle = 0; battle < battlesToWinOne && !won; ++battle) {
      ASSERT_EQ(walkOnto("feard"_art, 1), Stopped::Balloon) << "the singer says nothing";
      closeBalloon();
      ASSERT_NO_FATAL_FAILURE(lineUpAndStart(*this, bestBand));
      won = playBattle(*this);
      ASSERT_EQ(world().scene, SceneId::Feard8) << "the stage does not come back to the hall";
    }
    ASSERT_TRUE(won) << "the singer stays scared";
  }
};

// The hall in each state of its song, from the first visit to the chalice in hand.
TEST_F(FeardHall, EachStateOfTheSongHasItsOwnHall) {
  // The defaults describe a hall where nothing has happened yet, so a row names only what differs
  // from that. A 0 for onEntry or singer means that no balloon is expected.
  struct State {
    const char* name;
    bool won = false;
    int tries = 0;
    bool laid = false, taken = false;
    int onEntry = 0;  // the balloon that greets him
    int singer = 0;   // what the singer says when touched, once that is closed
    bool chalice = false;
  };
  const State states[] = {
      {.name = "before the battle", .singer = 237},
      {.name = "after losses", .tries = 2, .singer = 245},
      {.name = "won", .won = true, .onEntry = 247, .chalice = true},
      {.name = "chalice on the floor", .won = true, .laid = true, .singer = 248, .chalice = true},
      {.name = "chalice taken", .won = true, .laid = true, .taken = true, .singer = 248},
  };
  for (const State& state : states) {
    SCOPED_TRACE(state.name);
    // The loop shares one fixture, so the world is wiped for each state. That also undoes what the
    // constructor did, which is why the music test flag and the line-ups are set again before the
    // state's own flags.
    world().init();
    world().musictest = true;
    pickStartingLineUps(world());
    world().wonfeardsong = state.won;
    world().feardtries = state.tries;
    world().droppedfeardchalice = state.laid;
    world().hasfeardchalice = state.taken;
    // After losses the quest is already open. Talking to the singer must then leave a single entry
    // in the list, which the ElementsAre below checks; in the state before the battle the same
    // talk adds it.
    if (state.tries > 0) world().addQuest(QuestId::FeardSong);
    visit();

    EXPECT_EQ(balloon(), state.onEntry);
    listen();
    EXPECT_EQ(find("nmark"_art) != nullptr, !state.won);
    EXPECT_EQ(findAll("ghost"_art).size(), state.won ? 4u : 0u);
    EXPECT_EQ(world().Custommusic != nullptr, state.won) << "the line-up plays in place of the theme";
    EXPECT_EQ(themePlays(), !state.won);
    EXPECT_EQ(find("feardchalice"_art) != nullptr, state.chalice);
    EXPECT_EQ(find("Arrow"_art) != nullptr, state.chalice);
    if (state.chalice) {
      EXPECT_EQ(find("feardchalice"_art)->position(), Point(536, 384));
      EXPECT_EQ(find("Arrow"_art)->position(), Point(496, 408));
    }
    // Compared with won, not laid, because the visit itself lays the chalice. In the state "won"
    // the flag goes in as false, the hall puts the chalice down on entry, and the flag reads true
    // here.
    EXPECT_EQ(world().droppedfeardchalice, state.won);
    // Only the first visit after the win closes the quest. This state never opened it, having no
    // tries, and it still has to end up among the completed ones.
    if (state.won && !state.laid) {
      EXPECT_THAT(world().completedquests, ElementsAre(QuestId::FeardSong));
      EXPECT_THAT(world().quests, IsEmpty());
    }

    EXPECT_EQ(talkToSinger(), state.singer) << "the singer stays silent in the visit of the chalice";
    if (!state.won) {
      EXPECT_THAT(world().quests, ElementsAre(QuestId::FeardSong)) << "asked for once";
      EXPECT_FALSE(themePlays()) << "the hall falls silent for the song";
      EXPECT_TRUE(until([this] { return find("musicinterface"_art) != nullptr; }, 2));
    }
  }
}

TEST_F(FeardHall, AFeardByTheStairSaysWhereItLeads) {
  visit();
  EXPECT_EQ(talkTo("feard"_art), 238);
  EXPECT_EQ(talkTo("feard"_art), 0) << "once a visit";
}

TEST_F(FeardHall, ALostBattleComesBackWhereItBeganAndTheThemeWithIt) {
  visit();
  ASSERT_EQ(talkToSinger(), 237);
  // Taken after the talk and before the stage opens, as this is the spot that the return from a
  // lost battle has to restore.
  const Point stood = place();
  ASSERT_NO_FATAL_FAILURE(lineUpAndStart(*this, startingBand));
  EXPECT_THAT(world().feardsongchoice, ElementsAre(Guitar, Piano, Sax));
  ASSERT_NO_FATAL_FAILURE(loseTheBattle());
  EXPECT_EQ(place(), stood);
  EXPECT_EQ(world().feardtries, 1);
  EXPECT_TRUE(themePlays());
  EXPECT_TRUE(find("nmark"_art));
  EXPECT_EQ(talkToSinger(), 245);
  EXPECT_THAT(world().quests, ElementsAre(QuestId::FeardSong)) << "the quest stays open until the chalice";
}

TEST_F(FeardHall, AWonSongLaysTheChaliceAndTheLineUpPlaysUntilHeLeaves) {
  world().pickupreminder = true;
  visit();
  ASSERT_NO_FATAL_FAILURE(winTheSong());
  // The balloon may come up a moment after the hall returns, so it is waited for; listen()
  // straight away could find nothing to close.
  ASSERT_TRUE(until([this] { return balloon() != 0; }, 2));
  EXPECT_EQ(listen(), 247);
  EXPECT_TRUE(world().wonfeardsong);
  EXPECT_THAT(world().completedquests, ElementsAre(QuestId::FeardSong));
  EXPECT_TRUE(world().Custommusic);
  EXPECT_EQ(findAll("ghost"_art).size(), 4u);

  ASSERT_EQ(walkOut(SceneId::Feard9), Stopped::Scene);
  EXPECT_FALSE(world().Custommusic) << "the line-up stays in the hall";
  EXPECT_TRUE(themePlays());
  ASSERT_EQ(walkOut(SceneId::Feard8), Stopped::Scene);
  EXPECT_TRUE(world().Custommusic) << "and starts again on each return";
  EXPECT_FALSE(themePlays());
}

TEST_F(FeardHall, TheChaliceIsTakenWithAnythingInHandAndNeverComesBack) {
  // With both flags set the chalice already lies on the floor and no balloon greets him, so he can
  // walk to it at once.
  world().wonfeardsong = world().droppedfeardchalice = true;
  world().oraclespeech = {108, 109, 110, 104};  // as a loaded game holds them
  carry(ItemId::Calculator, inHisLeftHand);
  visit();
  ASSERT_NE(walkOnto("feardchalice"_art), Stopped::NoWay);
  EXPECT_TRUE(world().hasfeardchalice);
  EXPECT_THAT(world().Chalicename, ElementsAre("Feard"));
  // Only 104 goes, the last of the four, and the others keep their order.
  EXPECT_THAT(world().oraclespeech, ElementsAre(108, 109, 110));
  EXPECT_THAT(texts(), Contains("Feard Chalice"));
  EXPECT_THAT(sounds(), Contains("chalicepickup"));
  EXPECT_EQ(world().inventory, ItemId::Calculator) << "what he held stays in his hand";
  EXPECT_FALSE(find("feardchalice"_art));
  EXPECT_FALSE(find("Arrow"_art));
  EXPECT_EQ(balloon(), 0);

  // Entering again builds the hall from the world's flags, so this shows that the taken chalice is
  // remembered and not merely hidden for the rest of the first visit.
  visit();
  EXPECT_FALSE(find("feardchalice"_art));
  EXPECT_FALSE(find("Arrow"_art));
}

TEST_F(FeardHall, TheWayEastIsOnlyForWhoeverHoldsTheLight) {
  // Empty hands and the wrong item must both be turned back. The inner loop walks into the way out
  // twice, because the warning has to return after it was closed.
  for (const ItemId held : {ItemId::NoneYet, ItemId::Calculator}) {
    world().inventory = ItemId::NoneYet;
    if (held != ItemId::NoneYet) carry(held, inHisLeftHand);
    visit(fromMaze);
    for (int tries = 0; tries < 2; ++tries) {
      ASSERT_EQ(walkOut(SceneId::Feard7), Stopped::Balloon);
      EXPECT_EQ(infoBalloon(), 18) << "and again on every walk into it";
      EXPECT_EQ(world().scene, SceneId::Feard8);
      // 880 is where he came in from the maze, so he has not been let past the entry.
      EXPECT_LE(place().x, 880);
      closeBalloon();
    }
  }

  world().inventory = ItemId::NoneYet;
  visitWithTheLight();
  // Cleared after the visit and just before the walk, so that a true value afterwards can only
  // come from leaving the hall. The stair test below clears it for the same reason.
  world().fromstairs = false;
  ASSERT_EQ(walkOut(SceneId::Feard7), Stopped::Scene);
  EXPECT_EQ(cameIn(), Point(80, 368));
  EXPECT_TRUE(world().fromstairs);
  EXPECT_EQ(world().inventory, ItemId::Flashlight);
}

TEST_F(FeardHall, TheStairLeadsUpToTheKingWithOrWithoutTheLight) {
  for (const bool withTheLight : {false, true}) {
    world().inventory = ItemId::NoneYet;
    world().fromstairs = false;
    withTheLight ? visitWithTheLight() : visit(fromMaze);
    ASSERT_EQ(walkOut(SceneId::Feard9), Stopped::Scene);
    EXPECT_EQ(cameIn(), Point(480, 560));
    EXPECT_TRUE(world().fromstairs);
  }
}

// Down from the king, he stands at the foot of the stair, and a thumb held across the hall takes him off it
// at once, with or without the light in his hand.
TEST_F(FeardHall, DownFromTheKingHeWalksStraightOffTheStair) {
  for (const bool withTheLight : {false, true}) {
    world().inventory = ItemId::NoneYet;
    withTheLight ? visitWithTheLight(fromKingsRoom) : visit();
    steer({1, 0}, 6);
    // From x = 272 he must reach at least 312 in six frames, nearly 7 a frame, which leaves no
    // time for being caught on the stair.
    EXPECT_GE(place().x, fromKingsRoom.x + 40) << (withTheLight ? "with" : "without") << " the light";
  }
}

TEST_F(FeardHall, WithoutTheFlashlightThePlainDarkCoversTheHall) {
  visit();
  EXPECT_EQ(lit(), std::nullopt);
  const Clip* dark = find("dark"_art);
  ASSERT_TRUE(dark);
  EXPECT_EQ(dark->alpha, 0.65);
}

TEST_F(FeardHall, TheLightStaysOnAFlashlightPutDownAndIsThereOnHisReturn) {
  visitWithTheLight();
  EXPECT_EQ(lit(), flashlight());
  EXPECT_EQ(find("lightmask2"_art)->alpha, 0.65);
  ASSERT_EQ(walkTo({720, 400}), Stopped::Arrived);
  EXPECT_EQ(lit(), flashlight()) << "it goes with him";

  // Read before the tap, while he still holds it; the light must later be found at this very
  // point. After the tap the inventory is None, which is not the NoneYet that the tests set for
  // hands that never held anything.
  const Point putDown = flashlight();
  tapOn(*world().carriedClip());
  frames();
  ASSERT_EQ(world().inventory, ItemId::None);
  ASSERT_EQ(walkTo({480, 400}), Stopped::Arrived);
  EXPECT_EQ(lit(), putDown) << "it stays where the flashlight lies";

  // Leaving and returning checks that the place of the flashlight outlives the scene: the other
  // room stays dark, and the hall lights up again at the same point.
  ASSERT_EQ(walkOut(SceneId::Feard9), Stopped::Scene);
  EXPECT_EQ(lit(), std::nullopt) << "the king's room is dark without it";
  ASSERT_EQ(walkOut(SceneId::Feard8), Stopped::Scene);
  EXPECT_EQ(lit(), putDown);
}

// They come out with the chalice, wait while the singer speaks of it, then drift and turn at the walls, each
// facing the way it goes.
TEST_F(FeardHall, TheGhostsDriftAndTurnAtTheWallsFacingTheirWay) {
  world().wonfeardsong = true;
  visit();
  ASSERT_EQ(balloon(), 247);
  // The clips are looked up once and the pointers kept, so each index means the same ghost in both
  // comparisons. A scaleX of -1 faces east, 1 faces west.
  const std::vector<const Clip*> ghosts = findAll("ghost"_art);
  ASSERT_EQ(ghosts.size(), 4u);
  const auto where = [&] {
    std::vector<std::pair<Point, double>> seen;
    for (const Clip* ghost : ghosts) seen.emplace_back(ghost->position(), ghost->scaleX);
    return seen;
  };
  const std::vector<std::pair<Point, double>> atFirst{
      {{528, 152}, -1}, {{752, 552}, 1}, {{176, 544}, 1}, {{816, 168}, -1}};
  EXPECT_EQ(where(), atFirst) << "the two going east are turned from the start";
  frames(10);
  EXPECT_EQ(where(), atFirst) << "still while the singer speaks";

  listen();  // its frame is the first that they drift on
  // With the frame that listen() runs, this makes 30 moves of 4 on each axis. Ghost 0 meets no
  // wall: 528 + 120 = 648 and 152 + 120 = 272. Ghost 1 sinks for 3 moves from 552 to 564, then
  // rises for 27, to 456. Ghost 2 goes west for 15 moves and east for 15, so its x is 176 again
  // but it faces the other way.
  frames(29);
  // Ghost 1 turns at the foot of the hall, 2 at its west wall, 3 at its east wall and then at its top.
  const std::vector<std::pair<Point, double>> later{
      {{648, 272}, -1}, {{632, 456}, 1}, {{176, 424}, -1}, {{752, 184}, 1}};
  EXPECT_EQ(where(), later);
}

// The ghosts and whatever the dorg brings keep to the dark; the silhouette and the shadows lie over it.
TEST_F(FeardHall, TheFlashlightThatTheDorgBringsLightsTheHallWhereItLands) {
  world().wonfeardsong = world().droppedfeardchalice = true;
  // The flashlight is recorded as lying in another scene, so the hall opens dark. The fetch is
  // asked for only after the visit, and the light has to appear while he is already inside.
  world().inventoryremember.push_back({SceneId::Clubext, ItemId::Flashlight, 96, 208, "flashlight!"});
  visit();
  EXPECT_EQ(lit(), std::nullopt);
  world().fetchthis = ItemId::Flashlight;
  world().dorgfetchtime = true;
  ASSERT_TRUE(until([this] { return lit().has_value(); }, 40));
  EXPECT_EQ(find("dorgdig"_art)->currentFrame(), 35);
  EXPECT_EQ(lit(), Point(888, 392));

  const Node& hall = scene();
  const auto depth = [&](const Node& node) { return hall.indexOf(node); };
  // The mask sits inside another clip, so its parent is what has a place among the hall's
  // children. A higher index is drawn later and so lies on top.
  const Node& light = *find("lightmask2"_art)->parent();
  for (const Clip* ghost : findAll("ghost"_art)) EXPECT_LT(depth(*ghost), depth(light));
  EXPECT_LT(depth(*find("dorgdig"_art)), depth(light));
  EXPECT_GT(depth(walkScene().items.shadows), depth(light));
}

}  // namespace
}  // namespace zv

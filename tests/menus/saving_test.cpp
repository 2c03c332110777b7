#include "menus/saving.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>

#include "platform/durable_file.h"
#include "shell/scene_traits.h"
#include "shell/world_record.h"
#include "support/arrange.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

using Numbers = std::vector<int>;

constexpr Point inTheCourtyard{800, 320};

// A game in which no saved field has its start value.
WorldState farAlong() {
  WorldState state;
  for (const WorldKey& key : worldKeys()) {
    if (!key.saved()) continue;
    const Value start = key.read(state);
    if (const auto* flag = std::get_if<bool>(&start)) key.write(state, !*flag);
    if (const auto* number = std::get_if<int>(&start)) key.write(state, *number + 1);
    if (const auto* real = std::get_if<double>(&start)) key.write(state, *real + 0.1);
    if (std::holds_alternative<std::string>(start)) key.write(state, std::string(key.name));
    if (std::holds_alternative<Numbers>(start)) key.write(state, Numbers{1, 5, 13});
  }
  state.scene = SceneId::Castle;
  state.setReturnPoint(inTheCourtyard);
  state.setCarryOffset({16, -16});
  state.xtreyegot = 3;
  state.oraclespeech = {109, 103};
  state.Chalicename = {"Feard", "Happid"};
  state.inventoryremember = {{SceneId::Farm, ItemId::Musjuice, 100, 200, "musjuice!"},
                             {SceneId::Home, ItemId::Magnet, 300, 400, "Magnet!"}};
  return state;
}

// A sound game with one fault: a key that holds this value, or that is missing where there is none.
struct Fault {
  std::string_view key;
  std::optional<Value> value;
};

// Each reads as a value, but the whole cannot be played on.
const Fault unsoundGames[] = {
    {"scene", 110},                                 // no such scene
    {"scene", 999},                                 // the title
    {"scene", 82},                                  // a rhythm stage
    {"scene", 210},                                 // a replay
    {"scene", std::nullopt},                        // none at all
    {"dudx", 2'000'000'000},                        // far off any screen
    {"dudy", std::string("320")},                   // of the wrong type
    {"inventory", 17},                              // no such item
    {"hasinstrument", Numbers{6, 8, 17}},           // no such instrument
    {"hasinstrument", Numbers{6, 8, 999}},          //   nor this
    {"hasinstrument", Numbers{6}},                  // too few to make a band
    {"quests", Numbers{61}},                        // no such quest
    {"hapsongchoice", Numbers{}},                   // won with no band
    {"testsongchoice", Numbers{}},                  // the tutorial song, won with no band
    {"kingsongchoice", Numbers{1, 2}},              // a band of two
    {"oraclespeech", Numbers{}},                    // no hint for the oracle to give
    {"paint", 5},                                   // no such look of the alley
    {"tempinvrememberobjy", Numbers{1}},            // lists of dropped items of unequal lengths
    {"tempinvrememberitemnumber", Numbers{2, 99}},  // no such item dropped
    {"tempinvrememberscene", Numbers{14, 150}},     // dropped in no such scene
};

void writeUnsound(Record& record, const Fault& fault) {
  writeWorld(record, farAlong());
  if (fault.value) return record.set(fault.key, *fault.value);
  Record::Values values = record.values();
  values.erase(values.find(fault.key));
  record.restore(std::move(values));
}

class Saving : public GameTest {
 protected:
  void SetUp() override { enter(SceneId::Castle, inTheCourtyard); }

  std::filesystem::path savedFile() const { return platform().recordFolder / "savedata.json"; }

  // Play writes both records on their own threads; before a test pulls the folder away, both must be over,
  // or a write could put the folder back or find it half gone.
  [[nodiscard]] bool noWriteUnderWay() { return world().SAVEGAME.flush() && world().AUTOSAVE.flush(); }

  void expectEverySavedField(const WorldState& expected) {
    // The scene switch sets these for the scene that it makes.
    const std::string_view ofTheScene[] = {"isminigame", "smallroom", "nowplaying", "musicselect"};
    for (const WorldKey& key : worldKeys()) {
      if (!key.saved() || std::ranges::count(ofTheScene, key.name) > 0) continue;
      EXPECT_EQ(key.read(world()), key.read(expected)) << key.name;
    }
    EXPECT_EQ(world().inventoryremember, expected.inventoryremember);
  }

  // Runs `work` on a game of its own, on the same records, in a copy of the process that cannot write a
  // whole record, then closes that game as a player does, so that what it writes beside the game is done
  // or said. This game is closed first, as the copy has none of its threads.
  template <class Work>
  void expectOnAFullDisk(const char* complaint, Work work) {
    close();
    const auto onAFullDisk = [&] {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit room{1000, 1000};
      setrlimit(RLIMIT_FSIZE, &room);
      Player copy({.recordFolder = platform().recordFolder});
      const bool held = work(copy);
      copy.close();
      _exit(held ? 0 : 1);
    };
    EXPECT_EXIT(onAFullDisk(), testing::ExitedWithCode(0), complaint);
    relaunch();
  }
};

TEST_F(Saving, EverySavedFieldSurvivesARelaunchByEveryRoute) {
  const WorldState saved = farAlong();
  for (const WorldKey& key : worldKeys()) {
    if (key.saved()) {
      ASSERT_NE(key.read(saved), key.read({})) << key.name;
    }
  }
  // Another scene is made first where a menu is needed, and its autosave is taken back.
  const auto byMenu = [&](ArtName button) {
    const Record::Values autosaved = world().AUTOSAVE.values();
    enter(SceneId::School, {480, 560});
    world().AUTOSAVE.restore(autosaved);
    useMenu(*this, button);
  };
  const std::pair<const char*, Action> routes[] = {
      {"the title's Load", [&] { loadgame(world()); }},
      {"the title's Autosave", [&] { loadautosavegame(world()); }},
      {"the menu's Load", [&] { byMenu("_load"_art); }},
      {"the menu's Autoload", [&] { byMenu("lautosave"_art); }},
  };
  for (const auto& [name, route] : routes) {
    SCOPED_TRACE(name);
    static_cast<WorldState&>(world()) = saved;
    ASSERT_TRUE(savegame(world()));
    autosave(world());
    relaunch();
    route();
    // The courtyard answers a lost boxing match as it is entered.
    WorldState expected = saved;
    expected.fromboxing = world().fromboxing;
    expectEverySavedField(expected);
    EXPECT_EQ(place(), inTheCourtyard);
    EXPECT_TRUE(find("happyfruit"_art) && find("videogame"_art) && !find("guitar"_art));
  }
}

TEST_F(Saving, TheRecordHasItsAgreedShape) {
  WorldState state = farAlong();
  state.inventoryremember[0].objx = 100.5;
  Record record(platform().recordFolder, "shape");
  writeWorld(record, state);
  EXPECT_EQ(record.values().size(), 221u);
  EXPECT_EQ(record.get<Numbers>("hapsongchoice"), (Numbers{13, 5, 1}));
  EXPECT_EQ(record.get<Numbers>("kingsongchoice"), (Numbers{13, 5, 1}));
  EXPECT_EQ(record.get<Numbers>("testsongchoice"), (Numbers{1, 5, 13}));
  EXPECT_EQ(record.get<Numbers>("tempinvrememberobjx"), (Numbers{300, 100}));
}

TEST_F(Saving, OnlyAManualSaveStepsOffTheBoat) {
  world().scene = SceneId::Happyland6ByBoat;
  ASSERT_TRUE(savegame(world()));
  autosave(world());
  EXPECT_EQ(world().SAVEGAME.get<int>("scene"), 11);
  EXPECT_EQ(world().AUTOSAVE.get<int>("scene"), 9);
}

TEST_F(Saving, EveryStorySceneLeavesAnAutosaveThatLoads) {
  Random random(1);
  for (const SceneId id : builtScenes()) {
    shuffleStory(world(), random, 0.5);
    if (findTraits(id)->kind == SceneTraits::Kind::Minigame) continue;
    enter(id, allScenes().find(id)->arrivals[0]);
    EXPECT_EQ(readWorld(world().AUTOSAVE, {}).value_or(WorldState{}).scene, id);
  }
}

TEST_F(Saving, ALoadTakesNoAutosaveAndKeepsWhatOutlivesAGame) {
  useMenu(*this, "_save"_art);
  enter(SceneId::School, {480, 560});
  world().unlock(MinigameId::Cafe);
  world().keep("dacos", 70);
  openMenu(*this);
  world().songscreen = world().receptronup = world().fromvipgame = true;
  pressButton(*this, "_load"_art);
  EXPECT_EQ(world().scene, SceneId::School);
  closeMenu(*this);

  EXPECT_EQ(world().scene, SceneId::Castle);
  EXPECT_EQ(world().AUTOSAVE.get<int>("scene"), static_cast<int>(SceneId::School));
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::Cafe));
  EXPECT_EQ(world().dacos, 70);
  EXPECT_FALSE(world().songscreen || world().receptronup || world().fromvipgame);
  EXPECT_TRUE(world().gamemusic.playing());
}

TEST_F(Saving, AnUnsoundGameCountsAsAbsentAndChangesNothing) {
  const WorldState before = world();
  Record& record = world().SAVEGAME;
  for (const Fault& fault : unsoundGames) {
    writeWorld(record, farAlong());
    ASSERT_TRUE(holdsGame(record));
    writeUnsound(record, fault);
    loadgame(world());
    EXPECT_TRUE(world() == before) << fault.key;
  }

  writeWorld(record, farAlong());
  const Record::Values sound = record.values();
  for (const auto& [key, value] : sound) {
    if (key == "Chalice" || key == "maxdacos" || key == "dpadcontrol" || key == "completedgames") continue;
    record.restore(sound);
    record.set(key, std::holds_alternative<bool>(value) ? Value(std::string("true")) : Value(true));
    EXPECT_FALSE(holdsGame(record)) << key << " of the wrong type";
  }
}

TEST_F(Saving, AnUnsoundGameLeavesTheSettingsAndScoresBesideIt) {
  ASSERT_TRUE(savegame(world()));
  world().setSound(false);
  world().keep("completedgames", Numbers{24, 19, -1});
  world().keep("mrace", 4);
  world().keep("quests", Numbers{0});
  relaunch();
  enter(SceneId::Castle, inTheCourtyard);
  openMenu(*this);
  EXPECT_FALSE(find("_load"_art));
  EXPECT_THAT(world().completedgames, ElementsAre(MinigameId::Race));
  EXPECT_FALSE(world().FXSWITCH);
  EXPECT_EQ(world().SAVEGAME.get<int>("mrace"), 4);
}

// As a damaged file is: the player's game may yet be rescued from it, and the next save must not be its end.
TEST_F(Saving, AnUnsoundGameIsSetAsideByteForByteAndNeverWrittenOver) {
  const std::filesystem::path folder = platform().recordFolder;
  const auto setAside = [&folder](std::string_view name) {
    std::vector<std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with(std::string(name) + ".json.unreadable-"))
        contents.push_back(*readWhole(entry.path()));
    }
    return contents;
  };
  for (const Fault& fault : unsoundGames) {
    SCOPED_TRACE(fault.key);
    for (const std::string_view name : {"savedata", "autosave"}) {
      ASSERT_TRUE(noWriteUnderWay());
      std::filesystem::remove_all(folder);
      {
        Record record(folder, name);
        writeUnsound(record, fault);
        record.set("mrace", 4);
        ASSERT_TRUE(record.flush());
      }
      const std::string unsound = *readWhole(folder / (std::string(name) + ".json"));
      relaunch();
      enter(SceneId::School, {480, 560});
      ASSERT_TRUE(savegame(world()));
      relaunch();
      EXPECT_THAT(setAside(name), ElementsAre(unsound)) << name;
      EXPECT_TRUE(holdsGame(name == "savedata" ? world().SAVEGAME : world().AUTOSAVE)) << name;
      if (name == "savedata") {
        EXPECT_EQ(world().SAVEGAME.get<int>("mrace"), 4) << "a score kept beside it";
      }
    }
  }
}

TEST_F(Saving, ACutOrFlippedFileIsNotOffered) {
  ASSERT_TRUE(savegame(world()));
  const std::string good = *readWhole(savedFile());
  Random random(1);
  for (int round = 0; round < 10; ++round) {
    std::string damaged = good;
    const int at = random.below(static_cast<int>(good.size()) - 2);
    round % 2 == 0 ? damaged.resize(at) : void(damaged[at] ^= 1 << random.below(8));
    std::ofstream(savedFile()) << damaged;
    relaunch();
    enter(SceneId::Castle, inTheCourtyard);
    openMenu(*this);
    EXPECT_FALSE(find("_load"_art)) << "damaged at " << at;
  }
}

TEST_F(Saving, OnAFullDiskSaveSaysSoAndTheOldGameStays) {
  world().dacos = 1;
  useMenu(*this, "_save"_art);
  expectOnAFullDisk("the autosave could not be written", [](Player& player) {
    player.enter(SceneId::School, {480, 560});  // its autosave fails too
    player.world().dacos = 2;
    openMenu(player);
    pressButton(player, "_save"_art);
    return std::ranges::count(player.texts(), "GAME NOT SAVED!") > 0 && player.find("_save"_art) &&
           player.world().SAVEGAME.get<int>("dacos") == 1;
  });
  EXPECT_TRUE(holdsGame(world().AUTOSAVE));
  loadgame(world());
  EXPECT_EQ(world().dacos, 1);
}

TEST_F(Saving, SaveStaysArmedUntilTheFolderCanBeWritten) {
  const std::filesystem::path folder = platform().recordFolder;
  openMenu(*this);
  ASSERT_TRUE(noWriteUnderWay());
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "in the way";
  pressButton(*this, "_save"_art);
  EXPECT_FALSE(holdsGame(world().SAVEGAME));

  std::filesystem::remove(folder);
  pressButton(*this, "_save"_art);
  EXPECT_FALSE(find("_save"_art));
  relaunch();
  EXPECT_TRUE(holdsGame(world().SAVEGAME));
}

// Where the player's folder could not be made, the records of whatever folder the game was started from are
// not his: none is offered, read or set aside, and Save says that the game was not saved.
TEST_F(Saving, WithNoFolderOfItsOwnItTouchesNoRecordOfTheFolderItStartsIn) {
  ASSERT_TRUE(savegame(world()));
  autosave(world());
  const std::filesystem::path strangers = platform().recordFolder;
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(strangers);
  {
    Player unsaved({.recordFolder = std::filesystem::path()});
    EXPECT_FALSE(holdsGame(unsaved.world().SAVEGAME) || holdsGame(unsaved.world().AUTOSAVE));
    unsaved.enter(SceneId::Castle, inTheCourtyard);
    openMenu(unsaved);
    pressButton(unsaved, "_save"_art);
    EXPECT_THAT(unsaved.texts(), Contains("GAME NOT SAVED!"));
  }
  std::filesystem::current_path(started);
  relaunch();
  EXPECT_TRUE(holdsGame(world().SAVEGAME) && holdsGame(world().AUTOSAVE));
}

TEST_F(Saving, AKillWhileSavingLeavesBothGamesWhole) {
  ASSERT_TRUE(savegame(world()));
  close();  // each copy plays a game of its own, whose autosaves are written on a thread of that copy
  Random random(1);
  for (int round = 0; round < 20; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      Player copy({.recordFolder = platform().recordFolder});
      copy.enter(SceneId::Castle, inTheCourtyard);
      (void)!::write(ready[1], "!", 1);
      for (zelvane& game = copy.world();;) {
        game.haptries = ++game.dacos;
        if (savegame(game)) autosave(game);
      }
    }
    char launched = 0;
    ASSERT_EQ(::read(ready[0], &launched, 1), 1) << "the copy did not start saving";
    ::close(ready[0]);
    ::close(ready[1]);
    usleep(random.below(10'000));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    for (const char* name : {"savedata", "autosave"}) {
      const auto game = readWorld(Record(platform().recordFolder, name), {});
      ASSERT_TRUE(game) << name;
      EXPECT_EQ(game->haptries, game->dacos);
    }
  }
}

// The write of a switch's autosave waits for one still under way on the record's thread, and the switch
// does not wait for either.
TEST_F(Saving, ASwitchGoesOnWhileAnEarlierAutosaveIsStillBeingWritten) {
  const std::filesystem::path folder = platform().recordFolder;
  ASSERT_TRUE(noWriteUnderWay());
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "in the way";  // so that the write fails, and says so on the record's thread
  std::promise<void> writing, switched;
  std::atomic<bool> switchedWhileWriting = false;
  world().AUTOSAVE.flushSoon([&] {
    writing.set_value();
    switchedWhileWriting =
        switched.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  });
  writing.get_future().wait();
  enter(SceneId::School, {480, 560});
  switched.set_value();
  EXPECT_FALSE(world().AUTOSAVE.flush()) << "the folder is still in the way";
  EXPECT_TRUE(switchedWhileWriting);
  std::filesystem::remove(folder);
}

TEST_F(Saving, TheLastSwitchsAutosaveIsKeptWhenTheGameIsClosedRightAfterIt) {
  enter(SceneId::School, {480, 560});
  enter(SceneId::Farm, allScenes().find(SceneId::Farm)->arrivals[0]);
  close();
  relaunch();
  EXPECT_EQ(readWorld(world().AUTOSAVE, {}).value_or(WorldState{}).scene, SceneId::Farm);
}

}  // namespace
}  // namespace zv

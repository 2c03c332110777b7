#pragma once

#include <vector>

#include "shell/scene_id.h"

// The numbered things of the game. The numbers are in saved games, so they never change.

namespace zv {

// clang-format off
enum class ItemId {
  NoneYet = 0,  // empty hands at the start of a game
  HappyFruit, Musjuice, Pass, DorgFood, Heart, FashionMagazine, Flashlight, Emblem,
  Calculator, Wrench, Document, StatuePiece, Census, Magnet, Battery, TrackPiece,
  None = 99,    // empty hands after a drop or a hand-over
};

enum class InstrumentId {
  Banjo = 1, Trombone, Cello, Clarinet, Flute, Guitar, Harp, Piano,
  Sax, Synth, Tuba, Trumpet, VideoGame, Violin, Voice, Xylophone,
};

// A rematch goes by its stage's scene number instead; see `rematchOf`.
enum class SongId {
  None = 0, Happid, Glyphmoor, Partopia, Eaternia, Feard, Numerica, Techville, Relaxia, King, Tutorial,
};

enum class Land { Happid, Glyphmoor, Eaternia, Partopia, Feard, Numerica, Relaxia, Techville };

enum class MinigameId {
  Boxing = 0, BonePicking, BoxLaunch, BottomlessPit, Blueprint, BurgerToss,
  Cafe = 6, Reflectors, Deptank, RecordCleaning, Jogging, Dumpster,
  FleaCombing = 12, MathTest, GhostMaze, MudBath, ToneMemory, OvenFix,
  Rainboworm = 18, Race, SpiceInvaders, PeelToss, Words, Zants,
};

// Also the quest's page in the log.
enum class QuestId {
  MusicTest = 1, SeeKing, EightChalices, FeedGuard, ToneMemory,
  CombMus = 6, PeelToss, VisitOracle, BoxLaunch, JoggingRace,
  ReachXylophone = 11, BringMagazine, FindOutfit, BringPass, FeedHapnar,
  LightTheCellar = 16, HappidSong, GatherGems, FeardSong, PickBones,
  WordsGame = 21, RestoreStatue, GlyphmoorSong, BringEmblem, ZapTheZ,
  BeatKnight = 26, DeliverHeart, MathTest, BringCalculator, SteerParticle,
  NumericaSong = 31, ScareZants, FillRecipe, BringWrench, ServeCafe,
  EaterniaSong = 36, CatchChalice, ClearChamber, CleanRecords, BringBattery,
  RelaxiaSong = 41, SearchMud, PartopiaSong, BringDocument, HoldDacos,
  TechvilleSong = 46, SolveHdRoom, BringTrack, WinRace, OpenLocker,
  BringCensus = 51, KingsSong, CrossWorms, StartGrinder, ReachVillage,
  PassGorgs = 56, ReachPitBottom, FixOven, FixVats, FindAlley,
};
// clang-format on

inline constexpr int itemCount = 16;
inline constexpr int instrumentCount = 16;
inline constexpr int minigameCount = 24;
inline constexpr int questCount = 60;

using LineUp = std::vector<InstrumentId>;

constexpr bool isItem(ItemId id) { return ItemId::HappyFruit <= id && id <= ItemId::TrackPiece; }

constexpr SceneId replayOf(MinigameId id) {
  return static_cast<SceneId>(static_cast<int>(SceneId::MDuel) + static_cast<int>(id));
}

constexpr MinigameId minigameOf(SceneId replay) {
  return static_cast<MinigameId>(static_cast<int>(replay) - static_cast<int>(SceneId::MDuel));
}

// Balloons are named by these literals, so that the build can check that each number has its words.
struct BalloonId {
  int number = 0;
};
struct InfoId {
  int number = 0;
};

consteval BalloonId operator""_balloon(unsigned long long number) { return {static_cast<int>(number)}; }
consteval InfoId operator""_info(unsigned long long number) { return {static_cast<int>(number)}; }

}  // namespace zv

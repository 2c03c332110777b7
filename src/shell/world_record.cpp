/*
 * Turns a WorldState into a saved record and back, and refuses a record whose game could not be
 * carried on. Line-ups and dropped items are stored in reverse, and readWorld turns them round
 * again, so a change to the order on one side needs the same on the other. readWorld fills a state
 * of its own and tests it as a whole at the end, so a refusal leaves the record untouched.
 * setAsideUnplayableGame uses that refusal as its test.
 */
#include "shell/world_record.h"

#include <algorithm>
#include <ranges>

#include "shell/chalices.h"
#include "shell/scene_traits.h"
#include "shell/songs.h"
#include "shell/world_keys.h"

namespace zv {
namespace {

using Numbers = std::vector<int>;
using Texts = std::vector<std::string>;

constexpr std::size_t lineUpSize = 3;
constexpr int noLetterZapped = 100;
constexpr Rect withinReach{-960, -640, 1920, 1280};  // a screen beyond each edge

constexpr bool between(int value, int least, int most) { return least <= value && value <= most; }

// The records list these line-ups from the last pick to the first.
void reverseLandLineUps(WorldState& state) {
  // Reversing twice restores the order, so writing and reading share this: picks 1, 2, 3 are
  // stored as 3, 2, 1. The tutorial's line-up is stored as it stands.
  for (const SongInfo& song : allSongs()) {
    if (song.id != SongId::Tutorial) std::ranges::reverse(state.*song.choice);
  }
}

// The keys that a game has beside those of its fields.
constexpr std::string_view chaliceKey = "Chalice";
constexpr std::string_view droppedNames = "tempinvremembername";
constexpr std::string_view droppedScenes = "tempinvrememberscene";
constexpr std::string_view droppedItems = "tempinvrememberitemnumber";
constexpr std::string_view droppedXs = "tempinvrememberobjx";
constexpr std::string_view droppedYs = "tempinvrememberobjy";
constexpr std::string_view droppedItemKeys[] = {droppedNames, droppedScenes, droppedItems, droppedXs,
                                                droppedYs};

// `dacos` is not one of them alone: the dacos machine keeps it in the saved game outside any game.
bool isGameKey(std::string_view key) {
  const WorldKey* field = findWorldKey(key);
  // A key named after a Passing or Run field does not count as part of a game.
  return (field && field->saved() && key != "dacos") || key == chaliceKey ||
         std::ranges::count(droppedItemKeys, key) > 0;
}

// Five parallel lists, newest first.
void writeDroppedItems(Record& record, const std::vector<DroppedItem>& dropped) {
  Texts names;
  Numbers scenes, items, xs, ys;
  for (const DroppedItem& item : dropped | std::views::reverse) {
    names.push_back(item.itemname);
    scenes.push_back(static_cast<int>(item.scene));
    items.push_back(static_cast<int>(item.itemnumber));
    // The cast drops the fraction, so 12.7 comes back as 12.
    xs.push_back(static_cast<int>(item.objx));
    ys.push_back(static_cast<int>(item.objy));
  }
  // The lists are set even when empty, so that those of an earlier save do not stay behind.
  record.set(droppedNames, names);
  record.set(droppedScenes, scenes);
  record.set(droppedItems, items);
  record.set(droppedXs, xs);
  record.set(droppedYs, ys);
}

template <class List>
std::optional<List> listOrEmpty(const Record& record, std::string_view key) {
  // A missing key means an empty list, while a value of another type gives nullopt and so refuses
  // the game.
  return record.has(key) ? record.get<List>(key) : List{};
}

std::optional<std::vector<DroppedItem>> readDroppedItems(const Record& record) {
  const auto names = listOrEmpty<Texts>(record, droppedNames);
  const auto scenes = listOrEmpty<Numbers>(record, droppedScenes);
  const auto items = listOrEmpty<Numbers>(record, droppedItems);
  const auto xs = listOrEmpty<Numbers>(record, droppedXs);
  const auto ys = listOrEmpty<Numbers>(record, droppedYs);
  // Reads the size of `names`, so the test below has to check `names` first.
  const auto parallel = [&](const auto& list) { return list && list->size() == names->size(); };
  if (!names || !parallel(scenes) || !parallel(items) || !parallel(xs) || !parallel(ys)) return std::nullopt;

  std::vector<DroppedItem> dropped;
  // Counts down without going below zero in an unsigned index: two entries are visited as 1, then
  // 0, and an empty list not at all. The result is oldest first again.
  for (std::size_t at = names->size(); at-- > 0;) {
    // The numbers are cast unchecked here; itemsAreSound tests the scene and the item afterwards.
    dropped.push_back({static_cast<SceneId>((*scenes)[at]), static_cast<ItemId>((*items)[at]),
                       static_cast<double>((*xs)[at]), static_cast<double>((*ys)[at]), (*names)[at]});
  }
  return dropped;
}

// No game is ever saved in a minigame, whose scene needs more than a record holds.
bool resumesInTheStory(const WorldState& state) {
  const SceneTraits* traits = findTraits(state.scene);
  // Stricter than the check on writing the field, which accepts a scene of another kind.
  return traits && traits->kind == SceneTraits::Kind::Story && withinReach.contains(state.returnPoint());
}

bool itemsAreSound(const WorldState& state) {
  // The offset is tested even if nothing is carried. An empty list of dropped items passes.
  return withinReach.contains(state.carryOffset()) &&
         std::ranges::all_of(state.inventoryremember, [](const DroppedItem& item) {
           return isItem(item.itemnumber) && findTraits(item.scene) && withinReach.contains(item.place());
         });
}

// A won song is played by its line-up, and a new one needs instruments to pick from.
bool songsCanBePlayed(const WorldState& state) {
  for (const SongInfo& song : allSongs()) {
    const std::size_t picks = (state.*song.choice).size();
    // Three picks pass, none pass if the song is not yet won, and one or two are refused.
    if (picks != lineUpSize && (picks != 0 || state.*song.won)) return false;
  }
  return state.hasinstrument.size() >= lineUpSize;
}

// The numbers that some scene picks a picture, a balloon or a table's row by.
bool choicesExist(const WorldState& state) {
  const auto isHint = [](int balloon) { return between(balloon, 100, 110); };
  // all_of holds for an empty list, so an empty `oraclespeech` has to be refused separately.
  return (between(state.xtreyegot, 0, 9) || state.xtreyegot == noLetterZapped) &&
         between(state.fashionquest, 0, 4) && between(state.fromfloor, 1, 5) && between(state.paint, 1, 4) &&
         !state.oraclespeech.empty() && std::ranges::all_of(state.oraclespeech, isHint);
}

}  // namespace

void writeWorld(Record& record, const WorldState& state) {
  // A copy, because the line-ups are reversed for the record while the running game keeps its
  // order.
  WorldState stored = state;
  reverseLandLineUps(stored);
  for (const WorldKey& key : worldKeys()) {
    if (key.saved()) record.set(key.name, key.read(stored));
  }
  record.set(chaliceKey, Texts(state.Chalicename.rbegin(), state.Chalicename.rend()));
  writeDroppedItems(record, state.inventoryremember);
}

std::optional<WorldState> readWorld(const Record& record, WorldState running) {
  WorldState state = std::move(running);
  // Saved fields go back to their start values first, so a key absent from the record does not
  // keep the running game's value. Passing and Run fields stay as they are in `running`.
  resetFields(state, Life::Story);
  resetFields(state, Life::Habit);
  for (const WorldKey& key : worldKeys()) {
    // An absent key is accepted, but a stored value that its field refuses rejects the whole game.
    const auto stored = record.values().find(key.name);
    if (key.saved() && stored != record.values().end() && !key.write(state, stored->second))
      return std::nullopt;
  }
  reverseLandLineUps(state);
  // An unknown chalice is dropped and does not cost the player the game.
  std::erase_if(state.Chalicename, [](const std::string& name) { return !findChalice(name); });

  auto dropped = readDroppedItems(record);
  if (!dropped) return std::nullopt;
  state.inventoryremember = std::move(*dropped);

  // Comes last, because these tests need the line-ups, the dropped items and the fields together.
  const bool sound =
      resumesInTheStory(state) && itemsAreSound(state) && songsCanBePlayed(state) && choicesExist(state);
  return sound ? std::optional(std::move(state)) : std::nullopt;
}

void setAsideUnplayableGame(Record& record) {
  const Record::Values& values = record.values();
  const bool holdsSomeGame =
      std::ranges::any_of(values, [](const auto& entry) { return isGameKey(entry.first); });
  // Only whether the game can be read matters here, so a blank world serves as the running one and
  // the result is thrown away.
  if (!holdsSomeGame || readWorld(record, {})) return;
  // Copied out first, since `values` refers to the record that setAside is about to change.
  Record::Values besideIt;
  for (const auto& [key, value] : values) {
    if (!isGameKey(key)) besideIt.emplace(key, value);
  }
  record.setAside(std::move(besideIt));
}

}  // namespace zv

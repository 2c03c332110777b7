/*
 * Lists fields of WorldState by name, each with one function that reads it as a Value and one that
 * writes it back. The KEY macro makes an entry from each line of the .inc file, and the overloads
 * of toValue and assign choose the conversion by the field's type. Enums travel as ints and must
 * pass `exists` on the way back. Lookup and reset both work from this one table.
 */
#include "shell/world_keys.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <type_traits>

#include "shell/scene_traits.h"
#include "shell/songs.h"

namespace zv {
namespace {

bool exists(SceneId id) { return id == SceneId::Title || findTraits(id) != nullptr; }
bool exists(ItemId id) { return isItem(id) || id == ItemId::NoneYet || id == ItemId::None; }
// This and the next two test a range, so a new value outside the two named ends is refused until
// the range is widened.
bool exists(InstrumentId id) { return InstrumentId::Banjo <= id && id <= InstrumentId::Xylophone; }
bool exists(QuestId id) { return QuestId::MusicTest <= id && id <= QuestId::FindAlley; }
bool exists(MinigameId id) { return MinigameId::Boxing <= id && id <= MinigameId::Zants; }
bool exists(SongId id) { return id == SongId::None || findSong(id) != nullptr; }

template <class T>
concept Id = std::is_enum_v<T>;

template <class T>
Value toValue(const T& plain) {
  return plain;
}

template <Id T>
Value toValue(const T& id) {
  return static_cast<int>(id);
}

template <Id T>
Value toValue(const std::vector<T>& ids) {
  std::vector<int> numbers;
  for (const T id : ids) numbers.push_back(static_cast<int>(id));
  return numbers;
}

template <class T>
bool assign(T& plain, const Value& value) {
  // On a wrong type the field keeps its value, as it does in the overloads below.
  const std::optional<T> held = valueAs<T>(value);
  if (held) plain = *held;
  return held.has_value();
}

template <Id T>
bool assign(T& id, const Value& value) {
  const std::optional<int> number = valueAs<int>(value);
  if (!number || !exists(static_cast<T>(*number))) return false;
  id = static_cast<T>(*number);
  return true;
}

template <Id T>
bool assign(std::vector<T>& ids, const Value& value) {
  const auto numbers = valueAs<std::vector<int>>(value);
  if (!numbers) return false;
  // Filled apart from the field, so one bad number late in the list leaves the old list whole.
  std::vector<T> checked;
  for (const int number : *numbers) {
    if (!assign(checked.emplace_back(), number)) return false;
  }
  ids = std::move(checked);
  return true;
}

constexpr WorldKey keys[] = {
#define KEY(life, type, name, ...)                                                 \
  {#name, Life::life, [](const WorldState& state) { return toValue(state.name); }, \
   [](WorldState& state, const Value& value) { return assign(state.name, value); }},
#include "shell/world_keys.inc"
#undef KEY
};

}  // namespace

std::span<const WorldKey> worldKeys() { return keys; }

const WorldKey* findWorldKey(std::string_view name) {
  const auto* found = std::ranges::find(keys, name, &WorldKey::name);
  return found == std::end(keys) ? nullptr : found;
}

void resetFields(WorldState& state, Life life) {
  const WorldState fresh;
  for (const WorldKey& key : keys) {
    // The start value passes through the same check as a loaded one; one that `exists` refuses
    // would leave the field as it was.
    if (key.life == life) key.write(state, key.read(fresh));
  }
}

}  // namespace zv

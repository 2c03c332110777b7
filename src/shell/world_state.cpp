/*
 * Changes the story's lists and flags in memory. A quest moves from the open list to the completed
 * one, and a land's hint leaves the oracle's list when its chalice is taken. The chalice and song
 * tables name the flag to raise by member pointer.
 */
#include "shell/world_state.h"

#include <algorithm>

#include "shell/chalices.h"
#include "shell/songs.h"

namespace zv {
namespace {

// The newest quest goes to the front; one already listed keeps its place.
void addFirstIfAbsent(std::vector<QuestId>& list, QuestId quest) {
  if (std::ranges::count(list, quest) == 0) list.insert(list.begin(), quest);
}

}  // namespace

void WorldState::setCarryOffset(Point offset) {
  objposx = static_cast<int>(offset.x);
  objposy = static_cast<int>(offset.y);
}

void WorldState::setReturnPoint(Point place) {
  dudx = static_cast<int>(place.x);
  dudy = static_cast<int>(place.y);
}

void WorldState::addQuest(QuestId quest) { addFirstIfAbsent(quests, quest); }

void WorldState::completeQuest(QuestId quest) {
  addFirstIfAbsent(completedquests, quest);
  std::erase(quests, quest);
}

bool WorldState::addOracleHint(Land land) {
  const ChaliceInfo& chalice = chaliceInfo(land);
  if (this->*chalice.taken || std::ranges::count(oraclespeech, chalice.hint) > 0) return false;
  oraclespeech.push_back(chalice.hint);
  return true;
}

void WorldState::addChalice(Land land) {
  const ChaliceInfo& chalice = chaliceInfo(land);
  Chalicename.emplace_back(chalice.name);
  std::erase(oraclespeech, chalice.hint);
  this->*chalice.taken = true;
}

void WorldState::Win() {
  if (song == SongId::None || isRematch(song)) return;
  this->*songInfo(song).won = true;
  if (song == SongId::Eaternia) tossedchalice = true;
  // Relies on the declaration order of SongId, and both ends of the range count.
  if (SongId::Feard <= song && song <= SongId::King) nowplaying = 0;
}

}  // namespace zv

/*
 * Holds the fixed table of songs and finds its rows by song, by stage or by hosting scene. A row
 * names its fields in the world state by member pointers, so the caller applies them to the state
 * it has. A rematch has no row: its id is the number of its song's stage, which `findSong` turns
 * back into the row.
 */
#include "shell/songs.h"

#include <algorithm>
#include <iterator>

namespace zv {
namespace {

using W = WorldState;
using enum SceneId;

// clang-format off
constexpr SongInfo songs[] = {
    {SongId::Happid,    HapHouse2, Test1, 1, &W::wonhapsong,       &W::haptries,   &W::hapsongchoice},
    {SongId::Glyphmoor, Aframe,    Test2, 2, &W::isasleep,         &W::alphtries,  &W::alphsongchoice},
    {SongId::Partopia,  Part4,     Test3, 3, &W::goodsong,         &W::parttries,  &W::partsongchoice},
    {SongId::Eaternia,  Eaternia4, Test4, 4, &W::eaterniansongwin, &W::eattries,   &W::eatsongchoice},
    {SongId::Feard,     Feard8,    Test5, 5, &W::wonfeardsong,     &W::feardtries, &W::feardsongchoice},
    {SongId::Numerica,  Numerica4, Test6, 6, &W::wonnumsong,       &W::numtries,   &W::numsongchoice},
    {SongId::Techville, Tech3,     Test7, 7, &W::wontechsong,      &W::techtries,  &W::techsongchoice},
    {SongId::Relaxia,   Relaxia6,  Test8, 8, &W::wonrelaxsong,     &W::relaxtries, &W::relaxsongchoice},
    {SongId::King,      KingsRoom, Test9, 9, &W::wonking,          &W::kingtries,  &W::kingsongchoice},
    {SongId::Tutorial,  TestRoom,  Test0, 0, &W::musictest,        &W::testtries,  &W::testsongchoice},
};
// clang-format on

template <class Key>
const SongInfo* findBy(Key SongInfo::*column, Key key) {
  // The member pointer serves as the projection, so each row is compared by that one column.
  const auto* found = std::ranges::find(songs, key, column);
  return found == std::end(songs) ? nullptr : found;
}

}  // namespace

std::span<const SongInfo> allSongs() { return songs; }

const SongInfo* findSong(SongId song) {
  // `rematchOf(SongId::Happid)` is the number of `Test1`, and looking that up by stage gives the
  // Happid row again. This needs the stages' numbers to lie above `SongId::Tutorial`.
  return isRematch(song) ? findBy(&SongInfo::stage, static_cast<SceneId>(song)) : findBy(&SongInfo::id, song);
}

// Only for a song or rematch that has a row; `findSong` answers null for others.
const SongInfo& songInfo(SongId song) { return *findSong(song); }

const SongInfo* songHostedBy(SceneId scene) { return findBy(&SongInfo::ruler, scene); }

SongId rematchOf(SongId song) { return static_cast<SongId>(songInfo(song).stage); }

}  // namespace zv

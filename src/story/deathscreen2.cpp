/*
 * Fills a hall from one table of rulers, leaving out those whose song is not won. Each one shown
 * gets a balloon with his challenge, which leads on to the offer of his rematch.
 */
#include "story/deathscreen2.h"

#include "shell/songs.h"

namespace zv {
namespace {

struct Ruler {
  SongId song;
  ArtName art;
  Point place;
  BalloonId challenge;
};

constexpr Ruler rulers[] = {
    {SongId::Happid, "happidking"_art, {368, 176}, 492_balloon},
    {SongId::Glyphmoor, "_a"_art, {336, 400}, 496_balloon},
    {SongId::Partopia, "djtalk"_art, {496, 344}, 500_balloon},
    {SongId::Eaternia, "masterchef"_art, {496, 104}, 499_balloon},
    {SongId::Feard, "feard"_art, {656, 160}, 493_balloon},
    {SongId::Numerica, "_1"_art, {648, 400}, 495_balloon},
    {SongId::Techville, "techlord"_art, {816, 400}, 497_balloon},
    {SongId::Relaxia, "supremerelaxian"_art, {816, 128}, 498_balloon},
};

}  // namespace

void deathscreen2::sceneset() {
  furnish(Lesson::Rematches, {{.balloon = 494_balloon}});
  addRulers();
  enclose();
  setDig({.spot = {872, 304}, .landing = {888, 312}, .push = Direction::Left});
}

void deathscreen2::addRulers() {
  for (const Ruler& ruler : rulers) {
    // `won` is a pointer to a member, so the song's entry names the flag and `world` supplies its
    // value.
    if (!(world.*songInfo(ruler.song).won)) continue;
    Clip& figure = show(ruler.art, ruler.place);
    if (ruler.song == SongId::Happid) figure.stop();  // he keeps his dance for his own house
    // Holding `ruler` by reference works because it refers to the constexpr table, which outlives
    // the scene.
    const auto offerRematch = [this, &ruler] { offerSong(rematchOf(ruler.song), std::nullopt); };
    addCharacter(figure, {{.balloon = ruler.challenge, .then = offerRematch}});
  }
}

}  // namespace zv

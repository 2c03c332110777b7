/*
 * Plays the race through a Player: each frame it reads the car's place and the gauge off the
 * running scene and lets a RaceDriver decide whether the pedal is down.
 */
#include "lands/techville/race_player.h"

#include "lands/techville/race_track.h"

namespace zv {
namespace {

constexpr int mostFrames = 20000;

const RaceTrack* track(const Session& session) { return dynamic_cast<const RaceTrack*>(&session.scene()); }

Point onPedal(const RaceTrack& game) { return game.pedal().bounds().centre(); }

}  // namespace

RaceSight raceNow(const Session& session) {
  const RaceTrack* game = track(session);
  if (!game) return {};
  // The cast drops part steps: a cover that has slid 84 points at 8 a step reads 10.
  return {game->blueCar().position(),
          static_cast<int>((game->gaugeCover().x - RaceTrack::coverPlace.x) / RaceTrack::coverStep)};
}

void driveRace(Player& player, const RaceDriver& driver, const std::function<bool()>& enough) {
  bool held = false;
  for (int frame = 0; frame < mostFrames && !enough() && player.balloon() == 0; ++frame) {
    const RaceTrack* game = track(player);
    if (!game || game->phase() == RaceTrack::Phase::Over) break;
    const bool down = driver.pedalDown(raceNow(player));
    // Touches go out only on a change, so a held pedal stays one press.
    if (down && !held) player.press(onPedal(*game));
    if (!down && held) player.release();
    held = down;
    player.frames();
  }
  if (held) player.release();
}

}  // namespace zv

/*
 * Plays record cleaning on the running game: recordNow reads the scene into a RecordSight, and
 * cleanRecords hands that to a Duster and taps where it says. Each turn of the loop either taps or
 * lets frames pass.
 */
#include "lands/relaxia/record_player.h"

#include <algorithm>

#include "lands/relaxia/record_cleaning.h"

namespace zv {
namespace {

// Bounds the loop should no end condition ever come true.
constexpr int mostFrames = 20000;

const RecordCleaning* table(const Session& session) {
  return dynamic_cast<const RecordCleaning*>(&session.scene());
}

}  // namespace

RecordSight recordNow(const Session& session) {
  RecordSight sight;
  const RecordCleaning* game = table(session);
  // In another scene the sight stays empty, and Duster::next then gives nothing.
  if (!game) return sight;
  const Rect box = game->record().bounds();
  sight.centre = box.centre();
  sight.radius = box.width() / 2;
  for (const RecordCleaning::Speck& speck : game->specks()) sight.specks.push_back(speck.clip.position());
  return sight;
}

void cleanRecords(Player& player, const std::function<bool()>& enough) {
  const Duster duster(0);
  for (int frame = 0; frame < mostFrames && !enough() && player.balloon() == 0; ++frame) {
    const RecordCleaning* game = table(player);
    if (!game || player.find("tryagain"_art)) return;
    // The plan takes specks to start from rest, so moving dust would spoil its forecast.
    const bool still = std::ranges::all_of(
        game->specks(), [](const RecordCleaning::Speck& speck) { return speck.speed == Point{}; });
    const std::optional<Point> spray = game->phase() == RecordCleaning::Phase::Playing && still
                                           ? duster.next(recordNow(player))
                                           : std::nullopt;
    if (spray) {
      player.tap(*spray);
    } else {
      player.frames();
    }
  }
}

}  // namespace zv

/*
 * Picks meat by reading the pieces from the running game and asking MeatPicker for a tap, one
 * decision a turn. When the plan finds none, a frame passes and the table is read again.
 */
#include "lands/feard/bonepick_player.h"

#include "lands/feard/bone_picking.h"

namespace zv {
namespace {

constexpr int mostFrames = 5000;

}  // namespace

// Empty when the session is in another scene, since the pointer cast then gives null.
std::vector<MeatSight> tableNow(const Session& session) {
  std::vector<MeatSight> table;
  const auto* game = dynamic_cast<const BonePicking*>(&session.scene());
  if (!game) return table;
  for (const BonePicking::Piece& piece : game->pieces()) {
    // The plan reads a speed from the move before; this one will be a twenty-fifth less.
    table.push_back({.rotten = piece.rotten,
                     .frame = piece.clip.currentFrame(),
                     .at = piece.clip.position(),
                     .rotation = piece.clip.rotation,
                     .drift = piece.speed * (1 / 0.96)});
  }
  return table;
}

void pickMeat(Player& player, const std::function<bool()>& enough) {
  // With no lag, `ahead` adds no travel, so he aims where the piece is now.
  const MeatPicker picker(0, 0);
  for (int frame = 0; frame < mostFrames && !enough() && player.balloon() == 0; ++frame) {
    if (!dynamic_cast<const BonePicking*>(&player.scene()) || player.find("tryagain"_art)) return;
    const std::optional<MeatPicker::Tap> tap = picker.next(tableNow(player));
    if (tap) {
      player.tap(tap->at);
    } else {
      player.frames();
    }
  }
}

}  // namespace zv

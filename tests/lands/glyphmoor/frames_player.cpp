/*
 * Walks the player through the errands of the rooms Aframe, Rframe and Wframe, asserting after
 * each step so that a failure names the step that stuck.
 */
#include "lands/glyphmoor/frames_player.h"

#include "support/battler.h"
#include "support/line_up_touches.h"

namespace zv {
namespace {

constexpr int battlesToWinOne = 3;

void hearOut(Player& player, ArtName who) {
  ASSERT_EQ(player.walkOnto(who), Stopped::Balloon) << who.text << " says nothing";
  player.closeBalloon();
}

}  // namespace

void winLullaby(Player& player, const LineUp& band) {
  bool won = false;
  // A lost battle leads back to "_a", so each go starts with the talk again, up to three times.
  for (int battle = 0; battle < battlesToWinOne && !won; ++battle) {
    ASSERT_NO_FATAL_FAILURE(hearOut(player, "_a"_art));
    ASSERT_NO_FATAL_FAILURE(lineUpAndStart(player, band));
    won = playBattle(player);
    ASSERT_EQ(player.world().scene, SceneId::Aframe) << "the stage does not come back to A";
  }
  ASSERT_TRUE(won) << "A stays awake";
  ASSERT_TRUE(player.until([&] { return player.balloon() != 0; })) << "nobody says where the track piece is";
  player.closeBalloon();
  // The walk may end in a balloon or on the spot; only finding no way is a failure.
  ASSERT_NE(player.walkOnto("trackpiece"_art), Stopped::NoWay);
  if (player.infoBalloon() != 0) player.closeBalloon();
  ASSERT_EQ(player.world().inventory, ItemId::TrackPiece);
}

void meetR(Player& player) {
  ASSERT_NO_FATAL_FAILURE(hearOut(player, "_r"_art));
  ASSERT_TRUE(player.world().spokewithr);
}

// The emblem must already be in his hands.
void handWTheEmblem(Player& player) {
  ASSERT_EQ(player.world().inventory, ItemId::Emblem);
  ASSERT_NO_FATAL_FAILURE(hearOut(player, "_w"_art));
  ASSERT_TRUE(player.world().alphroadopen);
}

}  // namespace zv

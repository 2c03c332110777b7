/*
 * Plays the DJ's song until it is won, then picks up the document. Each try goes from the DJ's
 * balloon through the line-up to the battle, and has to end back in the club before the next can
 * start.
 */
#include "lands/partopia/part4_player.h"

#include "support/battler.h"
#include "support/line_up_touches.h"

namespace zv {
namespace {

// A lost battle may be tried again, but after the third loss the test fails.
constexpr int battlesToWinOne = 3;

}  // namespace

void winPartopiaSong(Player& player, const LineUp& band) {
  bool won = false;
  for (int battle = 0; battle < battlesToWinOne && !won; ++battle) {
    ASSERT_EQ(player.walkOnto("dj"_art), Stopped::Balloon) << "the DJ says nothing";
    player.closeBalloon();
    ASSERT_NO_FATAL_FAILURE(lineUpAndStart(player, band));
    won = playBattle(player);
    ASSERT_EQ(player.world().scene, SceneId::Part4) << "the stage does not come back to the club";
  }
  ASSERT_TRUE(won) << "the club stays dead";
  ASSERT_TRUE(player.until([&] { return player.balloon() != 0; })) << "nobody says where the document is";
  player.closeBalloon();
  ASSERT_NE(player.walkOnto("doc"_art), Stopped::NoWay);
  if (player.infoBalloon() != 0) player.closeBalloon();
  ASSERT_EQ(player.world().inventory, ItemId::Document);
}

}  // namespace zv

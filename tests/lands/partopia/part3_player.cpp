/*
 * Walks the street's two errands and checks each step: the trade with the rogue, and one round
 * behind the VIP door. In both, a touch opens a balloon that has to be closed before the chalice
 * is fetched or the scene changes.
 */
#include "lands/partopia/part3_player.h"

#include "lands/partopia/vipgame_player.h"

namespace zv {

void tradeDocumentForChalice(Player& player) {
  ASSERT_EQ(player.world().inventory, ItemId::Document);
  ASSERT_EQ(player.walkOnto("rogue"_art), Stopped::Balloon) << "the rogue says nothing";
  player.closeBalloon();
  ASSERT_NE(player.walkOnto("partchalice"_art), Stopped::NoWay) << "no chalice to take";
  ASSERT_TRUE(player.world().hasrealpartchalice);
}

bool playOneVipRound(Player& player) {
  EXPECT_EQ(player.walkOnto("part3spc"_art), Stopped::Balloon) << "the VIP door says nothing";
  player.closeBalloon();
  EXPECT_TRUE(player.until([&] { return player.world().scene == SceneId::Vipgame; }, 2));
  const bool won = tossTheCoin(player);
  leaveVipGame(player);
  EXPECT_TRUE(player.until([&] { return player.balloon() != 0; }, 2)) << "nobody greets him back";
  player.closeBalloon();
  return won;
}

}  // namespace zv

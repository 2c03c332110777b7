#include "lands/partopia/shop_player.h"

namespace zv {

void openShop(Player& player) {
  ASSERT_NE(player.walkOnto("part6spc"_art), Stopped::NoWay);
  ASSERT_EQ(player.balloon(), 187);
  player.closeBalloon();
  ASSERT_TRUE(player.until([&] { return player.scene().panelOpen(); }, 3));
}

// The panel lies over the shelf, so its button is the topmost clip of its symbol.
void pressBuy(Player& player, ArtName button) {
  const std::vector<const Clip*> found = player.findAll(button);
  ASSERT_FALSE(found.empty()) << button.text;
  player.tapOn(*found.back());
  player.frames();
}

void buyCalculator(Player& player) {
  ASSERT_NO_FATAL_FAILURE(openShop(player));
  ASSERT_NO_FATAL_FAILURE(pressBuy(player, "bcalc"_art));
  ASSERT_TRUE(player.world().hascalc);
  // It lies just below the counter, which he may brush on the way and have to wave off.
  for (int tries = 0; tries < 3 && player.world().inventory != ItemId::Calculator; ++tries) {
    ASSERT_NE(player.walkOnto("calc"_art), Stopped::NoWay);
    while (player.infoBalloon() != 0 || player.balloon() != 0) player.closeBalloon();
    player.frames();
    if (player.scene().panelOpen()) player.tapOn(*player.find("exitstore"_art));
    player.frames();
  }
  EXPECT_EQ(player.world().inventory, ItemId::Calculator);
}

void buyTrumpet(Player& player) {
  ASSERT_NO_FATAL_FAILURE(openShop(player));
  ASSERT_NO_FATAL_FAILURE(pressBuy(player, "trumpet"_art));
  EXPECT_TRUE(player.world().hastrumpet);
}

}  // namespace zv

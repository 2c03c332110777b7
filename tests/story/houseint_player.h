#pragma once

#include "story/houseint.h"
#include "support/game_test.h"

namespace zv {

// From the first page of a new game until he has stepped out into the yard.
inline void playTutorialHouse(Player& player, bool pad) {
  const auto read = [&](int page) {
    EXPECT_EQ(player.infoBalloon(), page);
    player.closeBalloon();
  };
  read(3);
  read(5);
  player.tap((pad ? houseint::padChoice : houseint::touchChoice).centre());
  read(pad ? 23 : 22);
  player.walkOnto("dorgfood"_art);
  read(9);
  EXPECT_EQ(player.talkTo("dorg"_art), 68);
  player.walkOut(SceneId::Home);
  read(21);
  ASSERT_EQ(player.world().scene, SceneId::Home);
}

}  // namespace zv

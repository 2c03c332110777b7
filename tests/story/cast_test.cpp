#include "support/game_test.h"

namespace zv {
namespace {

// A figure that swayed out over the player beside it would pin him there.
TEST_F(GameTest, TheCastCoverTheSamePixelsInEveryFrame) {
  for (const ArtName name : {"note"_art, "happid"_art, "happidking"_art, "_a"_art, "_w"_art, "partopian"_art,
                             "djtalk"_art, "eaternian"_art, "masterchef"_art, "feard"_art, "_1"_art, "_5"_art,
                             "techlord"_art, "relaxian"_art, "supremerelaxian"_art}) {
    const std::vector<Frame>& poses = platform().library.symbol(name).frames;
    const auto likeTheFirst = [&](const Frame& pose) {
      return pose.bounds == poses.front().bounds && pose.picture->mask == poses.front().picture->mask;
    };
    EXPECT_TRUE(std::ranges::all_of(poses, likeTheFirst)) << name.text;
  }
}

}  // namespace
}  // namespace zv

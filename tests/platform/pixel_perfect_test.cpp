#include "platform/pixel_perfect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/random.h"
#include "support/reference_collision.h"

namespace zv {
namespace {

// A node whose shape is a ring, or a full square when the ring is thick enough.
class Ring : public Node {
 public:
  Ring(int size, int thickness) : mask_(size, size) {
    for (int row = 0; row < size; ++row) {
      for (int column = 0; column < size; ++column) {
        const double fromRim = size / 2.0 - std::hypot(column + 0.5 - size / 2.0, row + 0.5 - size / 2.0);
        if (thickness >= size || (fromRim >= 0 && fromRim < thickness)) mask_.set(column, row);
      }
    }
  }

  // Random holes make it lopsided, so that a wrong mirror or turn shows.
  void nibble(Random& random) {
    for (int hole = 0; hole < mask_.width() * mask_.height(); ++hole) {
      mask_.clear(random.below(mask_.width()), random.below(mask_.height()));
    }
  }

  Shape shape() const override { return {{0, 0, mask_.width(), mask_.height()}, &mask_}; }

 private:
  Mask mask_;
};

class PixelTest : public testing::Test {
 protected:
  PixelTest() { PixelPerfect::registerRoot(&stage); }

  void placeAtRandom(Node& node) {
    node.moveTo({random.below(60), random.below(60)});
    if (random.below(2) == 0) node.moveBy({random.uniform(), random.uniform()});
    if (random.below(3) == 0) node.setScale(0.4 + 1.5 * random.uniform());
    if (random.below(3) == 0) node.scaleX *= -1;
    if (random.below(6) == 0) node.scaleY *= -1;
    if (random.below(3) == 0)
      node.rotation = random.below(2) == 0 ? 90 * random.below(4) : 360 * random.uniform();
  }

  Node stage;
  Random random{1};
};

TEST_F(PixelTest, AgreesWithDrawingBothOnRandomShapes) {
  int hits = 0, nearMisses = 0;
  for (int round = 0; round < 1500; ++round) {
    Ring a(8 + random.below(140), 1 + random.below(6)), b(8 + random.below(140), 1 + random.below(6));
    Ring part(20, 4);
    for (Ring* ring : {&a, &b, &part}) {
      ring->nibble(random);
      placeAtRandom(*ring);
    }
    stage.add(a);
    stage.add(b);
    if (round % 5 == 0) b.add(part);

    const auto expected = referenceHitRect(a, b);
    ASSERT_EQ(PixelPerfect::hitRect(a, b), expected) << "round " << round;
    ASSERT_EQ(PixelPerfect::test(b, a), expected.has_value()) << "round " << round;
    hits += expected.has_value();
    nearMisses += !expected && a.boxMeets(b);
  }
  EXPECT_GT(hits, 150);
  EXPECT_GT(nearMisses, 150);
}

TEST_F(PixelTest, NeedsAWholePixelOfOverlap) {
  Ring& a = stage.make<Ring>(10, 10);
  Ring& b = stage.make<Ring>(10, 10);
  for (const auto& [x, collides] : {std::pair{10.0, false}, {9.4, false}, {9.0, true}}) {
    b.x = x;
    EXPECT_EQ(PixelPerfect::test(a, b), collides) << x;
  }
}

TEST_F(PixelTest, HiddenNodesCollideButHiddenPartsAndLooseNodesDoNot) {
  Ring& a = stage.make<Ring>(10, 10);
  Node& group = stage.make<Node>();
  Ring& part = group.make<Ring>(10, 10);

  group.visible = false;
  EXPECT_TRUE(PixelPerfect::test(a, group));
  part.visible = false;
  EXPECT_FALSE(PixelPerfect::test(a, group));
  EXPECT_TRUE(PixelPerfect::test(a, part));

  PixelPerfect::registerRoot(nullptr);
  EXPECT_FALSE(PixelPerfect::test(a, part));
  PixelPerfect::registerRoot(&stage);
  a.removeFromParent();
  EXPECT_FALSE(PixelPerfect::test(a, part));
}

}  // namespace
}  // namespace zv

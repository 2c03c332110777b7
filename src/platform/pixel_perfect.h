#pragma once

#include <optional>

#include "platform/node.h"

namespace zv {

// The game's one collision test between two pieces of art.
class PixelPerfect {
 public:
  // Nothing collides until the top of the display is registered. Null takes it back.
  static void registerRoot(const Node* top) { root = top; }

  // Whether both draw on some whole pixel of the overlap of their bounds. A hidden node collides as if
  // shown, its hidden parts do not, and a node without a parent never does.
  static bool test(const Node& a, const Node& b);

  // A node where it stands, for testing against many: the figure against every wall of a walk. It holds
  // only until the node or one of its ancestors moves, turns or grows.
  class Placed {
   public:
    explicit Placed(const Node& node)
        : node_(node), world_(node.worldMatrix()), bounds_(node.boundsUnder(world_)) {}

    // As `test`, with this node as the first.
    bool touches(const Node& other) const;

   private:
    friend class PixelPerfect;
    const Node& node_;
    Matrix world_;
    Rect bounds_;
  };

  // The box around the pixels that both draw on, counted from the top left of that overlap.
  static std::optional<Rect> hitRect(const Node& a, const Node& b);

 private:
  static inline const Node* root = nullptr;
};

}  // namespace zv

#pragma once

#include <initializer_list>

#include "platform/clip.h"

namespace zv {

// A layer much wider than the screen, which a scene pans. Its art is one drawing cut by `data-crop` into
// pieces side by side, all with the drawing's own origin, so that only the pieces in sight are decoded, and
// each by a decoder of its own: in one piece, the whole of it would be one long decode before the scene's
// first picture. What is added to it moves with it, above the pieces.
class Panorama : public Node {
 public:
  Panorama(const Display& display, std::initializer_list<ArtName> pieces, Point place = {}) {
    moveTo(place);
    for (const ArtName piece : pieces) make<Clip>(display, piece);
  }
};

}  // namespace zv

#pragma once

#include "platform/node.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/viewport.h"

namespace zv::sdl {

// Draws a display tree, with a graphics card or without: it asks of SDL only what its software renderer can
// do.
class Renderer {
 public:
  // Room for five full-screen layers at 1920 x 1280: most of the scene left behind stays, so that going back
  // through a door decodes little, and the whole game's tour stays under 200 MB.
  static constexpr std::size_t usualBudget = 48 << 20;

  Renderer(SDL_Renderer& target, const Library& library, std::size_t textureBudget = usualBudget)
      : target_(target), textures_(target, library, textureBudget) {}

  // Replaces the target's whole picture. Leaves it as it was, and answers false, while the file of a
  // picture to be drawn has not arrived or the picture is still to be decoded (see TextureCache::fetch).
  bool draw(const Node& stage);
  // Draws the last picture that `draw` made whole again, with `over` on top: a sign while the host waits.
  bool drawLastWith(const Node& over);
  // Lays a see-through colour over a box of the play area.
  void wash(const Rect& box, Colour colour, double alpha);

  const TextureCache& textures() const { return textures_; }

 private:
  Viewport viewport() const;
  bool drawList(const std::vector<Image>& images, std::vector<Stamp>& stamps, const Viewport& view,
                const std::vector<PictureImage>& coming = {});

  // What the last whole picture showed, bottom to top.
  struct Shown {
    std::vector<Image> images;
    std::vector<Stamp> stamps;
  };

  SDL_Renderer& target_;
  TextureCache textures_;
  Shown last_;
};

}  // namespace zv::sdl

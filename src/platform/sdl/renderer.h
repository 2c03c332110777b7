#pragma once

#include <functional>

#include "platform/node.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/viewport.h"

namespace zv::sdl {

// What a renderer draws on, and, where SDL draws it on the processor, the picture in memory that it draws
// into: a see-through colour is laid on that picture directly, which SDL does at five times the cost.
struct Target {
  SDL_Renderer& renderer;
  std::function<SDL_Surface*()> pixels;

  // Fills a box of pixels with a colour, laid over what is there unless it is opaque.
  void fill(const SDL_Rect& box, SDL_Color colour) const;
  // Lays a see-through picture of the renderer's, upright and at its own size, over what is there at an
  // opacity, where the game can reach both the picture's pixels and the target's; false, having drawn
  // nothing, elsewhere.
  bool lay(SDL_Texture& picture, SDL_Point at, Uint8 opacity) const;
};

// Draws a display tree, with a graphics card or without: it asks of SDL only what its software renderer can
// do.
class Renderer {
 public:
  // Room for six full-screen layers at 1920 x 1280: a scene's own, and beside them some of those of the
  // scenes it leads to, decoded ahead, or of the scene left behind, so that going back through a door decodes
  // little. The whole game's tour then stays under 200 MB.
  static constexpr std::size_t usualBudget = 64 << 20;

  Renderer(Target target, const Library& library, std::size_t textureBudget = usualBudget)
      : target_(std::move(target)), library_(library), textures_(target_.renderer, library, textureBudget) {}

  // Replaces the target's whole picture. Leaves it as it was, and answers false, while the file of a
  // picture to be drawn has not arrived or the picture is still to be decoded (see TextureCache::fetch).
  bool draw(const Node& stage);
  // Draws the last picture that `draw` made whole again, with `over` on top: a sign while the host waits.
  bool drawLastWith(const Node& over);
  // Decodes, beside the game, frame 1 of each of these symbols as an unscaled clip shows it, while there is
  // room for them beside what was shown lately: what the next scene is likely to show first. The first
  // `coming` of them, those of a scene that comes next, may go beyond the budget, as TextureCache::foresee
  // says.
  void foresee(const std::vector<ArtName>& symbols, std::size_t coming = 0);
  // Lays a see-through colour over a box of the play area.
  void wash(const Rect& box, Colour colour, double alpha);
  // Draws on a target that is about to hold this share of the pixels across that it holds, as a slow page's
  // canvas does, as it drew on those: every picture is placed and decoded as before, and drawn smaller. Where
  // it draws on the processor, it goes on drawing a pixel to a pixel.
  void drawAtShare(double share);

  const TextureCache& textures() const { return textures_; }

 private:
  Viewport viewport() const;
  // The pixels that it draws in, which a share of them leaves as they were.
  PixelSize wholeSize() const;
  bool drawList(const std::vector<Image>& images, std::vector<Stamp>& stamps, const Viewport& view,
                const std::vector<PictureImage>& coming = {});

  // What the last whole picture showed, bottom to top.
  struct Shown {
    std::vector<Image> images;
    std::vector<Stamp> stamps;
  };

  Target target_;
  const Library& library_;
  TextureCache textures_;
  Shown last_;
  PixelSize whole_;  // drawn on before the share was set
};

}  // namespace zv::sdl

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/library.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/lettering.h"
#include "platform/sdl/viewport.h"

namespace zv::sdl {

// A baked picture as it is to be decoded.
// Known by its picture's name, not its address: a symbol that nobody holds is let go of, and a picture loaded
// later may come to lie where it lay.
struct PictureImage {
  const Picture* picture;  // good while it is drawn
  std::size_t key;         // of the picture's name
  PixelSize size;
  bool white;  // for a flat tint

  friend auto operator<=>(const PictureImage& a, const PictureImage& b) {
    return std::tie(a.key, a.size, a.white) <=> std::tie(b.key, b.size, b.white);
  }
  friend bool operator==(const PictureImage& a, const PictureImage& b) { return (a <=> b) == 0; }
};

using Image = std::variant<PictureImage, TextImage>;

// The textures of what was shown lately. Those not shown for longest make room for new ones; only what
// a single frame shows can go beyond the budget.
class TextureCache {
 public:
  TextureCache(SDL_Renderer& target, const Library& library, std::size_t budgetInBytes);

  // The textures of one frame's images, in the same order, good until the next call. Nothing while the
  // file of one of them has not arrived: those that have are decoded meanwhile.
  std::optional<std::vector<SDL_Texture*>> fetch(const std::vector<Image>& images);

  std::size_t bytesHeld() const { return held_; }

 private:
  struct Entry {
    Texture texture;
    std::size_t bytes = 0;
    std::uint64_t lastShown = 0;
  };

  void loadPictures(const std::vector<PictureImage>& pictures);
  void store(const Image& image, const Surface& pixels);
  void makeRoom(std::size_t bytes);

  SDL_Renderer& target_;
  const Library& library_;
  Lettering lettering_;
  std::map<Image, Entry> entries_;
  std::size_t budget_;
  std::size_t held_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace zv::sdl

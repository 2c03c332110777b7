#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/sdl/handles.h"
#include "platform/sdl/viewport.h"
#include "platform/webp_bands.h"

// Pixel work on the processor, safe on any thread. All images here are 0xAARRGGBB, not premultiplied,
// because that is the only kind that SDL's software renderer blends.
namespace zv::sdl {

// A picture's file, read and looked into, to be decoded on any thread.
class EncodedImage {
 public:
  explicit EncodedImage(std::filesystem::path file);
  EncodedImage(const EncodedImage&) = delete;  // its bands lie in its own bytes
  EncodedImage& operator=(const EncodedImage&) = delete;

  // Known before decoding only for a WebP, which is every baked picture.
  std::optional<PixelSize> size() const;
  Uint32 format() const;
  // Into pixels of its size and format, whatever they held; only where `size` is known.
  void decodeInto(SDL_Surface& image) const;
  Surface decode() const;

 private:
  void clearRowsLeftOut(SDL_Surface& image) const;

  std::filesystem::path file_;
  std::vector<std::uint8_t> bytes_;
  std::optional<WebpBands> bands_;
};

Surface blankImage(PixelSize size, Uint32 format = SDL_PIXELFORMAT_ARGB8888);
Surface decodeImage(const std::filesystem::path& file);
// What is not a WebP, by way of SDL_image.
Surface decodeOther(const std::filesystem::path& file);
std::span<std::uint32_t> pixelRow(const SDL_Surface& image, int y);

// The image smoothly brought to that size, and fit to be filtered again without dark fringes.
Surface resampled(Surface image, PixelSize size);
// The same for an image that is already of the size it is shown at.
void fitForFiltering(SDL_Surface& image);

// The one colour, as 0xAARRGGBB, of every pixel of a small image that is flat.
std::optional<std::uint32_t> flatColour(const SDL_Surface& image);

// The boxes of a large see-through image, in its pixels, that hold every pixel it draws, as few as rows of
// squares make them; none where they would cover nearly all of it. A layer of a scene is often drawn only
// along its edges, and each pixel that a copy covers costs, drawn or not.
std::vector<SDL_Rect> drawnParts(const SDL_Surface& image);

// Turns every pixel white and keeps its alpha, so that a colour modulation paints it flat.
void whiten(SDL_Surface& image);

}  // namespace zv::sdl

#include "platform/sdl/images.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace zv::sdl {
namespace {

constexpr std::uint32_t colourBits = 0x00ffffff;

constexpr std::uint32_t ifDrawn(std::uint32_t pixel) { return pixel > colourBits ? pixel : 0; }

// The pixel, or else the colour of a neighbour at no opacity.
constexpr std::uint32_t orColourOf(std::uint32_t pixel, std::uint32_t first, std::uint32_t second) {
  return pixel != 0 ? pixel : (first != 0 ? first : second) & colourBits;
}

// Filtering mixes in the colour of transparent pixels too. Giving those the colour of their drawn
// neighbours is what keeps edges from turning dark.
//
// First from the sides, then from below or above. Each row is taken from below once the row under it has
// had its sides done, so that the image passes through the cache once and not twice.
void spreadEdgeColours(SDL_Surface& image) {
  if (!SDL_ISPIXELFORMAT_ALPHA(image.format->format)) return;
  std::vector<std::uint32_t> padded(image.w + 2);
  const auto fromTheSides = [&](int y) {
    const auto row = pixelRow(image, y);
    std::ranges::transform(row, padded.begin() + 1, [](std::uint32_t pixel) { return ifDrawn(pixel); });
    for (std::size_t x = 0; x < row.size(); ++x) row[x] = orColourOf(padded[x + 1], padded[x], padded[x + 2]);
  };
  fromTheSides(0);
  for (int y = 0; y < image.h; ++y) {
    if (y + 1 < image.h) fromTheSides(y + 1);
    const auto above = pixelRow(image, std::max(y - 1, 0));
    const auto below = pixelRow(image, std::min(y + 1, image.h - 1));
    const auto row = pixelRow(image, y);
    for (std::size_t x = 0; x < row.size(); ++x) row[x] = orColourOf(row[x], below[x], above[x]);
  }
}

// Every baked picture is a WebP, decoded here straight into the pixels that the renderer keeps: by way of
// SDL_image it would be decoded into bytes of another order and converted, and with a scene's layers at
// 1920 x 1280 the fresh memory of those two extra copies cost more than the decoding itself.
std::optional<Surface> decodeWebp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) return std::nullopt;
  // A scene's ground has no transparency, and stays so: it then needs no care for its edges and no blending.
  const Uint32 format = features.has_alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
  Surface image = blankImage({features.width, features.height}, format);
  const std::size_t size = static_cast<std::size_t>(image->pitch) * image->h;
  // Blue, green, red and alpha is the byte order of 0xAARRGGBB on a little-endian machine.
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
  auto* pixels = static_cast<std::uint8_t*>(image->pixels);
  if (!WebPDecodeBGRAInto(bytes.data(), bytes.size(), pixels, size, image->pitch)) {
    throw DataError(file, "is damaged");
  }
  return image;
}

}  // namespace

Surface blankImage(PixelSize size, Uint32 format) {
  return Surface(made(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, format), "image"));
}

Surface decodeImage(const std::filesystem::path& file) {
  if (std::optional<Surface> picture = decodeWebp(file)) return std::move(*picture);
  // Left to itself, SDL_image starts its decoder on first use, which two threads must not do at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_WEBP);
  const Surface decoded(made(IMG_Load(file.c_str()), file));
  // A scene's ground has no transparency, and stays so: it then needs no care for its edges and no blending.
  const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(decoded->format->format);
  const Uint32 format = opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
  return Surface(made(SDL_ConvertSurfaceFormat(decoded.get(), format, 0), file));
}

std::span<std::uint32_t> pixelRow(const SDL_Surface& image, int y) {
  return {static_cast<std::uint32_t*>(image.pixels) + y * (image.pitch / sizeof(std::uint32_t)),
          static_cast<std::size_t>(image.w)};
}

Surface resampled(Surface image, PixelSize size) {
  spreadEdgeColours(*image);
  while (PixelSize{image->w, image->h} != size) {
    // A bilinear filter skips pixels when it shrinks to less than half, so go there in steps.
    const PixelSize step{std::max(size.width, (image->w + 1) / 2), std::max(size.height, (image->h + 1) / 2)};
    Surface next = blankImage(step, image->format->format);
    SDL_SoftStretchLinear(image.get(), nullptr, next.get(), nullptr);
    image = std::move(next);
    spreadEdgeColours(*image);
  }
  return image;
}

void whiten(SDL_Surface& image) {
  for (int y = 0; y < image.h; ++y) {
    for (std::uint32_t& pixel : pixelRow(image, y)) pixel |= colourBits;
  }
}

}  // namespace zv::sdl

#include "platform/sdl/images.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/sdl/side_by_side.h"
#include "platform/webp_bands.h"

namespace zv::sdl {
namespace {

constexpr std::uint32_t colourBits = 0x00ffffff;

constexpr std::uint32_t ifDrawn(std::uint32_t pixel) { return pixel > colourBits ? pixel : 0; }

// The pixel, or else the colour of a neighbour at no opacity.
constexpr std::uint32_t orColourOf(std::uint32_t pixel, std::uint32_t first, std::uint32_t second) {
  return pixel != 0 ? pixel : (first != 0 ? first : second) & colourBits;
}

using Row = std::span<std::uint32_t>;

// Gives each undrawn pixel of the row the colour of a drawn one beside it. `padded` has room for the row
// and one more pixel on either side.
void fillFromTheSides(Row row, std::vector<std::uint32_t>& padded) {
  std::ranges::transform(row, padded.begin() + 1, [](std::uint32_t pixel) { return ifDrawn(pixel); });
  for (std::size_t x = 0; x < row.size(); ++x) row[x] = orColourOf(padded[x + 1], padded[x], padded[x + 2]);
}

// Rows [top, bottom) of an image whose other rows are being changed at the same time: of the rows beyond
// it, it reads only copies taken before it began, of the row just above (`above`) and just below (`below`),
// which are empty at the image's edges.
struct Band {
  int top, bottom;
  std::vector<std::uint32_t> above, below;
};

// Filtering mixes in the colour of transparent pixels too. Giving those the colour of their drawn
// neighbours is what keeps edges from turning dark.
//
// First from the sides, then from below or above. Each row is taken from below once the row under it has
// had its sides done, so that the band passes through the cache once and not twice.
void spreadEdgeColours(SDL_Surface& image, Band& band) {
  std::vector<std::uint32_t> padded(image.w + 2);
  if (!band.above.empty()) fillFromTheSides(band.above, padded);
  if (!band.below.empty()) fillFromTheSides(band.below, padded);
  fillFromTheSides(pixelRow(image, band.top), padded);
  for (int y = band.top; y < band.bottom; ++y) {
    const Row row = pixelRow(image, y);
    const bool first = y == band.top, last = y + 1 == band.bottom;
    if (!last) fillFromTheSides(pixelRow(image, y + 1), padded);
    const Row above = !first ? pixelRow(image, y - 1) : band.above.empty() ? row : Row(band.above);
    const Row below = !last ? pixelRow(image, y + 1) : band.below.empty() ? row : Row(band.below);
    for (std::size_t x = 0; x < row.size(); ++x) row[x] = orColourOf(row[x], below[x], above[x]);
  }
}

// A few bands, as many whatever the machine, so that every build gives the same pixels.
std::vector<Band> bandsOf(const SDL_Surface& image) {
  constexpr int fewestRows = 256, mostBands = 4;
  const int count = std::clamp(image.h / fewestRows, 1, mostBands);
  const auto copyOf = [&](int y) {
    const Row row = pixelRow(image, y);
    return std::vector<std::uint32_t>(row.begin(), row.end());
  };
  std::vector<Band> bands;
  for (int index = 0; index < count; ++index) {
    Band& band = bands.emplace_back(Band{image.h * index / count, image.h * (index + 1) / count});
    if (band.top > 0) band.above = copyOf(band.top - 1);
    if (band.bottom < image.h) band.below = copyOf(band.bottom);
  }
  return bands;
}

// A layer of a whole scene takes as long to spread as to decode, so its bands are done side by side.
void spreadEdgeColours(SDL_Surface& image) {
  if (!SDL_ISPIXELFORMAT_ALPHA(image.format->format)) return;
  std::vector<Band> bands = bandsOf(image);
  sideBySide(bands.size(), [&](std::size_t index) { spreadEdgeColours(image, bands[index]); });
}

}  // namespace

EncodedImage::EncodedImage(std::filesystem::path file) : file_(std::move(file)) {
  // In one read, and not a byte at a time through the stream.
  std::ifstream in(file_, std::ios::binary | std::ios::ate);
  bytes_.resize(in ? static_cast<std::size_t>(in.tellg()) : 0);
  in.seekg(0).read(reinterpret_cast<char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
  bands_ = webpBandsOf(bytes_);
}

std::optional<PixelSize> EncodedImage::size() const {
  if (!bands_) return std::nullopt;
  return PixelSize{bands_->width, bands_->height};
}

// A scene's ground has no transparency, and stays so: it then needs no care for its edges and no blending.
Uint32 EncodedImage::format() const {
  return bands_ && !bands_->alpha ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
}

// Every baked picture is a WebP, decoded here straight into the pixels that the renderer keeps: by way of
// SDL_image it would be decoded into bytes of another order and converted, and with a scene's layers at
// 1920 x 1280 the fresh memory of those two extra copies cost more than the decoding itself. The bands of a
// large one are decoded side by side.
void EncodedImage::decodeInto(SDL_Surface& image) const {
  // Blue, green, red and alpha is the byte order of 0xAARRGGBB on a little-endian machine.
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
  clearRowsLeftOut(image);
  std::atomic<bool> damaged = false;
  sideBySide(bands_->bands.size(), [&](std::size_t index) {
    const WebpBand& band = bands_->bands[index];
    auto* const top =
        static_cast<std::uint8_t*>(image.pixels) + static_cast<std::size_t>(band.top) * image.pitch;
    const std::size_t size = static_cast<std::size_t>(image.pitch) * band.height;
    if (!WebPDecodeBGRAInto(band.bitstream.data(), band.bitstream.size(), top, size, image.pitch)) {
      damaged = true;
    }
  });
  if (damaged) throw DataError(file_, "is damaged");
}

// The pixels may be those of a picture decoded before.
void EncodedImage::clearRowsLeftOut(SDL_Surface& image) const {
  int row = 0;
  const auto clearUpTo = [&](int end) {
    auto* const first =
        static_cast<std::uint8_t*>(image.pixels) + static_cast<std::size_t>(row) * image.pitch;
    std::fill(first, first + static_cast<std::size_t>(std::max(0, end - row)) * image.pitch, 0);
  };
  for (const WebpBand& band : bands_->bands) {
    clearUpTo(band.top);
    row = std::max(row, band.top + band.height);
  }
  clearUpTo(image.h);
}

Surface EncodedImage::decode() const {
  if (bands_) {
    Surface image = blankImage(*size(), format());
    decodeInto(*image);
    return image;
  }
  return decodeOther(file_);
}

Surface blankImage(PixelSize size, Uint32 format) {
  return Surface(made(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, format), "image"));
}

Surface decodeImage(const std::filesystem::path& file) { return EncodedImage(file).decode(); }

Surface decodeOther(const std::filesystem::path& file) {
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

void fitForFiltering(SDL_Surface& image) { spreadEdgeColours(image); }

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

std::optional<std::uint32_t> flatColour(const SDL_Surface& image) {
  // A flat picture is baked small and stretched, and only a small one is worth looking through.
  constexpr int largestLookedAt = 32 * 32;
  if (image.w * image.h == 0 || image.w * image.h > largestLookedAt) return std::nullopt;
  const std::uint32_t opaque = SDL_ISPIXELFORMAT_ALPHA(image.format->format) ? 0 : 0xff000000;
  const std::uint32_t first = pixelRow(image, 0)[0] | opaque;
  for (int y = 0; y < image.h; ++y) {
    for (const std::uint32_t pixel : pixelRow(image, y)) {
      if ((pixel | opaque) != first) return std::nullopt;
    }
  }
  return first;
}

namespace {

// Squares of this many pixels: fine enough to leave out the middle of a layer, few enough to draw quickly.
constexpr int partSide = 64;
// Smaller images, and those drawn over more than this share of their pixels, are drawn whole.
constexpr int smallestParted = 256 * 256;
constexpr double mostDrawnParted = 0.85;

bool drawsIn(const SDL_Surface& image, const SDL_Rect& square) {
  for (int y = square.y; y < square.y + square.h; ++y) {
    const auto row = pixelRow(image, y).subspan(square.x, square.w);
    if (std::ranges::any_of(row, [](std::uint32_t pixel) { return pixel > colourBits; })) return true;
  }
  return false;
}

// The runs of squares across one band of the image that draw anything.
std::vector<SDL_Rect> drawnRuns(const SDL_Surface& image, int top, int height) {
  std::vector<SDL_Rect> runs;
  for (int left = 0; left < image.w; left += partSide) {
    const SDL_Rect square{left, top, std::min(partSide, image.w - left), height};
    if (!drawsIn(image, square)) continue;
    if (!runs.empty() && runs.back().x + runs.back().w == left) {
      runs.back().w += square.w;
    } else {
      runs.push_back(square);
    }
  }
  return runs;
}

}  // namespace

std::vector<SDL_Rect> drawnParts(const SDL_Surface& image) {
  if (!SDL_ISPIXELFORMAT_ALPHA(image.format->format) || image.w * image.h < smallestParted) return {};
  std::vector<SDL_Rect> parts;
  std::vector<SDL_Rect> above;  // the runs of the band before, which grow down while the next has the same
  long drawn = 0;
  for (int top = 0; top < image.h; top += partSide) {
    std::vector<SDL_Rect> runs = drawnRuns(image, top, std::min(partSide, image.h - top));
    for (SDL_Rect& run : runs) {
      drawn += long{run.w} * run.h;
      const auto same = std::ranges::find_if(above, [&](const SDL_Rect& each) {
        return each.x == run.x && each.w == run.w && each.y + each.h == run.y;
      });
      if (same != above.end()) run = {same->x, same->y, same->w, same->h + run.h};
    }
    for (const SDL_Rect& each : above) {
      const bool grown =
          std::ranges::any_of(runs, [&](const SDL_Rect& run) { return run.x == each.x && run.y == each.y; });
      if (!grown) parts.push_back(each);
    }
    above = std::move(runs);
  }
  parts.insert(parts.end(), above.begin(), above.end());
  if (drawn > mostDrawnParted * image.w * image.h) return {};
  return parts;
}

void whiten(SDL_Surface& image) {
  for (int y = 0; y < image.h; ++y) {
    for (std::uint32_t& pixel : pixelRow(image, y)) pixel |= colourBits;
  }
}

}  // namespace zv::sdl

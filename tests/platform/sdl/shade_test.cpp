#include "platform/sdl/shade.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/sdl/handles.h"

namespace zv::sdl {
namespace {

// Every value of every channel, in rows of 256 pixels, each row mixing the channels differently.
Surface everyValue() {
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 256, 8, 32, SDL_PIXELFORMAT_RGB888));
  for (int y = 0; y < picture->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
    for (std::uint32_t x = 0; x < 256; ++x) {
      row[x] = 0xff000000 | x << 16 | ((x * (y + 3)) & 0xff) << 8 | (255 - x);
    }
  }
  return picture;
}

std::uint32_t pixel(const SDL_Surface& picture, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(picture.pixels) +
                                                y * picture.pitch)[x];
}

int largestDifference(const SDL_Surface& a, const SDL_Surface& b) {
  int largest = 0;
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      for (const int shift : {0, 8, 16}) {
        const int one = (pixel(a, x, y) >> shift) & 0xff, other = (pixel(b, x, y) >> shift) & 0xff;
        largest = std::max(largest, std::abs(one - other));
      }
    }
  }
  return largest;
}

TEST(Shade, BlendsEveryPixelOfItsBoxAsTheSoftwareRendererDoesAndNoOther) {
  for (const SDL_Color colour : {SDL_Color{0, 0, 0, 140}, SDL_Color{45, 33, 64, 166},
                                 SDL_Color{255, 255, 255, 1}, SDL_Color{255, 201, 61, 254}}) {
    const SDL_Rect box{-10, 2, 200, 4};  // cut by the picture's edge
    Surface bySdl = everyValue(), byShade = everyValue(), untouched = everyValue();
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(bySdl.get()));
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer.get(), &box);
    SDL_RenderFlush(renderer.get());

    ASSERT_TRUE(shade(*byShade, box, colour));
    EXPECT_EQ(largestDifference(*bySdl, *byShade), 0) << +colour.a;
    EXPECT_GT(largestDifference(*untouched, *byShade), 0) << +colour.a;
  }
}

TEST(Shade, LeavesAPictureOfAnotherKindToSdl) {
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888));
  EXPECT_FALSE(shade(*picture, {0, 0, 4, 4}, {0, 0, 0, 128}));
}

}  // namespace
}  // namespace zv::sdl

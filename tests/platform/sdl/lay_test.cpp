#include "platform/sdl/lay.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/sdl/handles.h"

namespace zv::sdl {
namespace {

std::uint32_t& pixel(const SDL_Surface& picture, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(picture.pixels) + y * picture.pitch)[x];
}

// Every value of every channel across a row, each row mixing the channels differently, and, where the kind
// has it, every alpha down the picture's rows and across its columns.
Surface everyValue(Uint32 kind, int width, int height, int turn) {
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kind));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = (x + turn) & 0xff, alpha = (x * 7 + y * 31) & 0xff;
      pixel(*picture, x, y) = alpha << 24 | v << 16 | ((v * (y + 3)) & 0xff) << 8 | (255 - v);
    }
  }
  return picture;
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

Surface screen() { return everyValue(SDL_PIXELFORMAT_RGB888, 256, 40, 0); }

TEST(Lay, BlendsAFaintedPictureAsTheSoftwareRendererCopiesItAndChangesNothingOutsideWhatIsInSight) {
  for (const Uint8 opacity : {1, 89, 128, 254}) {
    const Surface laid = everyValue(SDL_PIXELFORMAT_ARGB8888, 200, 30, 77);
    const SDL_Point at{-20, 4};             // cut by the screen's edge
    const SDL_Rect within{10, 0, 300, 20};  // and by a clip
    Surface bySdl = screen(), byLaying = screen(), untouched = screen();
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(bySdl.get()));
    Texture texture(SDL_CreateTextureFromSurface(renderer.get(), laid.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture.get(), opacity);
    SDL_RenderSetClipRect(renderer.get(), &within);
    const SDL_Rect place{at.x, at.y, laid->w, laid->h};
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &place);
    SDL_RenderFlush(renderer.get());

    ASSERT_TRUE(lay(*byLaying, *laid, at, within, opacity));
    EXPECT_EQ(largestDifference(*bySdl, *byLaying), 0) << +opacity;
    EXPECT_GT(largestDifference(*untouched, *byLaying), 0) << +opacity;
    EXPECT_EQ(pixel(*byLaying, 5, 5), pixel(*untouched, 5, 5)) << "left of the clip";
    EXPECT_EQ(pixel(*byLaying, 50, 25), pixel(*untouched, 50, 25)) << "below the clip";
  }
}

TEST(Lay, LeavesToSdlWhatItBlendsAsQuickly) {
  const Surface seeThrough = everyValue(SDL_PIXELFORMAT_ARGB8888, 8, 8, 0);
  const Surface opaque = everyValue(SDL_PIXELFORMAT_RGB888, 8, 8, 0);
  const Surface otherKind = everyValue(SDL_PIXELFORMAT_ABGR8888, 8, 8, 0);
  Surface picture = screen(), untouched = screen();
  const SDL_Rect all{0, 0, 256, 40};
  EXPECT_FALSE(lay(*picture, *seeThrough, {0, 0}, all, 255)) << "at full opacity";
  EXPECT_FALSE(lay(*picture, *opaque, {0, 0}, all, 128)) << "an opaque picture";
  EXPECT_FALSE(lay(*picture, *otherKind, {0, 0}, all, 128));
  EXPECT_FALSE(lay(*otherKind, *seeThrough, {0, 0}, all, 128)) << "laid on a picture of another kind";
  EXPECT_EQ(largestDifference(*picture, *untouched), 0);
}

}  // namespace
}  // namespace zv::sdl

#include "platform/sdl/lay.h"

#include <gmock/gmock.h>

#include <cstdint>

#include "platform/sdl/handles.h"
#include "support/pixels.h"

namespace zv::sdl {
namespace {

Surface screen() { return everyValue(SDL_PIXELFORMAT_RGB888, 256, 40, 0); }

TEST(Lay, BlendsAFaintedPictureAsTheSoftwareRendererCopiesItAndChangesNothingOutsideWhatIsInSight) {
  for (const Uint8 opacity : {1, 89, 128, 254, 255}) {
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

    // Clips too narrow for several pixels at a time go one pixel at a time, to the same values.
    Surface byNarrowLayings = screen();
    for (int x = within.x; x < within.x + within.w; x += 3) {
      ASSERT_TRUE(lay(*byNarrowLayings, *laid, at, {x, within.y, 3, within.h}, opacity));
    }
    EXPECT_EQ(largestDifference(*bySdl, *byNarrowLayings), 0) << +opacity;
  }
}

// SDL's sums for a picture at full opacity differ from those for a fainter one, and only the pixels in
// between clear and opaque are weighed: so every colour of the picture, at every alpha, over every colour.
TEST(Lay, BlendsEveryPixelAtFullOpacityAsTheSoftwareRendererDoes) {
  constexpr int side = 256;
  Surface laid(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
  for (std::uint32_t alpha = 0; alpha < side; ++alpha) {
    for (std::uint32_t v = 0; v < side; ++v)
      pixel(*laid, int(v), int(alpha)) = alpha << 24 | v << 16 | (255 - v) << 8 | (v ^ 0x5a);
  }
  const SDL_Rect whole{0, 0, side, side};
  for (std::uint32_t there = 0; there < side; ++there) {
    const auto flat = [&] {
      Surface screen(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGB888));
      SDL_FillRect(screen.get(), nullptr, there << 16 | (there ^ 0xa5) << 8 | (255 - there));
      return screen;
    };
    Surface bySdl = flat(), byLaying = flat();
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(bySdl.get()));
    Texture texture(SDL_CreateTextureFromSurface(renderer.get(), laid.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &whole);
    SDL_RenderFlush(renderer.get());

    ASSERT_TRUE(lay(*byLaying, *laid, {0, 0}, whole, SDL_ALPHA_OPAQUE));
    ASSERT_EQ(largestDifference(*bySdl, *byLaying), 0) << "over " << there;
  }
}

TEST(Lay, LeavesToSdlWhatItBlendsAsQuickly) {
  const Surface seeThrough = everyValue(SDL_PIXELFORMAT_ARGB8888, 8, 8, 0);
  const Surface opaque = everyValue(SDL_PIXELFORMAT_RGB888, 8, 8, 0);
  const Surface otherKind = everyValue(SDL_PIXELFORMAT_ABGR8888, 8, 8, 0);
  Surface picture = screen(), untouched = screen();
  const SDL_Rect all{0, 0, 256, 40};
  EXPECT_FALSE(lay(*picture, *opaque, {0, 0}, all, 128)) << "an opaque picture";
  EXPECT_FALSE(lay(*picture, *otherKind, {0, 0}, all, 128));
  EXPECT_FALSE(lay(*otherKind, *seeThrough, {0, 0}, all, 128)) << "laid on a picture of another kind";
  EXPECT_EQ(largestDifference(*picture, *untouched), 0);
}

}  // namespace
}  // namespace zv::sdl

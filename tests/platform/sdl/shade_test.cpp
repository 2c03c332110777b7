#include "platform/sdl/shade.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>

#include "platform/sdl/handles.h"
#include "support/pixels.h"

namespace zv::sdl {
namespace {

// Every value of every channel, in rows of 256 pixels, each row mixing the channels differently.
Surface screen() { return everyValue(SDL_PIXELFORMAT_RGB888, 256, 8, 0); }

TEST(Shade, BlendsEveryPixelOfItsBoxAsTheSoftwareRendererDoesAndNoOther) {
  for (const SDL_Color colour : {SDL_Color{0, 0, 0, 140}, SDL_Color{45, 33, 64, 166},
                                 SDL_Color{255, 255, 255, 1}, SDL_Color{255, 201, 61, 254}}) {
    const SDL_Rect box{-10, 2, 200, 4};  // cut by the picture's edge
    Surface bySdl = screen(), byShade = screen(), untouched = screen();
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(bySdl.get()));
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer.get(), &box);
    SDL_RenderFlush(renderer.get());

    ASSERT_TRUE(shade(*byShade, box, colour));
    EXPECT_EQ(largestDifference(*bySdl, *byShade), 0) << +colour.a;
    EXPECT_GT(largestDifference(*untouched, *byShade), 0) << +colour.a;

    // Boxes too narrow for several pixels at a time go one pixel at a time, to the same values.
    Surface byNarrowShades = screen();
    for (int x = box.x; x < box.x + box.w; x += 3) {
      ASSERT_TRUE(shade(*byNarrowShades, {x, box.y, std::min(3, box.x + box.w - x), box.h}, colour));
    }
    EXPECT_EQ(largestDifference(*bySdl, *byNarrowShades), 0) << +colour.a;
  }
}

TEST(Shade, LeavesAPictureOfAnotherKindToSdl) {
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888));
  EXPECT_FALSE(shade(*picture, {0, 0, 4, 4}, {0, 0, 0, 128}));
}

}  // namespace
}  // namespace zv::sdl

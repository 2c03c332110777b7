/*
 * Draws small scenes off screen and compares single pixels with what the clips' own geometry says
 * should be there. The fixture bakes a sheet of shapes into a temporary folder and loads a library
 * from it; tests put clips on the display's stage, and a camera draws that stage so that its
 * pixels can be read. Later tests watch the bytes of textures held instead, under a budget, while
 * pictures are decoded ahead, or when image files come late. A pixel can be read only once a
 * camera has been made, by the fixture or by the test itself.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "bake/art/bake_art.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/sdl/camera.h"
#include "platform/sdl/images.h"
#include "platform/temporary_folder.h"

namespace zv::sdl {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The sizes are part of the tests: byte counts such as 80 * 60 * 4 for the flag are worked out
// from them by hand. The flag is an L, a bar of 80 by 20 with a leg down to 60 at its left, so
// that a wrong turn or mirroring shows. The disc is centred on its origin, the others start at
// theirs.
constexpr const char* sheet = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g data-symbol="paper"><rect width="200" height="200" fill="#fff"/></g>
  <g data-symbol="square"><rect width="4" height="4" fill="#fff"/></g>
  <g data-symbol="flag"><path d="M0 0h80v20h-60v40h-20z" fill="#f00"/></g>
  <g data-symbol="disc"><circle r="40" fill="#fff"/></g>
  <g data-symbol="stripes"><rect width="96" height="96"/><rect width="1" height="96" fill="#fff" data-grid="48 1 2 0"/></g>
  <g data-symbol="scattered"><rect width="600" height="400" fill="none"/><rect width="8" height="8" fill="#f00"/><rect x="592" y="392" width="8" height="8" fill="#f00"/><rect x="296" y="196" width="8" height="8" fill="#f00"/></g>
  <g data-symbol="wall"><rect width="480" height="320" fill="#00f"/></g>
  <g data-symbol="counter" data-frames="20"><rect width="100" height="100" data-fade="1:.1 20:1"/></g>
</svg>)";

constexpr Colour black = Colour::hex(0x000000), white = Colour::hex(0xffffff), red = Colour::hex(0xff0000),
                 blue = Colour::hex(0x0000ff);

// Compares the channel that is furthest off, so 0x80 matches 0x90 but not 0x91. That leaves room
// for rounding and filtering, and is too little to take one of the test colours for another.
MATCHER_P(Near, wanted, "") {
  *result_listener << "is " << +arg.red << "," << +arg.green << "," << +arg.blue;
  return std::max({std::abs(arg.red - wanted.red), std::abs(arg.green - wanted.green),
                   std::abs(arg.blue - wanted.blue)}) <= 16;
}

fs::path bake(const fs::path& folder) {
  fs::create_directories(folder / "art");
  std::ofstream(folder / "art/style.css") << "";
  // The stream is a temporary that closes at the end of the statement, so the sheet is wholly on
  // disk before the baking reads it.
  std::ofstream(folder / "art/sheet.svg") << sheet;
  bakeArt({folder, folder / "cache", folder / "data"});
  return folder / "data";
}

class RendererTest : public testing::Test {
 protected:
  Clip& add(std::string_view name, Point place = {}) {
    return display.stage.make<Clip>(display, ArtName{name}, place);
  }

  // Each call destroys the camera before it and makes a new one, so a reference from an earlier
  // call must not be used after the next.
  Camera& shoot(PixelSize size = playAreaAt(1)) {
    camera.emplace(library, size).renderer().draw(display.stage);
    return *camera;
  }

  // The box around what is not black, in points.
  Rect inked(double scale = 1) {
    // Only the upper left quarter of the picture is searched, so what is measured must lie within
    // it. The comparison with black is exact: the faintest pixel of a letter's edge widens the
    // box.
    const PixelSize size = playAreaAt(scale);
    shoot(size);
    Rect box;
    for (int y = 0; y < size.height / 2; ++y) {
      for (int x = 0; x < size.width / 2; ++x) {
        if (camera->pixel(x, y) != black) box = box.united({x, y, x + 1, y + 1});
      }
    }
    // Back from pixels to points: at a scale of 2, a box that ends at pixel 800 ends at point 400,
    // and boxes taken at different scales can be compared.
    return Matrix{.a = 1 / scale, .d = 1 / scale}(box);
  }

  // The order of these members matters: the library reads what is baked into the folder, and the
  // display is made from the library. Destroyed in reverse, the folder goes last.
  TemporaryFolder folder;
  Library library{bake(folder.path())};
  Display display{library};
  std::optional<Camera> camera;
};

TEST_F(RendererTest, DrawsWhereTheShapeIsUnderEveryTransformAndWindowSize) {
  Node& parent = display.stage.make<Node>();
  parent.moveTo({150, 150});
  Clip& flag = parent.make<Clip>(display, ArtName{"flag"});
  const struct {
    // Only the last pose gives the parent a scale. A child turned by 40 degrees inside a parent
    // stretched one way comes out slanted, which no scale and rotation of its own could do.
    double scaleX, scaleY, rotation, parentScaleX = 1;
  } poses[] = {{1, 1, 0},   {-1, 1, 0},   {1, -1, 0},     {1.5, 0.6, 0},  {1, 1, 90},
               {1, 1, 180}, {-1, 1, 215}, {1.4, 0.7, 30}, {1, 1, 40, 1.6}};
  for (const PixelSize size : {PixelSize{960, 640}, {1920, 1080}}) {
    const Viewport view(size);
    for (const auto& pose : poses) {
      // Every pose sets all four values, the parent's scale too, so nothing is left over from the
      // pose before.
      std::tie(flag.scaleX, flag.scaleY, flag.rotation, parent.scaleX) =
          std::tie(pose.scaleX, pose.scaleY, pose.rotation, pose.parentScaleX);
      shoot(size);
      // The first three points lie on the flag, the next two in the notch of its L, and the last
      // three just outside its box. Each keeps 4 units from the nearest edge, where blending would
      // blur the answer.
      for (const Point local :
           {Point{4, 4}, {76, 10}, {10, 56}, {24, 24}, {76, 56}, {-4, 30}, {84, 10}, {40, -4}}) {
        // From the flag's own coordinates to the stage's, then to the window's pixels. The colour
        // wanted comes from covers(), so drawing and hit testing are held to the same shape.
        const Point at = flag.worldMatrix()(local), pixel = view.toPixels(at);
        EXPECT_THAT(camera->pixel(int(pixel.x), int(pixel.y)), Near(flag.covers(at) ? red : black))
            << "pose " << &pose - poses << " in " << size.width << " at " << local.x << "," << local.y;
      }
    }
  }
}

// Only the part that comes into sight is stretched, and it must land where the whole would have.
TEST_F(RendererTest, AFlagStretchedFarBeyondTheScreenShowsTheRightPart) {
  Clip& flag = add("flag");
  for (const auto& [scaleX, scaleY, place] : {std::tuple{12.0, 12.0, Point{-300, -100}},
                                              {-12, 12, {700, -100}},
                                              {12, -12, {-300, 600}},
                                              {-9.5, 9.5, {500, -40}}}) {
    // At 12 times its size the flag is 960 wide and 720 high; mirrored from x = 700 it reaches
    // back to -260. Every pose therefore runs over an edge of the screen.
    flag.scaleX = scaleX;
    flag.scaleY = scaleY;
    flag.moveTo(place);
    shoot();
    int checked = 0;
    for (double x = 2; x < 80; x += 4) {
      for (double y = 2; y < 60; y += 4) {
        const Point at = flag.worldMatrix()({x, y});
        if (!playArea.contains(at)) continue;
        // Not on the shape's edge, where the filter blends.
        if (flag.covers(at) != flag.covers(flag.worldMatrix()({x + 0.3, y + 0.3}))) continue;
        // Counted because the loop skips points: without the check below, a pose that put the flag
        // wholly out of sight would pass with nothing compared.
        ++checked;
        EXPECT_THAT(camera->pixel(int(at.x), int(at.y)), Near(flag.covers(at) ? red : black))
            << scaleX << " " << scaleY << " at " << x << "," << y;
      }
    }
    EXPECT_GT(checked, 20);
  }
}

// A flat picture is filled, not stretched. The dark around a light is such boxes beside its window, at its
// opacity: they must meet it in the same pixels however it is scaled, mirrored or cut by the screen's edge.
TEST_F(RendererTest, AFlatPictureFillsItsBoxEdgeToEdgeWithAStretchedOneBesideIt) {
  Clip& window = add("paper");
  Clip& flat = add("square", {174, 100});
  // The square of 4 becomes a box of 100 by 200 that starts at x = 174, as high as the paper
  // beside it.
  flat.scaleX = 25;
  flat.scaleY = 50;
  window.alpha = flat.alpha = 0.5;
  // Not a whole multiple of the play area, so the seam between the two need not fall on a border
  // between pixels.
  const PixelSize size{1000, 667};
  const Viewport view(size);
  for (const double scaleX : {1.37, -1.37}) {
    window.scaleX = scaleX;
    // The paper is 200 * 1.37 = 274 wide: from -100 it ends at 174, and mirrored from 174 it ends
    // at -100. Either way it meets the flat box at 174.
    window.moveTo({scaleX > 0 ? -100 : 174, 100});
    shoot(size);
    const int y = int(view.toPixels(Point{0, 200}).y);
    for (int x = int(view.toPixels(Point{150, 0}).x); x < int(view.toPixels(Point{260, 0}).x); ++x) {
      // White at half opacity over black gives 0x80. A gap at the seam would show as black, and an
      // overlap as about 0xc0, both beyond the tolerance.
      EXPECT_THAT(camera->pixel(x, y), Near(Colour::hex(0x808080))) << scaleX << " at " << x;
    }
  }
}

// A large picture that is mostly see-through is drawn only where it draws, pixel for pixel, wherever it
// stands; stretched or mirrored, it is drawn whole.
TEST_F(RendererTest, AMostlySeeThroughPictureShowsEachOfItsPartsWhereItLies) {
  Clip& scattered = add("scattered");
  const struct {
    Point place;
    double scaleX;
  } poses[] = {{{100, 100}, 1}, {{37, 211}, 1}, {{700, 100}, -1}, {{50, 50}, 1.5}};
  for (const auto& pose : poses) {
    scattered.moveTo(pose.place);
    scattered.scaleX = pose.scaleX;
    shoot();
    // The first three points are the middles of the three red squares, the others see-through
    // places between them. Even at 1.5 times the width, the furthest lies at 50 + 596 * 1.5 = 944,
    // still on the screen.
    for (const Point local : {Point{4, 4}, {596, 396}, {300, 200}, {12, 4}, {300, 100}, {596, 380}}) {
      const Point at = scattered.worldMatrix()(local);
      EXPECT_THAT(camera->pixel(int(at.x), int(at.y)), Near(scattered.covers(at) ? red : black))
          << "at " << pose.place.x << "," << pose.place.y << " scaled " << pose.scaleX << ", " << local.x
          << "," << local.y;
    }
  }
}

TEST_F(RendererTest, TheMarginsShowWhatLiesOutsideThePlayArea) {
  add("flag", {-80, 0});
  // The window is 200 pixels wider than the play area, 100 on each side, so the flag at -80 starts
  // at pixel 20, between the two that are read.
  shoot({1160, 640});
  EXPECT_THAT(camera->pixel(15, 10), Near(black));
  EXPECT_THAT(camera->pixel(25, 10), Near(red));
}

TEST_F(RendererTest, TheFarMarginsOfAVeryWideOrTallWindowStayBlack) {
  // With margins of 500, the flag at -400 would cover pixels 100 to 180 and the one at 1300 pixels
  // 1800 to 1880. The pixels read lie there, so they are black only if the far margin is left
  // undrawn.
  for (const Point place : {Point{-400, 0}, {1300, 0}, {0, -400}, {0, 1100}}) add("flag", place);
  shoot({1960, 640});
  EXPECT_THAT(camera->pixel(110, 10), Near(black));
  EXPECT_THAT(camera->pixel(1810, 10), Near(black));
  shoot({960, 1640});
  EXPECT_THAT(camera->pixel(10, 110), Near(black));
  EXPECT_THAT(camera->pixel(10, 1610), Near(black));
}

TEST_F(RendererTest, AlphaAndTintBelongToOneClipAndNotToItsPicture) {
  add("flag").alpha = 0.5;
  add("flag", {100, 0}).tint = Colour::hex(0x00ff80);
  add("flag", {200, 0});
  shoot();
  EXPECT_THAT(camera->pixel(10, 10), Near(Colour::hex(0x800000)));
  // The tint takes the place of the picture's colour; multiplied with it, red would have turned
  // black. The notch at 150, 50 stays see-through, and the third flag shows that neither change
  // sticks to the picture all three share.
  EXPECT_THAT(camera->pixel(110, 10), Near(Colour::hex(0x00ff80)));
  EXPECT_THAT(camera->pixel(150, 50), Near(black));
  EXPECT_THAT(camera->pixel(210, 10), Near(red));
}

// Where the processor draws, the game lays a faint see-through picture itself: over what is drawn before it,
// cut by the screen's edge and by a mask, it must come out as SDL draws it.
TEST_F(RendererTest, AFaintPictureIsLaidAsSdlBlendsItWhereverItIsCut) {
  add("paper", {300, 0});
  add("disc", {20, 100}).alpha = 0.4;  // cut by the left edge
  Clip& masked = add("disc", {300, 100});
  masked.alpha = 0.7;
  masked.setMask(&add("flag", {280, 80}));
  add("disc", {100, 300}).alpha = 0.3;                // over a black screen
  const PixelSize size = playAreaAt(pixelsPerPoint);  // where pictures are drawn at their own size
  Camera& laying = shoot(size);
  const Surface picture(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
  // Declared after the surface it draws into, so that it is destroyed first.
  Handle<SDL_Renderer, SDL_DestroyRenderer> bySdl(SDL_CreateSoftwareRenderer(picture.get()));
  Renderer({*bySdl, {}}, library).draw(display.stage);
  // SDL may queue its drawing; the surface is sure to hold the picture only after the flush.
  SDL_RenderFlush(bySdl.get());
  int differing = 0;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      // Compared exactly, and counted, so that a failure gives one number rather than a message
      // for each pixel.
      differing += laying.pixel(x, y) != Colour::hex(pixelRow(*picture, y)[x]);
    }
  }
  EXPECT_EQ(differing, 0);
  // White at 0.4 over black, 255 * 0.4 = 102 or 0x66: two pictures that were alike but empty would
  // fail here.
  EXPECT_THAT(laying.pixel(40, 200), Near(Colour::hex(0x666666)));
}

TEST_F(RendererTest, WhiteOnWhiteLeavesNoFringe) {
  add("paper");
  Clip& disc = add("disc", {100, 100});
  for (const auto& [scale, rotation] : {std::pair{1.0, 0}, {0.2, 0}, {1.7, 0}, {1.0, 33}}) {
    disc.setScale(scale);
    disc.rotation = rotation;
    shoot();
    int darkest = 255;
    // At the largest scale the disc has a radius of 68 and spans 32 to 168, so its whole edge is
    // inside the area searched, which itself stays clear of the paper's edge.
    for (int y = 10; y < 190; ++y) {
      for (int x = 10; x < 190; ++x) darkest = std::min<int>(darkest, camera->pixel(x, y).green);
    }
    EXPECT_GT(darkest, 245) << scale << " " << rotation;
  }
}

TEST_F(RendererTest, FineStripesStaySharpAtFullSizeAndBlendWhenShrunk) {
  Clip& stripes = add("stripes");
  shoot(playAreaAt(2));
  // At two pixels to a point, 41 is the last pixel of a white line and 42 the first of the black
  // beside it, with no grey between.
  EXPECT_THAT(camera->pixel(41, 10), Near(white));
  EXPECT_THAT(camera->pixel(42, 10), Near(black));

  stripes.setScale(0.2);
  shoot();
  // Shrunk to a fifth, a pixel takes in about five points of black and white lines, which must
  // average to grey. The stripes are then 19.2 wide, so the loop stops short of their edge.
  for (int x = 2; x < 16; ++x) EXPECT_THAT(camera->pixel(x, 10), Near(Colour::hex(0x808080))) << x;
}

// A slow page's canvas that holds half the pixels across: what is drawn there lands where it does on the
// whole, from the same images, so that a step of the share decodes nothing anew.
TEST_F(RendererTest, OnAShareOfThePixelsPicturesLandAsOnTheWholeFromTheSameImages) {
  add("paper", {100, 100});
  const std::size_t whole = shoot(playAreaAt(2)).renderer().textures().bytesHeld();
  const Surface half(
      made(SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGB888), "picture"));
  const Handle<SDL_Renderer, SDL_DestroyRenderer> target(
      made(SDL_CreateSoftwareRenderer(half.get()), "renderer"));
  Renderer shared({*target, {}}, library);
  shared.drawAtShare(0.5);
  ASSERT_TRUE(shared.draw(display.stage));
  EXPECT_EQ(shared.textures().bytesHeld(), whole);
  SDL_RenderFlush(target.get());
  // At half of two pixels to a point, one pixel is one point again, so the paper spans 100 to 300
  // and is probed 2 pixels to either side of its corners.
  for (const auto& [x, y, colour] :
       {std::tuple{98, 98, black}, {102, 102, white}, {298, 298, white}, {302, 302, black}}) {
    EXPECT_THAT(Colour::hex(pixelRow(*half, y)[x]), Near(colour)) << x << "," << y;
  }
}

TEST_F(RendererTest, AMaskCutsByItsShapeAndOnlyWhatItMasks) {
  add("paper").setMask(&add("flag", {50, 50}));
  add("disc", {300, 100});
  shoot();
  // The flag's bar covers 50 to 130 across and 50 to 70 down, its leg 50 to 70 across and down to
  // 110. The first two pixels are the last ones inside it, the next two the first ones outside.
  EXPECT_THAT(camera->pixel(129, 69), Near(white));
  EXPECT_THAT(camera->pixel(50, 109), Near(white));
  EXPECT_THAT(camera->pixel(70, 70), Near(black));
  EXPECT_THAT(camera->pixel(49, 60), Near(black));
  EXPECT_THAT(camera->pixel(300, 100), Near(white));
}

TEST_F(RendererTest, WhatIsErasedFromABitmapIsNotDrawn) {
  Bitmap& paper = display.stage.make<Bitmap>(display, ArtName{"paper"});
  paper.moveTo({10, 10});
  paper.erase({20, 20, 60, 60});
  // Overlaps the box erased before, from 50 to 60 both ways: what is erased twice must stay
  // erased.
  paper.erase({50, 50, 90, 90});
  shoot();
  for (int y = 0; y < 220; ++y) {
    for (int x = 0; x < 220; ++x) {
      // Stops at the first wrong pixel, where an expectation could report up to 220 * 220 of them.
      // The half added asks about the pixel's middle.
      ASSERT_THAT(camera->pixel(x, y), Near(paper.covers({x + 0.5, y + 0.5}) ? white : black))
          << x << "," << y;
    }
  }
}

TEST_F(RendererTest, TextAlignsAndWrapsInItsBoxAlikeAtEveryScale) {
  TextField& field = display.stage.make<TextField>(Rect{100, 50, 400, 90}, TextStyle{}, "NEW");
  const Rect oneLine = inked();
  EXPECT_NEAR(oneLine.centre().x, 250, 3);
  field.style.align = Align::Left;
  EXPECT_NEAR(inked().left, 100, 4);
  field.style.align = Align::Right;
  EXPECT_NEAR(inked().right, 400, 4);

  field.style.align = Align::Centre;
  field.text = "MINIGAME UNLOCKED AT LAST";
  const Rect wrapped = inked(), large = inked(2);
  EXPECT_GT(wrapped.height(), 2 * oneLine.height());
  EXPECT_NEAR(wrapped.centre().x, 250, 3);
  EXPECT_NEAR(large.width(), wrapped.width(), 3);
  EXPECT_NEAR(large.bottom, wrapped.bottom, 3);

  field.text = "\n";
  EXPECT_TRUE(inked().empty());
}

TEST_F(RendererTest, TexturesStayUnderTheBudgetUnlessOneFrameNeedsMore) {
  constexpr std::size_t onePicture = 100 * 100 * 4;
  Renderer& renderer = camera.emplace(library, playAreaAt(1), 3 * onePicture).renderer();
  Clip& counter = add("counter");
  for (int frame = 1; frame <= counter.totalFrames(); ++frame) {
    // Each frame is a picture of its own, 40,000 bytes at this size, so twenty of them pass
    // through a budget that has room for three.
    counter.gotoAndStop(frame);
    renderer.draw(display.stage);
  }
  EXPECT_EQ(renderer.textures().bytesHeld(), 3 * onePicture);

  add("paper", {200, 0});
  add("flag", {500, 0});
  // The paper alone takes 160,000 bytes, more than the whole budget of 120,000, and yet the frame
  // must be drawn in full.
  renderer.draw(display.stage);
  EXPECT_THAT(camera->pixel(210, 10), Near(white));
  EXPECT_THAT(camera->pixel(510, 10), Near(red));
}

TEST_F(RendererTest, AnAnimationThatPlaysKeepsItsFramesBeyondTheBudgetByAQuarterUntilItStops) {
  constexpr std::size_t onePicture = 100 * 100 * 4, frames = 20;
  const struct {
    std::size_t budget, least, most;
  } cases[] = {{16 * onePicture, frames * onePicture, frames * onePicture},
               {8 * onePicture, 9 * onePicture, 10 * onePicture}};
  // A quarter more than 16 pictures is 20, room for the whole animation; a quarter more than 8 is
  // 10, of which at least 9 must be in use.
  for (const auto& [budget, least, most] : cases) {
    Renderer& renderer = camera.emplace(library, playAreaAt(1), budget).renderer();
    Clip& counter = add("counter");
    for (std::size_t frame = 0; frame < 2 * frames; ++frame, display.runFrame()) renderer.draw(display.stage);
    // The next frame may still be decoding beside the game; it is held once a draw finds it done.
    const auto waited = std::chrono::steady_clock::now();
    while (renderer.textures().bytesHeld() < least && std::chrono::steady_clock::now() - waited < 10s) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      renderer.draw(display.stage);
    }
    EXPECT_GE(renderer.textures().bytesHeld(), least) << budget;
    EXPECT_LE(renderer.textures().bytesHeld(), most) << budget;

    counter.stop();
    Clip& flag = add("flag", {500, 0});
    renderer.draw(display.stage);
    EXPECT_LE(renderer.textures().bytesHeld(), budget);
    EXPECT_THAT(camera->pixel(510, 10), Near(red));
    // The stage outlives the camera of each case, so these two are hidden lest they take up room
    // in the next.
    counter.visible = flag.visible = false;
  }
}

// Beyond it only for the scene that comes next, which lets go of what is shown: the first of the list, which
// do not make room for each other.
TEST_F(RendererTest, ForeseenPicturesAreDecodedAheadOnlyInTheRoomThatWhatIsShownLeaves) {
  constexpr std::size_t paper = 200 * 200 * 4, disc = 80 * 80 * 4, flag = 80 * 60 * 4;
  add("paper");
  const std::vector<ArtName> foreseen = {ArtName{"disc"}, ArtName{"flag"}};
  // One byte short, the disc is not decoded; with just enough room it is. With one picture coming
  // the missing byte does not matter, but the flag still waits, and with two coming both are held.
  const struct {
    std::size_t budget, coming, held;
  } cases[] = {{paper + disc - 1, 0, paper},
               {paper + disc, 0, paper + disc},
               {paper + disc - 1, 1, paper + disc},
               {paper + disc - 1, 2, paper + disc + flag}};
  for (const auto& [budget, coming, held] : cases) {
    Renderer& renderer = camera.emplace(library, playAreaAt(1), budget).renderer();
    renderer.draw(display.stage);
    const auto waited = std::chrono::steady_clock::now();
    do {
      renderer.foresee(foreseen, coming);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (renderer.textures().bytesHeld() < held && std::chrono::steady_clock::now() - waited < 10s);
    // Time for one more to be decoded, were there room for it.
    for (int more = 0; more < 10; ++more) {
      renderer.foresee(foreseen, coming);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    renderer.foresee(foreseen, coming);
    EXPECT_EQ(renderer.textures().bytesHeld(), held) << budget << " with " << coming << " coming";
    renderer.draw(display.stage);
    EXPECT_THAT(camera->pixel(10, 10), Near(white));
  }
}

// The frame that shows a picture still being decoded ahead needs room for its others: that picture stays.
TEST_F(RendererTest, APictureDecodedAheadStaysWhenTheFrameThatShowsItMakesRoom) {
  // The budget is exactly the wall's size, so the flag that joins it in the same frame goes beyond
  // it.
  Renderer& renderer = camera.emplace(library, playAreaAt(1), 480 * 320 * 4).renderer();
  renderer.draw(display.stage);
  renderer.foresee({ArtName{"wall"}});
  add("wall");
  add("flag", {500, 400});
  EXPECT_TRUE(renderer.draw(display.stage));
  EXPECT_THAT(camera->pixel(10, 10), Near(blue));
  EXPECT_THAT(camera->pixel(510, 410), Near(red));
}

// Files that a host brings later: an image is not here until it is let in, and each one asked after is
// noted, by whether it is for what is shown now or for what may be shown next.
class LateImages : public DataFiles {
 public:
  using DataFiles::DataFiles;

  bool here(const fs::path& file, Wanted wanted) const override {
    (wanted == Wanted::Now ? asked : askedForNext).insert(file.filename());
    return arrived.contains(file.filename());
  }

  // Mutable because here() is const and yet takes notes. As sets of bare file names they count a
  // file once, however often it is asked after.
  mutable std::set<fs::path> asked, askedForNext;
  std::set<fs::path> arrived;
};

TEST_F(RendererTest, APictureThatHasNotArrivedHoldsTheFrameAndThenItIsDrawnAsAnyOther) {
  add("paper", {200, 0});
  add("flag", {500, 0});
  add("disc", {300, 400});
  const Point probes[] = {{210, 10}, {510, 10}, {300, 400}, {50, 50}};
  const auto seen = [&](Camera& seeing) {
    std::vector<Colour> colours;
    for (const Point at : probes) colours.push_back(seeing.pixel(int(at.x), int(at.y)));
    return colours;
  };
  const std::vector<Colour> drawnAtOnce = seen(shoot());

  const auto files = std::make_shared<LateImages>(folder.path() / "data");
  const Library late(files);
  Camera waiting(late, playAreaAt(1));
  EXPECT_FALSE(waiting.renderer().draw(display.stage));
  EXPECT_EQ(files->asked.size(), 3u);  // all at once, so that they can come side by side
  EXPECT_THAT(seen(waiting), testing::Each(Near(black)));

  // One of the three is let in, which is not enough: the frame is held until all its pictures are
  // here.
  files->arrived.insert(*files->asked.begin());
  EXPECT_FALSE(waiting.renderer().draw(display.stage));
  files->arrived = files->asked;
  EXPECT_TRUE(waiting.renderer().draw(display.stage));
  EXPECT_EQ(seen(waiting), drawnAtOnce);
}

// A host that brings its files by land tells the land in play by what is drawn: what is foreseen may lie in
// the next land.
TEST_F(RendererTest, PicturesForeseenAreAskedForAsTheNextScenesAndThoseDrawnAsShownNow) {
  // Both libraries read the same baked folder, so names looked up in the fixture's are those the
  // late one asks for.
  const fs::path paper = library.imageFile(*add("paper").frame().picture).filename();
  const fs::path disc = library.imageFile(*library.symbol(ArtName{"disc"}).frames.front().picture).filename();
  const auto files = std::make_shared<LateImages>(folder.path() / "data");
  const Library late(files);
  Camera waiting(late, playAreaAt(1));
  files->arrived = {paper};
  EXPECT_TRUE(waiting.renderer().draw(display.stage));
  waiting.renderer().foresee({ArtName{"disc"}});
  EXPECT_EQ(files->asked, std::set{paper});
  EXPECT_EQ(files->askedForNext, std::set{disc});
}

TEST_F(RendererTest, ADamagedPictureIsAnErrorThatNamesItsFile) {
  const fs::path file = library.imageFile(*add("disc").frame().picture);
  // Cut in half, the file is still there but cannot be decoded whole. The folder belongs to this
  // test alone, so no other meets the damage.
  fs::resize_file(file, fs::file_size(file) / 2);
  EXPECT_THAT([&] { shoot(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(file)));
}

}  // namespace
}  // namespace zv::sdl

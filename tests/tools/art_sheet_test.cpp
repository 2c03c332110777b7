/*
 * Bakes small SVG sheets and checks the frames, masks, colours, text fields and error messages
 * that come out. The fixture is itself an ArtStudio, so a test writes its sources with sheet(),
 * calls bake() and then reads the result through frame(), symbol() and library(). A bake has to
 * come after the sheets it should see, and a second bake in the same test builds on what the first
 * one left. The test of bad sources calls complaint() instead and matches the place and wording of
 * the message.
 */
#include <gmock/gmock.h>
#include <webp/decode.h>

#include "support/art_studio.h"

namespace zv {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string box =
    "<defs><rect id='box' width='10' height='10'/><rect id='bar' width='30' height='2'/></defs>";

// As an array the edges work with ElementsAre, and a failed comparison prints the four numbers.
std::array<double, 4> edges(const Rect& box) { return {box.left, box.top, box.right, box.bottom}; }

class ArtSheet : public testing::Test, public ArtStudio {
 protected:
  // The colour, as 0xRRGGBBAA, of a point of the symbol.
  std::uint32_t colourAt(std::string_view name, Point at) const {
    const Frame& shown = frame(name);
    const std::string webp = readFile(library().imageFile(*shown.picture));
    int width = 0, height = 0;
    // WebPDecodeRGBA allocates the buffer itself, so it has to go back through WebPFree and not
    // delete. It also sets width and height, which the lines below need.
    const std::unique_ptr<std::uint8_t, void (*)(void*)> pixels(
        WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size(), &width, &height),
        WebPFree);
    EXPECT_EQ(Point(width, height), Point(shown.bounds.width(), shown.bounds.height()) * pixelsPerPoint);
    const Point place = (at - shown.bounds.topLeft()) * pixelsPerPoint;
    // Four bytes to a pixel, row after row from the top. The point has to lie inside the frame's
    // bounds for the offset to land in the buffer. For bounds that start at 2,2 the point 5,5 is
    // read 3 points in from the corner.
    const std::uint8_t* pixel = pixels.get() + 4 * static_cast<int>(place.y * width + place.x);
    // Red is made unsigned before the shift, since as a plain int its top bit would run into the
    // sign.
    return std::uint32_t{pixel[0]} << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
  }
};

// Bounds are rounded outwards to whole points, so a rect from -3.25 to 1.75 gives -4 to 2, and an
// empty Rect means a frame without ink. Frame numbers wrap: the poses box*2 and bar make a cycle
// of three, so frame 5 is the box and frame 6 the bar, and a period of 4 with a phase of 2 turns
// frame 7 into frame 1.
TEST_F(ArtSheet, CopiesAndMovementPutTheInkWhereTheyPromise) {
  // A keyed value holds before its first key and after its last: 3:10 7:50 gives 10 on frame 1, 20
  // on frame 4 and 50 on frame 9. Easing bends the way between keys. A quarter of the way from 0
  // to 64 is 10 for smooth, 4 for in and 28 for out, while step stays at 0 until the next key.
  const struct {
    std::string drawing;
    int frame;
    Rect bounds;
  } cases[] = {
      {"<rect x='-3.25' y='.5' width='5' height='2'/>", 1, {-4, 0, 2, 3}},
      {"<rect x='1200' y='-900' width='5' height='2' opacity='.5'/>", 1, {1200, -900, 1205, -898}},
      {"<use href='#box' x='5' transform='scale(2)'/>", 1, {10, 0, 30, 20}},
      {"<use href='#box' data-at='100,0,-2'/>", 1, {80, 0, 100, 20}},
      {"<use href='#bar' data-at='0,50,1,90'/>", 1, {-2, 50, 0, 80}},
      {"<use href='#box' x='1' data-grid='3 2 20 40'/>", 1, {1, 0, 51, 50}},
      {"<use href='#box' data-x='3:10 7:50'/>", 1, {10, 0, 20, 10}},
      {"<use href='#box' data-x='3:10 7:50'/>", 4, {20, 0, 30, 10}},
      {"<use href='#box' data-x='3:10 7:50'/>", 9, {50, 0, 60, 10}},
      {"<use href='#box' data-y='1:0 5:64' data-ease='smooth'/>", 2, {0, 10, 10, 20}},
      {"<use href='#box' data-y='1:0 5:64' data-ease='in'/>", 2, {0, 4, 10, 14}},
      {"<use href='#box' data-y='1:0 5:64' data-ease='out'/>", 2, {0, 28, 10, 38}},
      {"<use href='#box' data-y='1:0 5:64' data-ease='step'/>", 4, {0, 0, 10, 10}},
      {"<use href='#bar' x='100' data-turn='1:90' data-pivot='30 0'/>", 1, {128, -30, 130, 0}},
      {"<use href='#box' transform='scale(2)' data-x='1:5' data-scale-y='1:-1'/>", 1, {10, -20, 30, 0}},
      {"<use href='#box' data-scale='1:0 2:1'/>", 1, {}},
      {"<use href='#box' data-fade='1:1 3:0'/>", 3, {}},
      {"<use href='#box' data-on='1-4 9'/>", 5, {}},
      {"<use href='#box' data-on='1-4 9'/>", 9, {0, 0, 10, 10}},
      {"<use data-poses='#box*2 #bar'/>", 5, {0, 0, 10, 10}},
      {"<use data-poses='#box*2 #bar'/>", 6, {0, 0, 30, 2}},
      {"<g data-period='4' data-phase='2'><use href='#box' data-x='1:1 9:9'/></g>", 7, {1, 0, 11, 10}},
      {"<g data-still='3'><use href='#box' data-x='1:1 9:9'/></g>", 8, {3, 0, 13, 10}},
      {"<use href='#shuttle'/>", 5, {2, 0, 12, 10}},
      {"<clipPath id='slit'><use href='#bar' y='1' data-grid='1 2 0 4'/></clipPath><use href='#box' "
       "clip-path='url(#slit)'/>",
       1,
       {0, 1, 10, 7}},
  };
  // The shuttle has three frames against the nine of the symbol that uses it, so on frame 5 it
  // must have wrapped round to its second, where x is 2.
  std::string body = box + "<g data-symbol='shuttle' data-frames='3'><use href='#box' data-x='1:1 3:3'/></g>";
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    // Each drawing becomes a symbol named after its place in the table, s0, s1 and so on, so one
    // bake serves the whole table. Nine is the highest frame a case asks for.
    body +=
        "<g data-frames='9' data-symbol='s" + std::to_string(index) + "'>" + cases[index].drawing + "</g>";
  }
  sheet("a", body);
  bake();
  // The names are counted up afresh, so this loop has to follow the order in which the symbols
  // were written.
  for (int index = 0; const auto& [drawing, number, bounds] : cases) {
    EXPECT_EQ(edges(frame("s" + std::to_string(index++), number).bounds), edges(bounds)) << drawing;
  }
}

// The figure is an L, 70 points wide for four rows and 10 wide for four more, with a speck that
// fills a quarter of one point. The mask has one cell to a point: the speck must set its cell, and
// the hollow of the L must stay clear.
TEST_F(ArtSheet, TheFaintestInkIsSolidAndNothingElseIs) {
  sheet("a", R"svg(
    <g data-symbol='figure'><path class='hull' d='M-40 0h70v4h-60v4h-10z'/><rect x='29.5' y='7.5' width='.5' height='.5'/></g>
    <filter id='blur' x='-900%' y='-900%' width='1900%' height='1900%'><feGaussianBlur stdDeviation='20'/></filter>
    <g data-symbol='glow'><rect width='20' height='20' filter='url(#blur)'/></g>)svg");
  bake();
  EXPECT_THAT(edges(frame("figure").bounds), ElementsAre(-40, 0, 30, 8));
  Mask expected(70, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < (y < 4 ? 70 : 10); ++x) expected.set(x, y);
  }
  // The speck spans 29.5 to 30 across and 7.5 to 8 down. Counted from the left edge at -40, that
  // is column 69 of row 7.
  expected.set(69, 7);
  EXPECT_EQ(frame("figure").picture->mask, expected);
  // The filter's own region reaches 180 points beyond the square, so it is not what would stop the
  // blur short of -30.
  EXPECT_LT(frame("glow").bounds.left, -30) << "the blur is cut off";
}

TEST_F(ArtSheet, AScatterIsTheSameForItsSeedAndStaysInItsBox) {
  const auto strewn = [](const std::string& name, const std::string& seed) {
    return "<g data-symbol='" + name + "'><use href='#box' data-scatter='30 " + seed +
           " 100 200 300 260'/></g>";
  };
  sheet("a", box + strewn("first", "1") + strewn("again", "1") + strewn("other", "2"));
  bake();
  const Rect bounds = frame("first").bounds;
  // The scatter's limits of 300 and 260 apply to a copy's corner, and the 10-point box reaches
  // beyond them to 310 and 270. The intersection equals the bounds just when they lie wholly
  // inside that area.
  EXPECT_EQ(bounds.intersection({100, 200, 310, 270}), bounds);
  // Copies heaped in one spot would pass the check above; 210 is the widest they can spread.
  EXPECT_GT(bounds.width(), 180);
  EXPECT_EQ(frame("first").picture->id, frame("again").picture->id);
  EXPECT_NE(frame("first").picture->id, frame("other").picture->id);
}

TEST_F(ArtSheet, APropSharesItsPartsAmongTheLayersOfTheScene) {
  // The parts sit at three heights, so the bounds tell which of them a layer received. The rect
  // that names no layer takes the wall from the tree around it.
  sheet("kit", R"(<g id='tree' data-layer='wall'>
    <rect data-layer='ground' y='20' width='10' height='10'/><rect y='10' width='10' height='10'/>
    <g data-layer='top'><rect width='10' height='10'/></g></g>)");
  sheet("a", R"(<g data-layers='ground:g wall:w top:t'><use href='#tree' x='955'/></g>
    <g data-layers='ground:lowg wall:loww'><use href='#tree'/></g><g data-symbol='whole'><use href='#tree'/></g>)",
        "kit");
  bake();
  // The tree would reach 965, but a scene's layers are cut at 960. A plain symbol is not, as the
  // rect at 1200 in the first test shows.
  EXPECT_THAT(edges(frame("g").bounds), ElementsAre(955, 20, 960, 30));
  EXPECT_THAT(edges(frame("w").bounds), ElementsAre(955, 10, 960, 20));
  EXPECT_THAT(edges(frame("t").bounds), ElementsAre(955, 0, 960, 10));
  // This scene lists no top layer, so the tree's top part, 0 to 10, joins the wall part at 10 to
  // 20.
  EXPECT_THAT(edges(frame("loww").bounds), ElementsAre(0, 0, 10, 20));
  EXPECT_THAT(edges(frame("whole").bounds), ElementsAre(0, 0, 10, 30));
}

TEST_F(ArtSheet, AKitKeepsItsOwnMeaningOfANameAndColoursComeOutTrue) {
  const auto paint = [](const std::string& colour) {
    return "<linearGradient id='paint'><stop stop-color='" + colour + "'/></linearGradient>";
  };
  // Both sheets define paint, red here and blue in the sheet that uses the tile. The tile must
  // stay red even though the name means blue where it is used.
  sheet("kit", paint("#f00") + "<rect id='tile' width='10' height='10' fill='url(#paint)'/>");
  sheet("a", paint("#00f") + R"svg(
    <g data-symbol='both'><use href='#tile'/><rect x='10' width='10' height='10' style='fill:url(#paint)' opacity='.5'/></g>
    <g data-symbol='shadow' data-tint='#2d2140' data-crop='2 2 14 8'><use href='#both'/></g>)svg",
        "kit");
  bake();
  EXPECT_EQ(colourAt("both", {5, 5}), 0xff0000ff);
  // Half opacity shows up in the alpha byte as 0x80 and leaves the blue at full strength, so the
  // colours are not premultiplied.
  EXPECT_EQ(colourAt("both", {15, 5}), 0x0000ff80u);
  EXPECT_EQ(colourAt("shadow", {5, 5}), 0x2d2140ffu);
  // The crop gives two corners, not a corner and a size, or the right edge would be 16.
  EXPECT_THAT(edges(frame("shadow").bounds), ElementsAre(2, 2, 14, 8));
}

TEST_F(ArtSheet, HeldAndMerelyMovedFramesShareAPicture) {
  // x grows by 1 a frame, but each drawing is held for two: frame 2 repeats frame 1 at 0, and
  // frame 4 repeats frame 3 at 2.
  sheet("a",
        box + "<g data-symbol='s' data-frames='4' data-hold='2'><use href='#box' data-x='1:0 4:3'/></g>");
  bake();
  EXPECT_EQ(frame("s", 2).bounds.left, 0);
  EXPECT_EQ(frame("s", 4).bounds.left, 2);
  // This compares pointers: the move is kept in the bounds, so one picture serves both places.
  EXPECT_EQ(frame("s", 4).picture, frame("s", 1).picture);
}

TEST_F(ArtSheet, AFieldFollowsItsGroupAndDrawsNothing) {
  sheet("a", R"svg(<g data-symbol='s' data-frames='5'><g transform='translate(100 10)'>
    <rect data-field='score' x='1' y='2' width='30' height='20' data-on='2-4' data-size='40' fill='#f80'
          data-align='left' data-font='plain'/></g></g>)svg");
  bake();
  ASSERT_EQ(symbol("s").fields.size(), 1u);
  const FieldSlot& field = symbol("s").fields[0];
  EXPECT_EQ(field.name, "score");
  EXPECT_THAT(edges(field.box), ElementsAre(101, 12, 131, 32));
  EXPECT_EQ(field.style, (TextStyle{Font::Plain, 40, Colour::hex(0xff8800), Align::Left}));
  EXPECT_EQ(std::pair(field.firstFrame, field.lastFrame), std::pair(2, 4));
  // Frame 2 is within the field's span and still has no picture: the rect's fill gives the text
  // its colour and is not painted.
  EXPECT_EQ(frame("s", 2).picture, nullptr);
}

TEST_F(ArtSheet, ABadSourceIsReportedWithItsFileAndLine) {
  // A fault counts even where it would show late: box*9 fills nine frames, so the missing pose
  // would first come up on the tenth.
  const std::pair<std::string, std::string> cases[] = {
      {"<rect width=3/>", "bad XML"},
      {"<use href='#nothing'/>", "#nothing"},
      {"<rect width='3' height='3' fill='url(#nothing)'/>", "#nothing"},
      {"<use data-poses='#box*9 #nothing'/>", "#nothing"},
      {"<use href='#box' data-rotate='1:0'/>", "data-rotate"},
      {"<use href='#box' data-x='5:0 2:1'/>", "rising order"},
      {"<use href='#box' data-x='5'/>", "frame:value"},
      {"<use href='#box' data-x='1:0 5:9' data-ease='bouncy'/>", "data-ease"},
      {"<use href='#box' data-on='4-2'/>", "data-on"},
      {"<use href='#box' data-at='1;2'/>", "data-at"},
      {"<use href='#box' data-grid='1 2 3'/>", "columns rows dx dy"},
      {"<use id='loop' href='#loop'/>", "inside itself"},
      {"<rect id='box'/>", "is taken at art/a.svg:2"},
      {"<text font-family='serif'>Hi</text>", "no other font"},
      {"<text style='font-family:serif'>Hi</text>", "no other font"},
      {"<text class='plain'>\u266b</text>", "lacks a letter"},
      {"<g data-symbol='inner'/>", "directly inside <svg>"},
      {"<use href='#box'/></g><g data-symbol='s'>", "already drawn at art/a.svg:3"},
      {"<use href='#box'/></g><g data-symbol='blank'><rect width='3' height='3' fill='none'/>",
       "draws nothing"},
      {"<use href='#box'/></g><g data-layers='ground:g'><use href='#box' data-layer='roof'/>",
       "no layer \"roof\""},
  };
  for (const auto& [source, problem] : cases) {
    sheet("a", box + "\n<g data-symbol='s'>\n" + source + "</g>");
    EXPECT_THAT(complaint(), AllOf(StartsWith("art/a.svg:4: error: "), HasSubstr(problem))) << source;
  }
  sheet("a", "", "nokit");
  EXPECT_THAT(complaint(), StartsWith("art/a.svg:1: error: there is no kit"));
  // The sheet "a" is still there, and the two would be one file on a file system that ignores
  // case.
  sheet("A", "");
  EXPECT_THAT(complaint(), HasSubstr("by case alone"));
}

TEST_F(ArtSheet, OnlyWhatChangedIsDoneAgainAndStaleFilesLeave) {
  const auto work = [this] {
    const Baked baked = bake();
    return std::pair(baked.batchesPlanned, baked.picturesDrawn);
  };
  // The sheets form a chain, a using kit and kit using deep, while b stands alone. The first bake
  // plans a batch for each of the four and draws three pictures: user, own and apart.
  sheet("deep", "<rect id='dot' width='4' height='4'/>");
  sheet("kit", "<use id='prop' href='#dot'/>", "deep");
  sheet("a", "<g data-symbol='user'><use href='#prop'/></g><g data-symbol='own'><circle r='3'/></g>", "kit");
  sheet("b", "<g data-symbol='apart'><circle r='9'/></g>");
  EXPECT_EQ(work(), std::pair(4, 3));
  EXPECT_EQ(work(), std::pair(0, 0));

  const auto oldImage = library().imageFile(*frame("user").picture);
  sheet("deep", "<rect id='dot' width='6' height='4'/>");
  // The change travels from deep through kit to a, which makes three batches, but own looks as it
  // did, so one picture is drawn.
  EXPECT_EQ(work(), std::pair(3, 1));
  EXPECT_EQ(frame("user").bounds.right, 6);
  EXPECT_FALSE(exists(oldImage));

  // The data can be written again without planning or drawing, so what the bake remembers must
  // outlive this folder.
  remove_all(path("data"));
  remove(path("art/b.svg"));
  EXPECT_EQ(work(), std::pair(0, 0));
  EXPECT_THAT(library().symbolNames(), ElementsAre("own", "user"));

  const auto image = library().imageFile(*frame("user").picture);
  const std::string whole = readFile(image);
  // No source changes here, so the bake has to check the image itself to notice the damage.
  writeFile(image, "cut");
  bake();
  EXPECT_EQ(readFile(image), whole);
}

}  // namespace
}  // namespace zv

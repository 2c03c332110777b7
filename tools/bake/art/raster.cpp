#include "bake/art/raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bake/art/fonts.h"
#include "bake/art/handle.h"
#include "bake/art/text.h"

namespace zv {
namespace {

// In points. Twice this is the largest texture that every graphics card takes.
constexpr int largestSide = 4096;

Rect wholePoints(const Rect& box, double margin = 0) {
  return {std::floor(box.left - margin), std::floor(box.top - margin), std::ceil(box.right + margin),
          std::ceil(box.bottom + margin)};
}

// A drawing as seen through a window on it.
class Document {
 public:
  Document(const Drawing& drawing, const Rect& window, const Element& source) : source_(source) {
    // The inner <svg> keeps lengths in per cent the same whatever the window.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" + svgNumber(window.left) +
                            " " + svgNumber(window.top) + " " + svgNumber(window.width()) + " " +
                            svgNumber(window.height()) + R"("><svg overflow="visible")" + svgBox(playArea) +
                            ">" + drawing.svg + "</svg></svg>";
    const Handle<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    handle_.reset(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr,
                                                   &error_));
    check();
  }

  // The box around its shapes and strokes. It knows nothing of clipping or blur.
  Rect outline(const RsvgRectangle& viewport) {
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(handle_.get(), nullptr, &viewport, &ink, nullptr, &error_);
    check();
    return {ink.x, ink.y, ink.x + ink.width, ink.y + ink.height};
  }

  void draw(cairo_t* canvas, const RsvgRectangle& viewport) {
    rsvg_handle_render_document(handle_.get(), canvas, &viewport, &error_);
    check();
  }

 private:
  void check() {
    if (const Handle<GError, g_error_free> error{error_}) {
      source_.fail(std::string("cannot be drawn: ") + error->message);
    }
  }

  const Element& source_;
  Handle<RsvgHandle, g_object_unref> handle_;
  GError* error_ = nullptr;
};

// The pixels of a window on a drawing: ARGB, with the colours multiplied by alpha.
class Canvas {
 public:
  Canvas(const Drawing& drawing, const Rect& window, const Element& source)
      : window_(window), width_(static_cast<int>(window.width()) * pixelsPerPoint) {
    const int height = static_cast<int>(window.height()) * pixelsPerPoint;
    pixels_.resize(static_cast<std::size_t>(width_) * height);
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_ARGB32, width_, height, width_ * 4));
    const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    Document(drawing, window, source).draw(cairo.get(), {0, 0, 1.0 * width_, 1.0 * height});
    cairo_surface_flush(surface.get());
  }

  // The first of the pixels that make the point (x, y) of the drawing.
  const std::uint32_t* at(double x, double y) const {
    return &pixels_[static_cast<std::size_t>((y - window_.top) * width_ + x - window_.left) * pixelsPerPoint];
  }
  int stride() const { return width_; }

  bool touched(double x, double y) const {
    static_assert(pixelsPerPoint == 2);
    const std::uint32_t* pixel = at(x, y);
    return (pixel[0] | pixel[1] | pixel[width_] | pixel[width_ + 1]) >> 24 != 0;
  }

  Rect inkBounds() const {
    Rect ink;
    for (double y = window_.top; y < window_.bottom; ++y) {
      double left = window_.left, right = window_.right;
      while (left < right && !touched(left, y)) ++left;
      while (left < right && !touched(right - 1, y)) --right;
      ink = ink.united({left, y, right, y + 1});
    }
    return ink.empty() ? Rect{} : ink;
  }

 private:
  Rect window_;
  int width_;
  std::vector<std::uint32_t> pixels_;
};

Mask maskOf(const Canvas& canvas, const Rect& bounds) {
  Mask mask(static_cast<int>(bounds.width()), static_cast<int>(bounds.height()));
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      if (canvas.touched(bounds.left + x, bounds.top + y)) mask.set(x, y);
    }
  }
  return mask;
}

std::uint32_t straightAlpha(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// One lossless WebP of `height` rows of pixels, `stride` apart, from `first`.
std::string webpOf(const std::uint32_t* first, int width, int height, int stride, const Element& source) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) source.fail("libwebp is of another version");
  // Of 9. At 6 the files are a fifth smaller than at 1, take half as long again to encode and a tenth
  // longer to decode; 9 saves another 3% in fifteen times the time.
  constexpr int effort = 6;
  WebPConfigLosslessPreset(&config, effort);

  picture.use_argb = 1;
  picture.width = width;
  picture.height = height;
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y, first += stride) {
    for (int x = 0; x < width; ++x) pixels.push_back(straightAlpha(first[x]));
  }
  picture.argb = pixels.data();
  picture.argb_stride = width;

  std::string webp;
  picture.custom_ptr = &webp;
  picture.writer = [](const std::uint8_t* bytes, std::size_t size, const WebPPicture* written) {
    static_cast<std::string*>(written->custom_ptr)->append(bytes, bytes + size);
    return 1;
  };
  if (!WebPEncode(&config, &picture)) source.fail("cannot be stored as WebP");
  return webp;
}

// The rows of each band of a picture of that size (platform/webp_bands.h): a few for a picture as large as a
// scene's layer, so that a machine's cores share its decoding, and one for any smaller.
int bandRows(int width, int height) {
  constexpr int leastBanded = 1 << 20, fewestRows = 256, mostBands = 4;
  if (width * height < leastBanded) return height;
  const int count = std::clamp(height / fewestRows, 1, mostBands);
  // A band's top lies on an even row, as WebP places its frames.
  return ((height + count - 1) / count + 1) & ~1;
}

bool transparent(const std::uint32_t* first, int width, int height, int stride) {
  for (int y = 0; y < height; ++y, first += stride) {
    if (std::any_of(first, first + width, [](std::uint32_t pixel) { return pixel >> 24 != 0; })) return false;
  }
  return true;
}

// The frames of one WebP, each a band of rows at its place; those of no ink are left out.
std::string bandedWebpOf(const std::uint32_t* first, int width, int height, int stride, int rows,
                         const Element& source) {
  WebPMux* const mux = WebPMuxNew();
  const auto failed = [&](const char* what) {
    WebPMuxDelete(mux);
    source.fail(what);
  };
  if (!mux || WebPMuxSetCanvasSize(mux, width, height) != WEBP_MUX_OK) failed("cannot be stored in bands");
  const WebPMuxAnimParams still{.bgcolor = 0, .loop_count = 1};
  if (WebPMuxSetAnimationParams(mux, &still) != WEBP_MUX_OK) failed("cannot be stored in bands");
  for (int top = 0; top < height; top += rows) {
    const int count = std::min(rows, height - top);
    const std::uint32_t* band = first + static_cast<std::ptrdiff_t>(top) * stride;
    if (transparent(band, width, count, stride)) continue;
    const std::string bits = webpOf(band, width, count, stride, source);
    WebPMuxFrameInfo frame{};
    frame.bitstream = {reinterpret_cast<const std::uint8_t*>(bits.data()), bits.size()};
    frame.y_offset = top;
    frame.id = WEBP_CHUNK_ANMF;
    frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
    frame.blend_method = WEBP_MUX_NO_BLEND;
    if (WebPMuxPushFrame(mux, &frame, 1) != WEBP_MUX_OK) failed("cannot be stored in bands");
  }
  WebPData assembled{};
  if (WebPMuxAssemble(mux, &assembled) != WEBP_MUX_OK) failed("cannot be stored in bands");
  std::string webp(reinterpret_cast<const char*>(assembled.bytes), assembled.size);
  WebPDataClear(&assembled);
  WebPMuxDelete(mux);
  return webp;
}

std::string webpOf(const Canvas& canvas, const Rect& bounds, const Element& source) {
  const int width = static_cast<int>(bounds.width()) * pixelsPerPoint;
  const int height = static_cast<int>(bounds.height()) * pixelsPerPoint;
  const std::uint32_t* first = canvas.at(bounds.left, bounds.top);
  const int rows = bandRows(width, height);
  return rows < height ? bandedWebpOf(first, width, height, canvas.stride(), rows, source)
                       : webpOf(first, width, height, canvas.stride(), source);
}

bool surrounds(const Rect& window, const Rect& ink) {
  return window.strictlyContains(ink.topLeft()) && window.strictlyContains({ink.right, ink.bottom});
}

Canvas canvasAround(const Drawing& drawing, const Element& source) {
  useOnlyGameFonts();
  const Rect outline =
      drawing.crop ? *drawing.crop
                   : Document(drawing, playArea, source).outline({0, 0, playArea.right, playArea.bottom});

  // Blur and markers reach past the outline, so the window widens until no ink touches its edge.
  const bool filtered = drawing.svg.find("filter") != std::string::npos;
  for (double margin = filtered ? 24 : 3;; margin *= 3) {
    const Rect window = wholePoints(outline, drawing.crop ? 0 : margin);
    if (std::max(window.width(), window.height()) > largestSide) {
      source.fail("is more than " + std::to_string(largestSide) + " points across; give it a data-crop");
    }
    Canvas canvas(drawing, window, source);
    const Rect ink = canvas.inkBounds();
    if (ink.empty() || drawing.crop || surrounds(window, ink)) return canvas;
  }
}

}  // namespace

Raster rasterise(const Drawing& drawing, const Element& source) {
  const Canvas canvas = canvasAround(drawing, source);
  const Rect bounds = canvas.inkBounds();
  if (bounds.empty()) return {};
  return {bounds, maskOf(canvas, bounds), webpOf(canvas, bounds, source)};
}

Rect inkBounds(const Drawing& drawing, const Element& source) {
  return canvasAround(drawing, source).inkBounds();
}

}  // namespace zv

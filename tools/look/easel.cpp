/*
 * Draws baked frames, masks, field names and labels onto one Cairo image and writes it out as a
 * PNG. Frames and masks are first built as images of their own and then stamped through the
 * caller's matrix; the rest is drawn directly in pixels. Each method therefore has to leave the
 * shared context with the identity matrix and no path for the next one.
 */
#include "look/easel.h"

#include <webp/decode.h>

#include <cmath>
#include <optional>

#include "bake/common/files.h"
#include "platform/data_error.h"
#include "platform/webp_bands.h"

namespace zv {
namespace {

constexpr Colour marker = Colour::hex(0xff00a0);

cairo_surface_t* newSurface(double width, double height) {
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
  // Cairo reports a failure through the status of the surface it returns, not through a null
  // pointer.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("that is too much for one picture: choose fewer frames or a smaller zoom");
  }
  return surface;
}

}  // namespace

// The context is made from the surface, so `surface_` has to stay declared before `cairo_`.
Easel::Easel(const Library& library, Point size, Colour background)
    : library_(library), surface_(newSurface(size.x, size.y)), cairo_(cairo_create(surface_.get())) {
  setColour(background);
  cairo_paint(cairo_.get());
}

void Easel::setColour(Colour colour, double alpha) {
  cairo_set_source_rgba(cairo_.get(), colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, alpha);
}

void Easel::fill(const Rect& box, Colour colour) {
  setColour(colour);
  cairo_rectangle(cairo_.get(), box.left, box.top, box.width(), box.height());
  cairo_fill(cairo_.get());
}

void Easel::stamp(const Surface& image, const Matrix& map, cairo_filter_t filter) {
  cairo_t* cairo = cairo_.get();
  const cairo_matrix_t matrix{map.a, map.b, map.c, map.d, map.tx, map.ty};
  // The pixels were written behind Cairo's back, and it must be told before it reads them.
  cairo_surface_mark_dirty(image.get());
  // The source is fixed in the space of the matrix in force when it is set, so the matrix comes
  // first. The filter belongs to that source and so comes after it.
  cairo_set_matrix(cairo, &matrix);
  cairo_set_source_surface(cairo, image.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo), filter);
  cairo_paint(cairo);
  cairo_identity_matrix(cairo);
}

void Easel::draw(const Frame& frame, const Matrix& map) {
  if (!frame.picture) return;
  const Surface image(
      newSurface(frame.bounds.width() * pixelsPerPoint, frame.bounds.height() * pixelsPerPoint));
  const int stride = cairo_image_surface_get_stride(image.get());
  const auto file = library_.imageFile(*frame.picture);
  const std::string webp = readFile(file);
  const std::optional<WebpBands> picture =
      webpBandsOf({reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size()});
  if (!picture) throw DataError(file, "is damaged");
  // Each band is decoded straight into its own rows of the image, `band.top` rows down. The colour
  // order with premultiplied alpha is what Cairo's format holds in memory on a little-endian
  // machine.
  for (const WebpBand& band : picture->bands) {
    WebPDecoderConfig config{};
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {
        cairo_image_surface_get_data(image.get()) + static_cast<std::size_t>(band.top) * stride, stride,
        static_cast<std::size_t>(stride) * band.height};
    if (WebPDecode(band.bitstream.data(), band.bitstream.size(), &config) != VP8_STATUS_OK) {
      throw DataError(file, "is damaged");
    }
  }
  // The image has `pixelsPerPoint` pixels to a point and is shrunk back by as much: at 2, a frame
  // 30 points wide is decoded 60 wide and stamped at half size.
  constexpr double pixel = 1.0 / pixelsPerPoint;
  stamp(image, map * Matrix::placing(frame.bounds.topLeft(), pixel, pixel, 0), CAIRO_FILTER_GOOD);
}

void Easel::drawMask(const Frame& frame, const Matrix& map) {
  if (!frame.picture) return;
  // Cairo wants colours already multiplied by alpha, so full red at alpha 0x78 is written as red
  // 0x78.
  constexpr std::uint32_t translucentRed = 0x78780000;
  const Mask& mask = frame.picture->mask;
  const Surface image(newSurface(mask.width(), mask.height()));
  // Rows of four-byte pixels have no padding in this format, so one pointer can run through the
  // whole image.
  auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.get()));
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) *pixel++ = mask.at(x, y) ? translucentRed : 0;
  }
  stamp(image, map * Matrix::placing(frame.bounds.topLeft(), 1, 1, 0), CAIRO_FILTER_NEAREST);
}

void Easel::drawField(const FieldSlot& field, const Matrix& map) {
  cairo_t* cairo = cairo_.get();
  const Rect box = map(field.box);
  setColour(marker, 0.6);
  cairo_set_line_width(cairo, 1);
  cairo_rectangle(cairo, box.left, box.top, box.width(), box.height());
  // The path is kept after the outline is drawn, because the same box then clips the name.
  cairo_stroke_preserve(cairo);

  cairo_save(cairo);
  cairo_clip(cairo);
  setColour(field.style.colour);
  const double size = field.style.size * map.d;
  cairo_select_font_face(cairo, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo, size);
  // Text is placed by its baseline, so it starts one font size below the top.
  cairo_move_to(cairo, box.left, box.top + size);
  cairo_show_text(cairo, field.name.c_str());
  cairo_restore(cairo);
  // `cairo_restore` does not bring back the path, so the point left by the text is dropped here.
  cairo_new_path(cairo);
}

void Easel::markOrigin(Point at) {
  // On whole pixels the one-pixel arms stay sharp. Each is 11 long, from 5 before the origin's
  // pixel to 5 after it.
  at = {std::round(at.x), std::round(at.y)};
  fill(Rect{-5, 0, 6, 1}.moved(at), marker);
  fill(Rect{0, -5, 1, 6}.moved(at), marker);
}

void Easel::label(Point topLeft, const std::string& text) {
  constexpr double size = 14;
  cairo_t* cairo = cairo_.get();
  setColour(Colour::hex(0xffffff));
  cairo_select_font_face(cairo, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo, size);
  cairo_move_to(cairo, topLeft.x, topLeft.y + size);
  cairo_show_text(cairo, text.c_str());
  cairo_new_path(cairo);
}

void Easel::save(const std::string& file) {
  if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(file + ": cannot be written");
  }
}

}  // namespace zv

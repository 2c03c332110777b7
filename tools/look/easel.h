#pragma once

#include <cairo.h>

#include <string>

#include "bake/art/handle.h"
#include "platform/library.h"

namespace zv {

// A picture under way, on which baked frames are drawn. Places are in pixels; each `map` takes a
// symbol's points to them.
class Easel {
 public:
  Easel(const Library& library, Point size, Colour background);

  void fill(const Rect& box, Colour colour);
  void draw(const Frame& frame, const Matrix& map);
  // Its solid points, in translucent red.
  void drawMask(const Frame& frame, const Matrix& map);
  // The field's name, as the game would write its text.
  void drawField(const FieldSlot& field, const Matrix& map);
  void markOrigin(Point at);
  void label(Point topLeft, const std::string& text);
  void save(const std::string& file);

 private:
  using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

  void setColour(Colour colour, double alpha = 1);
  void stamp(const Surface& image, const Matrix& map, cairo_filter_t filter);

  const Library& library_;
  Surface surface_;
  Handle<cairo_t, cairo_destroy> cairo_;
};

}  // namespace zv

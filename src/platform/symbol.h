#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/mask.h"

namespace zv {

// Pictures are baked at twice the play area's size, which is sharp at 1920 x 1280.
inline constexpr int pixelsPerPoint = 2;

struct Colour {
  std::uint8_t red = 0, green = 0, blue = 0;

  static constexpr Colour hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
  }
  constexpr bool operator==(const Colour&) const = default;
};

enum class Align { Left, Centre, Right };

// `gamefont` is the bold display face; `Plain` is the face of the balloons.
enum class Font { gamefont, Plain };

struct TextStyle {
  Font font = Font::gamefont;
  int size = 32;  // in points
  Colour colour = Colour::hex(0xffffff);
  Align align = Align::Centre;
  bool operator==(const TextStyle&) const = default;
};

// One baked drawing. Frames that look alike share one.
struct Picture {
  std::string id;  // names its image file
  Mask mask;       // one bit a point; the image is `pixelsPerPoint` times as wide and high
};

struct Frame {
  const Picture* picture = nullptr;  // none when the frame draws nothing
  Rect bounds;                       // whole points around the symbol's origin, the size of the mask
  std::string words;                 // what a balloon or page says, for tests and tools
};

// A place in a symbol where the game writes text while it runs.
struct FieldSlot {
  std::string name;
  Rect box;
  TextStyle style;
  int firstFrame = 1;
  int lastFrame = 1;
};

// A named picture or animation of the library.
struct Symbol {
  std::string name;
  std::vector<Frame> frames;  // frame 1 is frames[0]; never empty
  std::vector<FieldSlot> fields;
};

}  // namespace zv

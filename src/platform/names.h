#pragma once

#include <cstddef>
#include <string_view>

namespace zv {

// The code names its pictures and sounds only through these literals. That lets the build find every
// name in the sources and fail when the library lacks one, so the game needs no fallback.

struct ArtName {
  std::string_view text;
  constexpr bool operator==(const ArtName&) const = default;
};

// A library effect by its name, or a music file by its path under "audio/".
struct SoundName {
  std::string_view text;
  constexpr bool operator==(const SoundName&) const = default;
};

consteval ArtName operator""_art(const char* text, std::size_t size) { return {{text, size}}; }
consteval SoundName operator""_sound(const char* text, std::size_t size) { return {{text, size}}; }

}  // namespace zv

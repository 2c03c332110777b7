#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/sdl/handles.h"
#include "platform/sdl/viewport.h"

// Pixel work on the processor, safe on any thread. All images here are 0xAARRGGBB, not premultiplied,
// because that is the only kind that SDL's software renderer blends.
namespace zv::sdl {

Surface blankImage(PixelSize size, Uint32 format = SDL_PIXELFORMAT_ARGB8888);
Surface decodeImage(const std::filesystem::path& file);
std::span<std::uint32_t> pixelRow(const SDL_Surface& image, int y);

// The image smoothly brought to that size, and fit to be filtered again without dark fringes.
Surface resampled(Surface image, PixelSize size);

// The one colour, as 0xAARRGGBB, of every pixel of a small image that is flat.
std::optional<std::uint32_t> flatColour(const SDL_Surface& image);

// Turns every pixel white and keeps its alpha, so that a colour modulation paints it flat.
void whiten(SDL_Surface& image);

}  // namespace zv::sdl

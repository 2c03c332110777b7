#pragma once

#include <SDL.h>

namespace zv::sdl {

// Lays a see-through picture at one opacity, `opacity`, on a picture in memory with its top left corner at
// `at`, changing only the pixels in `within`, as SDL's software renderer blends an upright copy at the
// picture's own size, to the same pixel values: for a picture with an alpha of its own made fainter still SDL
// works each pixel out on its slowest path, which over the whole screen costs half of a frame, and even at
// full opacity it weighs one pixel at a time, which for a scene's wall or top layer costs several
// milliseconds. False, having changed nothing, for pictures of kinds other than the 32-bit ones the game
// draws with.
bool lay(SDL_Surface& picture, const SDL_Surface& laid, SDL_Point at, const SDL_Rect& within, Uint8 opacity);

}  // namespace zv::sdl

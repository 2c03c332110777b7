#pragma once

#include <SDL.h>

namespace zv::sdl {

// Lays one colour at one opacity, `colour.a`, over a box of a picture in memory, as SDL's software renderer
// blends a filled box, to the same pixel values, in the time of a copy: SDL works every pixel out anew,
// which over a whole screen costs a fifth of a frame. False, having changed nothing, for a picture whose
// pixels are not of the 32-bit kind without alpha that the game draws on.
bool shade(SDL_Surface& picture, const SDL_Rect& box, SDL_Color colour);

}  // namespace zv::sdl

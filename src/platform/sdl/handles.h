#pragma once

#include <SDL.h>

#include <memory>

#include "platform/data_error.h"

namespace zv::sdl {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

// Passes on what SDL made, or ends the game with SDL's reason for not making it.
template <class T>
T* made(T* object, const std::string& what) {
  if (!object) throw DataError(what, SDL_GetError());
  return object;
}

}  // namespace zv::sdl

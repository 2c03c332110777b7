#pragma once

namespace zv {

// Whether slow work may go to threads of its own, which the build decides: a page in a browser that is not
// isolated from others' gets none, and there work handed to another would never start. Without them it runs
// in turn, at the moment it is asked for.
inline constexpr bool hostHasThreads = ZELVANE_HOST_THREADS;

// Whether a thread begins the moment it is made. A browser begins one only once the page is back in its loop,
// so a page that made one and waited for it would wait for ever: there the work goes to a few threads made
// with the page (platform/sdl/side_by_side.h).
#ifdef __EMSCRIPTEN__
inline constexpr bool threadsBeginAtOnce = false;
#else
inline constexpr bool threadsBeginAtOnce = true;
#endif

}  // namespace zv

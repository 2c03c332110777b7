#pragma once

namespace zv {

// Whether slow work may go to threads of its own. The page in a browser has only one, where work handed
// to another would never start; there it runs in turn, at the moment it is asked for.
inline constexpr bool hostHasThreads = ZELVANE_HOST_THREADS;

}  // namespace zv

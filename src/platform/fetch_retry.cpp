/*
 * Turns a count of failures into a pause: 500 ms, 1, 2, 4 s, then nothing.
 */
#include "platform/fetch_retry.h"

namespace zv {

std::optional<std::chrono::milliseconds> FetchRetry::pauseAfter(int failures) {
  if (failures >= tries) return std::nullopt;
  if (failures <= 0) return std::chrono::milliseconds::zero();
  return firstPause * (1 << (failures - 1));
}

}  // namespace zv

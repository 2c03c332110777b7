#include "platform/sdl/side_by_side.h"

#include <vector>

namespace zv::sdl {

void sideBySide(std::size_t count, const std::function<void(std::size_t)>& work) {
  if (count == 0) return;
  std::vector<std::future<void>> others;
  for (std::size_t index = 1; index < count; ++index) others.push_back(inBackground(work, index));
  // This thread would only wait, so it takes the first piece itself.
  work(0);
  for (std::future<void>& other : others) other.get();
}

}  // namespace zv::sdl

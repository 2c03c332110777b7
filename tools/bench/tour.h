#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "drive/session.h"
#include "support/arrange.h"

// What the benchmarks share: they visit whatever scenes are registered.
namespace zv::bench {

inline auto everyScene() {
  return allScenes().all() | std::views::keys |
         std::views::filter([](SceneId id) { return id != SceneId::Title; });
}

inline void visit(Session& session, SceneId id) {
  pickStartingLineUps(session.world());
  session.enter(id, allScenes().find(id)->arrivals.front());
}

// One frame's worth of a restless thumb: it presses, drags and lifts all over the screen, and closes
// balloons.
inline void fidget(Session& session, Random& random, int frame) {
  constexpr int framesPerTouch = 12;
  const Point anywhere{random.uniform() * playArea.right, random.uniform() * playArea.bottom};
  switch (frame % framesPerTouch) {
    case 0:
      return session.press(session.scene().balloons.open() ? Balloon::closeArea.centre() : anywhere);
    case 2:
      return session.move(anywhere);
    case framesPerTouch - 1:
      return session.release();
  }
}

template <class Work>
double millisecondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The slowest few scenes, slowest first, as "89: 68.9 ms, 93: 49.0 ms", so a report can name them.
inline std::string slowest(std::vector<std::pair<double, SceneId>> times, std::size_t few) {
  std::ranges::sort(times, std::greater{});
  std::string list;
  for (const auto& [time, id] : times | std::views::take(few)) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%s%d: %.1f ms", list.empty() ? "" : ", ", static_cast<int>(id), time);
    list += entry;
  }
  return list;
}

// The highest of some times, and the scene that it was taken in.
struct Worst {
  double milliseconds = 0;
  SceneId scene{};

  void consider(double time, SceneId in) {
    if (time > milliseconds) *this = {time, in};
  }
  std::string where() const { return "worst in scene " + std::to_string(static_cast<int>(scene)); }
};

}  // namespace zv::bench

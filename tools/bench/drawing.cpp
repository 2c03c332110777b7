#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ranges>
#include <utility>
#include <vector>

#include "bench/tour.h"
#include "platform/sdl/camera.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/images.h"
#include "platform/sdl/lay.h"

namespace zv::bench {
namespace {

constexpr int framesPerVisit = 2 * framesPerSecond;

// Each frame of a visit as the desktop plays it without a graphics card, its logic and its picture at 1920 x
// 1280, from the frame after the switch's picture up to the one that leaves the scene.
std::vector<double> timeFrames(SceneId id) {
  Session session;
  sdl::Camera camera(session.platform().library, sdl::playAreaAt(pixelsPerPoint));
  const auto draw = [&] {
    camera.renderer().draw(session.platform().display.stage);
    benchmark::DoNotOptimize(camera.pixel(0, 0));
  };
  visit(session, id);
  draw();
  const int switches = session.switches();
  Random random(1);
  std::vector<double> times;
  for (int frame = 0; frame < framesPerVisit; ++frame) {
    fidget(session, random, frame);
    const double time = millisecondsOf([&] {
      session.frames();
      draw();
    });
    if (session.switches() != switches) break;
    times.push_back(time);
  }
  return times;
}

// A visit runs the same every time, so the best of two times for each frame leaves out what else the
// machine did. Only the slowest scenes are run twice, as every scene's frames take some minutes.
void ordinaryFrame(benchmark::State& state) {
  constexpr std::size_t runAgain = 8;
  std::vector<std::pair<std::vector<double>, SceneId>> visits;
  for (auto _ : state) {
    for (const SceneId id : everyScene()) visits.emplace_back(timeFrames(id), id);
  }
  const auto slowestFrame = [](const auto& visit) {
    return visit.first.empty() ? 0 : std::ranges::max(visit.first);
  };
  std::ranges::sort(visits, std::greater{}, slowestFrame);
  for (auto& [times, id] : visits | std::views::take(runAgain)) {
    std::ranges::transform(times, timeFrames(id), times.begin(), std::ranges::min);
  }
  std::vector<std::pair<double, SceneId>> times;
  for (const auto& visit : visits) times.emplace_back(slowestFrame(visit), visit.second);
  state.counters["slowest_frame_ms"] = std::ranges::max(times).first;
  state.SetLabel("aim: under 41 ms; slowest in scenes " + slowest(times, runAgain));
}
BENCHMARK(ordinaryFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench

namespace zv::bench {
namespace {

// A see-through shade over the whole play area, as behind a balloon, beside an opaque fill of the same box:
// the shade should cost about what the fill does.
void fullScreenShade(benchmark::State& state) {
  const Library library(std::vector<Symbol>{});
  sdl::Camera camera(library, sdl::playAreaAt(pixelsPerPoint));
  const auto timeOf = [&](double alpha) {
    constexpr int repeats = 20;
    std::vector<double> times;
    for (int repeat = 0; repeat < repeats; ++repeat) {
      times.push_back(millisecondsOf([&] {
        camera.renderer().wash(playArea, Colour::hex(0x2d2140), alpha);
        benchmark::DoNotOptimize(camera.pixel(0, 0));
      }));
    }
    return std::ranges::min(times);
  };
  for (auto _ : state) {
    state.counters["shade_ms"] = timeOf(0.55);
    state.counters["opaque_ms"] = timeOf(1);
  }
  state.SetLabel("aim: the shade about as quick as the opaque fill");
}
BENCHMARK(fullScreenShade)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench

namespace zv::bench {
namespace {

// A picture of the whole screen laid over a screen by the game, and blended by SDL, each at its best of some
// tries.
class Laying {
 public:
  explicit Laying(const sdl::Surface& picture)
      : picture_(picture),
        screen_(SDL_CreateRGBSurfaceWithFormat(0, picture->w, picture->h, 32, SDL_PIXELFORMAT_RGB888)),
        renderer_(SDL_CreateSoftwareRenderer(screen_.get())),
        texture_(SDL_CreateTextureFromSurface(renderer_.get(), picture.get())) {}

  double laid(Uint8 opacity) {
    const SDL_Rect whole{0, 0, picture_->w, picture_->h};
    return timeOf([&] { sdl::lay(*screen_, *picture_, {0, 0}, whole, opacity); });
  }
  double bySdl(SDL_BlendMode mode, Uint8 opacity) {
    return timeOf([&] {
      SDL_SetTextureBlendMode(texture_.get(), mode);
      SDL_SetTextureAlphaMod(texture_.get(), opacity);
      SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    });
  }

 private:
  template <class Draw>
  double timeOf(const Draw& draw) {
    std::vector<double> times;
    for (int repeat = 0; repeat < 20; ++repeat) {
      times.push_back(millisecondsOf([&] {
        draw();
        SDL_RenderFlush(renderer_.get());
      }));
    }
    return std::ranges::min(times);
  }

  const sdl::Surface& picture_;
  const sdl::Surface screen_;
  sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  const sdl::Texture texture_;
};

sdl::Surface screenSizedPicture(const std::function<std::uint32_t(int x, int y)>& pixelAt) {
  const auto [width, height] = sdl::playAreaAt(pixelsPerPoint);
  sdl::Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < height; ++y) {
    auto row = sdl::pixelRow(*picture, y);
    for (int x = 0; x < width; ++x) row[x] = pixelAt(x, y);
  }
  return picture;
}

// The picture at `opacity` laid by the game, blended by SDL, and copied opaque, into the bench's figures.
void timeEachWay(benchmark::State& state, const sdl::Surface& picture, Uint8 opacity) {
  Laying laying(picture);
  for (auto _ : state) {
    state.counters["laid_ms"] = laying.laid(opacity);
    state.counters["sdl_blend_ms"] = laying.bySdl(SDL_BLENDMODE_BLEND, opacity);
    state.counters["opaque_ms"] = laying.bySdl(SDL_BLENDMODE_NONE, SDL_ALPHA_OPAQUE);
  }
}

// A see-through picture over the whole screen made fainter, as a screen's static of scan lines over mostly
// clear pixels, laid by the game beside SDL's blend of it and an opaque copy of the same size: the laying
// should cost about what the shade does.
void faintPicture(benchmark::State& state) {
  const sdl::Surface lines = screenSizedPicture([](int, int y) { return y % 16 < 3 ? 0x38ffffffu : 0u; });
  constexpr Uint8 faintness = 89;
  timeEachWay(state, lines, faintness);
  state.SetLabel("aim: laid about as quick as a shade of the screen");
}
BENCHMARK(faintPicture)->Iterations(1)->Unit(benchmark::kMillisecond);

// A wall over the whole screen, as a scene's top layer is: opaque below a slanting line, with a soft edge a
// few pixels wide, and clear above it, laid at full opacity beside SDL's blend of it.
void wallPicture(benchmark::State& state) {
  const auto [width, height] = sdl::playAreaAt(pixelsPerPoint);
  const sdl::Surface wall = screenSizedPicture([&](int x, int y) {
    const int below = y - height / 3 - x / 4;
    const std::uint32_t alpha = std::clamp(below * 32, 0, SDL_ALPHA_OPAQUE);
    return alpha << 24 | static_cast<std::uint32_t>(x * 7 + y) % 0x1000000;
  });
  timeEachWay(state, wall, SDL_ALPHA_OPAQUE);
  state.SetLabel("aim: laid about as quick as an opaque copy");
}
BENCHMARK(wallPicture)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench

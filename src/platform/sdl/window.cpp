#include "platform/sdl/window.h"

#include "platform/durable_file.h"

namespace zv::sdl {
namespace {

constexpr double smallestScale = 0.25;
constexpr double shareOfScreen = 0.9;

// The largest of the scales at which a point is a whole or half number of pixels that fits the screen.
PixelSize openingSize() {
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return playAreaAt(1);
  const double room = Viewport({screen.w, screen.h}).scale * shareOfScreen;
  return playAreaAt(room < 1 ? room : std::min<double>(std::floor(room * 2) / 2, pixelsPerPoint));
}

SDL_Window* openWindow(const char* title) {
  const PixelSize size = openingSize();
  SDL_Window* window =
      made(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
           "window");
  const PixelSize smallest = playAreaAt(smallestScale);
  SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
  return window;
}

// Where SDL draws on the processor, the picture that it draws into, for the game to reach.
std::function<SDL_Surface*()> pixelsOf(SDL_Window& window, SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || info.name != std::string_view("software")) return {};
  // Asked anew at every use, as a window that changes its size draws into a new picture.
  return [&window] { return SDL_GetWindowSurface(&window); };
}

bool lacksGraphicsCard() {
  return SDL_GetPlatform() == std::string_view("Linux") && isAbsent("/dev/dri") && isAbsent("/dev/nvidiactl");
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (lacksGraphicsCard()) {
    // OpenGL would be imitated on the processor, at several times the software renderer's time and memory.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DataError("window", SDL_GetError());
  // The game lays flat pictures one over another and reads no depth; a depth buffer would only be cleared at
  // every frame, pixel by pixel where a browser draws on the processor.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  // With no display SDL falls back on one that nobody can see, where the game would run for ever.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw DataError("window", "there is no display to open it on");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const char* title, const Library& library)
    : window_(openWindow(title)),
      target_(made(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "renderer")),
      renderer_({*target_, pixelsOf(*window_, *target_)}, library) {
  // Only now, because making the renderer may close the window and open another.
  SDL_ShowWindow(window_.get());
}

bool Window::show(const Node& stage) {
  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return true;
  if (!renderer_.draw(stage)) return false;
  SDL_RenderPresent(target_.get());
  return true;
}

bool Window::showLastWith(const Node& over) {
  if (!renderer_.drawLastWith(over)) return false;
  SDL_RenderPresent(target_.get());
  return true;
}

Viewport Window::pointerViewport() const {
  PixelSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return Viewport(size);
}

}  // namespace zv::sdl

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/names.h"
#include "platform/signal.h"

namespace zv {

inline constexpr int samplesPerSecond = 48000;
inline constexpr int samplesPerFrame = 2000;

// A baked sound as the index describes it. The Audio that handed it out keeps it alive.
struct Sound {
  std::string name;
  std::filesystem::path file;
  int samples = 0;

  double length() const { return samples * 1000.0 / samplesPerSecond; }  // in milliseconds
};

// The sounds of one rhythm stage.
struct Bank {
  std::vector<Sound> sounds;

  const Sound& sound(std::string_view name) const;
};

struct Playing {
  double from = 0;  // milliseconds into the sound, for every repeat
  int times = 1;
  double volume = 1;
};

// A handle on a sound that was started. It may be copied, and is harmless when empty or after the end.
class Channel {
 public:
  Channel() = default;

  bool playing() const;
  double position() const;  // milliseconds into the sound; wraps at each repeat
  double volume() const;
  void setVolume(double volume);
  void stop();
  // After the last repeat. A channel that is stopped never ends.
  Subscription onEnd(std::function<void()> handler);
};

// Everything that sounds. Time moves only by `advance`, so sounds wrap and end on the same frames
// whether they are heard, muted or have no device to play on.
class Audio {
 public:
  explicit Audio(const std::filesystem::path& dataFolder);
  ~Audio();

  const Sound& sound(SoundName name) const;
  Channel play(const Sound& sound, Playing how = {});
  Channel play(SoundName name, Playing how = {}) { return play(sound(name), how); }
  void setGlobalVolume(double volume);

  // Answers once, among the events of a later frame: with the bank, or null if it is missing or damaged.
  Subscription loadBank(std::string_view name, std::function<void(const Bank*)> loaded);

  // The frame loop's two calls: sound ends and loaded banks at the start, one frame of time at the end.
  void deliverEvents();
  void advance();
};

}  // namespace zv

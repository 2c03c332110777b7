#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_files.h"
#include "platform/names.h"
#include "platform/signal.h"
#include "platform/sound.h"

namespace zv {

// A loop repeats this often, which is for good.
inline constexpr int loopForever = 999;

struct Playing {
  double from = 0;  // milliseconds into the sound, for every repeat
  int times = 1;
  double volume = 1;
};

// How far a channel has come, counted in samples.
struct Playhead {
  int channel = 0;  // no two channels of one Audio share a number
  const Sound* sound = nullptr;
  int from = 0;
  int sample = 0;
  int timesLeft = 1;  // the pass under way included; 0 after the end
  double volume = 1;

  double position() const { return sample * 1000.0 / samplesPerSecond; }  // in milliseconds
  int leftInPass() const { return sound->samples - sample; }
  void advance(int samples);
};

// A handle on a sound that was started. It may be copied, and is harmless when empty or after the end.
class Channel {
 public:
  Channel() = default;

  bool playing() const;
  double position() const;  // milliseconds into the sound; wraps at each repeat
  // Where the output has got to in the sound, in milliseconds, as the host last told it (`Audio::hear`);
  // where it has not, as on the desktop, whose output plays each frame's sound as the frame ends, the
  // frames' own `position`. A clock kept to the music reads this, and everything else `position`, which
  // every device and none agree on.
  double heardPosition() const;
  double volume() const;
  void setVolume(double volume);
  void stop();
  // After the last repeat. A channel that is stopped never ends.
  Subscription onEnd(std::function<void()> handler);

 private:
  friend class Audio;
  struct State;
  std::shared_ptr<State> state_;
};

// Everything that sounds. Time moves only by `advance`, so sounds wrap and end on the same frames
// whether they are heard, muted or have no device to play on.
class Audio {
 public:
  explicit Audio(std::shared_ptr<const DataFiles> data);
  explicit Audio(const std::filesystem::path& dataFolder);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  const Sound& sound(SoundName name) const;
  Channel play(const Sound& sound, Playing how = {});
  Channel play(SoundName name, Playing how = {}) { return play(sound(name), how); }
  void setGlobalVolume(double volume) { globalVolume_ = volume; }
  double globalVolume() const { return globalVolume_; }

  // Answers once, among the events of a later frame: with the bank, or null if it is missing or damaged.
  Subscription loadBank(std::string_view name, std::function<void(const Bank*)> loaded);

  // The frame loop's two calls: sound ends and loaded banks at the start, one frame of time at the end.
  void deliverEvents();
  void advance();

  // Before a frame, where the output has got to in the channels that it plays, from a host whose output
  // plays them ahead of the frames or behind them; each channel not among them is heard where its frames
  // have it.
  void hear(const std::vector<Playhead>& heard);

  // What is playing now, oldest first.
  std::vector<Playhead> channels() const;
  // What sounded in the frame that `advance` last passed, as it stood at that frame's start and with the
  // global volume applied. This is all that the Mixer needs.
  const std::vector<Playhead>& lastFrame() const { return lastFrame_; }

 private:
  const Bank* findBank(const std::string& name);

  struct BankRequest {
    std::string name;
    Signal<const Bank*> answer;
  };

  std::shared_ptr<const DataFiles> data_;
  Bank library_;
  std::map<std::string, Bank> banks_;
  std::vector<BankRequest> newRequests_;
  std::vector<BankRequest> dueRequests_;
  std::vector<Channel> playing_;
  std::vector<Channel> ended_;
  std::vector<Playhead> lastFrame_;
  int channelsStarted_ = 0;
  double globalVolume_ = 1;
};

}  // namespace zv

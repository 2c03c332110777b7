#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv {
namespace {

// A jump in volume clicks. Eight milliseconds are too smooth for that and too short to hear as a fade.
constexpr int rampSamples = 384;

constexpr float limiterKnee = 0.8f;
constexpr float limiterRelease = 1.0f / (0.1f * samplesPerSecond);

// The gain that bends a peak above the knee towards full scale without ever passing it.
float gainToFit(float peak) {
  if (peak <= limiterKnee) return 1;
  constexpr float room = 1 - limiterKnee;
  return (limiterKnee + room * std::tanh((peak - limiterKnee) / room)) / peak;
}

}  // namespace

const Wave& Mixer::mix(const std::vector<Playhead>& playing, int samples) {
  frame_.assign(samples, {});
  auto stopped = std::exchange(voices_, {});
  for (const Playhead& head : playing) {
    const bool known = voices_.insert(stopped.extract(head.channel)).inserted;
    if (!known) voices_.emplace(head.channel, start(head));
    Voice& voice = voices_.at(head.channel);
    voice.head = head;
    if (!voice.stream) voice.stream = open_(*head.sound);
    if (voice.stream) add(voice, static_cast<float>(head.volume), samples);
  }
  for (auto& [channel, voice] : stopped) {
    if (voice.stream) add(voice, 0, std::min(rampSamples, samples));
  }
  limit();
  return frame_;
}

// A sound keeps its own attack; one that is cut into, or comes late, fades in.
Mixer::Voice Mixer::start(const Playhead& head) const {
  std::unique_ptr<SoundStream> stream = open_(*head.sound);
  const bool fromTheStart = stream && head.sample == 0;
  return {.stream = std::move(stream), .gain = fromTheStart ? static_cast<float>(head.volume) : 0};
}

void Mixer::add(Voice& voice, float gain, int samples) {
  Playhead& head = voice.head;
  decoded_.assign(samples, {});
  for (int done = 0; done < samples && head.timesLeft > 0 && head.leftInPass() > 0;) {
    const int count = std::min(samples - done, head.leftInPass());
    if (voice.streamAt != head.sample) voice.stream->seek(head.sample);
    voice.stream->read(std::span(decoded_).subspan(done, count));
    voice.streamAt = head.sample + count;
    head.advance(count);
    done += count;
  }
  for (int i = 0; i < samples; ++i) {
    const float ramp = std::min(1.0f, static_cast<float>(i) / rampSamples);
    frame_[i] += decoded_[i] * (voice.gain + (gain - voice.gain) * ramp);
  }
  voice.gain = gain;
}

void Mixer::limit() {
  for (Stereo& sample : frame_) {
    limiterGain_ = std::min(limiterGain_ + limiterRelease, gainToFit(sample.peak()));
    sample *= limiterGain_;
  }
}

}  // namespace zv

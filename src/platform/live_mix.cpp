#include "platform/live_mix.h"

#include <algorithm>
#include <cstdint>

namespace zv {
namespace {

// What is left of a channel until its last repeat ends, so that two places in different passes compare.
std::int64_t leftToPlay(const Playhead& head) {
  const std::int64_t pass = head.sound->samples - head.from;
  return head.leftInPass() + std::int64_t{std::max(head.timesLeft - 1, 0)} * pass;
}

// Gone from a frame by its own end in the frame before, and not stopped.
bool endedOfItself(Playhead said) {
  said.advance(samplesPerFrame);
  return said.timesLeft == 0;
}

template <typename Heads>
bool has(const Heads& heads, int channel) {
  return std::ranges::any_of(heads, [&](const auto& each) { return each.channel == channel; });
}

}  // namespace

// Where the mix and the frames have both played on, the channel is as far from the frame's as the mix has
// run ahead since it started, to the sample, or at its end if the mix got there first; any other place is
// one that the game moved it to.
bool LiveMix::inStep(const Heard& heard, const Playhead& said) const {
  const std::int64_t ahead = lead_ - heard.leadAtStart;
  return heard.head.sound == said.sound &&
         std::max<std::int64_t>(leftToPlay(said) - ahead, 0) == leftToPlay(heard.head);
}

int LiveMix::lead() const {
  if (heard_.empty()) return 0;
  const auto earliest = std::min_element(
      heard_.begin(), heard_.end(),
      [](const Heard& one, const Heard& other) { return one.leadAtStart < other.leadAtStart; });
  return static_cast<int>(std::min<std::int64_t>(lead_ - earliest->leadAtStart, INT32_MAX));
}

void LiveMix::follow(const std::vector<Playhead>& frame) {
  const bool farBehindSome =
      std::ranges::any_of(heard_, [&](const Heard& each) { return lead_ - each.leadAtStart < -farBehind; });
  if (farBehindSome) heard_.clear();
  if (heard_.empty()) lead_ = 0;
  std::vector<Heard>& heard = following_;
  heard.clear();
  for (const Playhead& said : frame) {
    const auto own =
        std::ranges::find(heard_, said.channel, [](const Heard& each) { return each.head.channel; });
    Heard next = own != heard_.end() && inStep(*own, said) ? *own : Heard{said, lead_};
    next.head.volume = said.volume;
    heard.push_back(next);
  }
  // A channel gone from the frame that ended of itself there is heard to its end, which the mix may not
  // have reached yet; a stopped one fades out.
  for (const Heard& own : heard_) {
    if (has(frame, own.head.channel) || own.head.timesLeft == 0) continue;
    const auto said = std::ranges::find(said_, own.head.channel, &Playhead::channel);
    if (said == said_.end() || endedOfItself(*said)) heard.push_back(own);
  }
  std::swap(heard_, following_);
  said_ = frame;
  lead_ -= samplesPerFrame;
}

const Wave& LiveMix::next(int samples) {
  heads_.clear();
  for (const Heard& each : heard_) {
    if (each.head.timesLeft > 0) heads_.push_back(each.head);
  }
  const Wave& mixed = mixer_.mix(heads_, samples);
  for (Heard& each : heard_) each.head.advance(samples);
  lead_ += samples;
  return mixed;
}

}  // namespace zv

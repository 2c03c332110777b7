#include "platform/sound_queue.h"

namespace zv {
namespace {

// Frames that catch up after a stall pile up beyond the cushion. Past this, a skip is better than hearing
// them late.
constexpr int longestPileUp = 3 * samplesPerFrame / 2;

// Smaller errors are worked off by stretching frames: four samples in a frame is a thirtieth of a semitone.
constexpr int tolerance = 300;
constexpr int stretch = 4;
constexpr double backlogSmoothing = 0.05;

constexpr float patchDecay = 0.99f;
constexpr float inaudible = 1e-6f;

}  // namespace

void SoundQueue::push(std::span<const Stereo> frame) {
  const std::scoped_lock lock(mutex_);
  const bool ranDry = waiting_.empty();
  if (ranDry) {
    waiting_.resize(cushion_ / 2);
  } else if (std::ssize(waiting_) > cushion_ + longestPileUp) {
    waiting_.erase(waiting_.begin(), waiting_.end() - cushion_);
    waiting_.front().afterBreak = true;
  }
  usualBacklog_ += (static_cast<double>(waiting_.size()) - usualBacklog_) * backlogSmoothing;

  int length = static_cast<int>(frame.size());
  if (usualBacklog_ > cushion_ + tolerance) length -= stretch;
  if (usualBacklog_ < cushion_ - tolerance) length += stretch;
  append(frame, length);
  (waiting_.end() - length)->afterBreak = ranDry;
}

void SoundQueue::append(std::span<const Stereo> frame, int length) {
  const std::size_t last = frame.size() - 1;
  for (int i = 0; i < length; ++i) {
    const double at = static_cast<double>(i * last) / (length - 1);
    const auto before = static_cast<std::size_t>(at);
    const Stereo step = frame[std::min(before + 1, last)] - frame[before];
    waiting_.push_back({frame[before] + step * static_cast<float>(at - before), false});
  }
}

void SoundQueue::pull(std::span<Stereo> samples) {
  const std::scoped_lock lock(mutex_);
  for (Stereo& sample : samples) {
    Waiting next;
    if (!waiting_.empty()) {
      next = waiting_.front();
      waiting_.pop_front();
    }
    if (next.afterBreak) patch_ = last_ - next.sample;
    patch_ = patch_.peak() > inaudible ? patch_ * patchDecay : Stereo();
    sample = last_ = next.sample + patch_;
  }
}

}  // namespace zv

/*
 * Keeps a playhead for each started sound and moves it by one frame's worth of samples at each
 * `advance`. A Channel handle shares its state with the copy in `playing_`, so a volume or stop
 * set through any copy reaches the next `advance`. Ends and bank requests are queued there and
 * handed out by a later `deliverEvents`, whose handlers may therefore start sounds or ask for more
 * banks.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/data_error.h"

namespace zv {

// Spends the samples pass by pass. With 1000 samples, `from` 200, `sample` 900 and two passes
// left, advancing by 735 uses 100 to finish the pass, restarts at 200 and stops at 835. An empty
// pass still uses up its turn, so the loop ends.
void Playhead::advance(int samples) {
  while (timesLeft > 0 && samples >= leftInPass()) {
    samples -= leftInPass();
    sample = --timesLeft > 0 ? from : sound->samples;
  }
  if (timesLeft > 0) sample += samples;
}

struct Channel::State {
  Playhead head;
  std::optional<int> heard;  // sample
  bool stopped = false;
  Signal<> ended;
};

bool Channel::playing() const { return state_ && !state_->stopped && state_->head.timesLeft > 0; }

double Channel::position() const { return state_ ? state_->head.position() : 0; }

double Channel::heardPosition() const {
  if (!state_ || !state_->heard) return position();
  return *state_->heard * 1000.0 / samplesPerSecond;
}

double Channel::volume() const { return state_ ? state_->head.volume : 0; }

void Channel::setVolume(double volume) {
  if (state_) state_->head.volume = volume;
}

void Channel::stop() {
  // Only sets a mark: the next `Audio::advance` drops the channel, and an end already queued is
  // then not emitted.
  if (state_) state_->stopped = true;
}

Subscription Channel::onEnd(std::function<void()> handler) {
  return state_ ? state_->ended.subscribe(std::move(handler)) : Subscription();
}

Audio::Audio(std::shared_ptr<const DataFiles> data)
    : data_(std::move(data)), library_(readSoundIndex(*data_, soundLibraryIndex)) {}

Audio::Audio(const std::filesystem::path& dataFolder)
    : Audio(std::make_shared<const DataFiles>(dataFolder)) {}

const Sound& Audio::sound(SoundName name) const { return library_.sound(name.text); }

Channel Audio::play(const Sound& sound, Playing how) {
  const double offset = std::round(how.from * samplesPerSecond / 1000);
  // Clamped while still a double, so a huge offset cannot overflow the int. An offset past the end
  // becomes the sound's length, and the channel ends at the next `advance`.
  const int from = static_cast<int>(std::clamp<double>(offset, 0, sound.samples));
  Channel channel;
  channel.state_ = std::make_shared<Channel::State>();
  channel.state_->head = {.channel = ++channelsStarted_,
                          .sound = &sound,
                          .from = from,
                          .sample = from,
                          .timesLeft = std::max(how.times, 1),
                          .volume = how.volume};
  return playing_.emplace_back(std::move(channel));
}

Subscription Audio::loadBank(std::string_view name, std::function<void(const Bank*)> loaded) {
  newRequests_.push_back({.name = std::string(name)});
  return newRequests_.back().answer.subscribe(std::move(loaded));
}

// A bank is only an index, so keeping every one that was asked for costs next to nothing.
const Bank* Audio::findBank(const std::string& name) {
  try {
    // The index is read before anything is inserted, so a failure leaves no entry and a later
    // request tries again. Map entries stay put as others are added, which keeps pointers already
    // handed out valid.
    if (!banks_.contains(name)) banks_.emplace(name, readSoundIndex(*data_, bankIndex(name)));
    return &banks_.at(name);
  } catch (const DataError&) {
    return nullptr;
  }
}

void Audio::deliverEvents() {
  for (const Channel& channel : std::exchange(ended_, {})) {
    if (!channel.state_->stopped) channel.state_->ended.emit();
  }
  for (const BankRequest& request : std::exchange(dueRequests_, {})) {
    request.answer.emit(findBank(request.name));
  }
}

void Audio::advance() {
  lastFrame_.clear();
  for (const Channel& channel : playing_) {
    if (!channel.playing()) continue;
    Playhead& head = channel.state_->head;
    // The copy is taken before the head moves, and only the copy is scaled, or the global volume
    // would be applied again each frame.
    lastFrame_.emplace_back(head).volume *= globalVolume_;
    head.advance(samplesPerFrame);
    if (head.timesLeft == 0) ended_.push_back(channel);
  }
  std::erase_if(playing_, [](const Channel& channel) { return !channel.playing(); });

  std::ranges::move(newRequests_, std::back_inserter(dueRequests_));
  newRequests_.clear();
}

void Audio::hear(const std::vector<Playhead>& heard) {
  for (const Channel& channel : playing_) {
    const auto own = std::ranges::find(heard, channel.state_->head.channel, &Playhead::channel);
    // A channel absent from the list loses its old value, so `heardPosition` falls back to
    // `position`.
    channel.state_->heard = own == heard.end() ? std::nullopt : std::optional<int>(own->sample);
  }
}

std::vector<Playhead> Audio::channels() const {
  std::vector<Playhead> heads;
  for (const Channel& channel : playing_) {
    if (channel.playing()) heads.push_back(channel.state_->head);
  }
  return heads;
}

}  // namespace zv

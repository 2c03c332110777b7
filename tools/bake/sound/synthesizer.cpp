#include "bake/sound/synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "bake/sound/wave.h"

namespace zv {
namespace {

constexpr int channel = 0;
constexpr int drumBank = 128;
constexpr int block = 64;  // FluidSynth starts notes only between blocks of this many samples
constexpr double longestRing = 8;
constexpr double fullReverbSend = 700;  // in thousandths

struct Event {
  std::size_t sample;
  int velocity;  // 0 lets the key go
  int key;

  auto operator<=>(const Event&) const = default;
};

std::vector<Event> eventsOf(std::vector<Note> notes) {
  std::ranges::sort(notes, {}, &Note::start);
  std::vector<Event> events;
  for (auto note = notes.begin(); note != notes.end(); ++note) {
    const std::size_t start = toSamples(note->start);
    std::size_t end = std::max(toSamples(note->end), start + 1);
    // Letting a key go after it was struck again would cut the second note short.
    const auto again = std::ranges::find(note + 1, notes.end(), note->key, &Note::key);
    if (again != notes.end()) end = std::min(end, toSamples(again->start));
    events.push_back({start, note->velocity, note->key});
    events.push_back({end, 0, note->key});
  }
  std::ranges::sort(events);
  return events;
}

class Synthesizer {
 public:
  Synthesizer() {
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", samplesPerSecond);
    fluid_settings_setnum(settings_.get(), "synth.gain", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings_.get(), "synth.reverb.width", 1);
    fluid_settings_setnum(settings_.get(), "synth.reverb.level", 0.8);
    // FluidSynth's first start is not safe on several threads. All of them share the font's samples.
    static std::mutex starting;
    const std::scoped_lock lock(starting);
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), ZELVANE_SOUND_FONT, 1);
    if (font_ == FLUID_FAILED) throw SourceError({ZELVANE_SOUND_FONT}, "cannot load the sound font");
  }

  bool select(const Patch& patch) {
    fluid_synth_system_reset(synth_.get());
    fluid_synth_set_gen(synth_.get(), channel, GEN_REVERBSEND,
                        static_cast<float>(patch.reverb * fullReverbSend));
    return fluid_synth_program_select(synth_.get(), channel, font_, patch.drums ? drumBank : 0,
                                      patch.program) == FLUID_OK;
  }

  Wave play(const std::vector<Event>& events) {
    Wave wave;
    for (const Event& event : events) {
      renderTo(wave, event.sample);
      fluid_synth_noteon(synth_.get(), channel, event.key, event.velocity);
    }
    const std::size_t limit = wave.size() + toSamples(longestRing);
    const std::size_t stride = toSamples(0.1);
    const float faint = peakOf(wave) * fromDecibels(-70);
    do {
      renderTo(wave, wave.size() + stride);
    } while (wave.size() < limit && peakOf(std::span(wave).last(stride)) > faint);
    return wave;
  }

 private:
  void renderTo(Wave& wave, std::size_t sample) {
    const std::size_t from = wave.size();
    if (sample <= from) return;
    wave.resize((sample + block - 1) / block * block);
    fluid_synth_write_float(synth_.get(), static_cast<int>(wave.size() - from), &wave[from], 0, 2,
                            &wave[from], 1, 2);
  }

  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(),
                                                                           delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
  int font_ = 0;
};

}  // namespace

// A synthesizer of its own for every part: one that had played before would still ring with the last part's
// reverb, and which part went before depends on which thread took it, so the same recipe came out longer or
// shorter from one bake to the next.
Wave synthesize(const Patch& patch, const std::vector<Note>& notes, const SourcePlace& place) {
  Synthesizer synthesizer;
  if (!synthesizer.select(patch))
    throw SourceError(place, "there is no kit " + std::to_string(patch.program));
  return synthesizer.play(eventsOf(notes));
}

}  // namespace zv

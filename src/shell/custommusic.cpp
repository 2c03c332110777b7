/*
 * Builds sound names from a bank number and loops the rhythm together with the parts of a line-up.
 * The constructor asks for the bank, its callback starts the channels, and the destructor stops
 * them.
 */
#include "shell/custommusic.h"

#include <algorithm>
#include <cstdio>

#include "shell/instruments.h"

namespace zv {

std::string BankNames::accompaniment(InstrumentId instrument) const {
  return std::string(instrumentInfo(instrument).stem) + std::to_string(number);
}

std::string BankNames::solo(InstrumentId instrument) const {
  return std::string(instrumentInfo(instrument).stem) + "blast" + std::to_string(number);
}

void BankNames::reportMissing() const {
  std::fprintf(stderr, "zelvane: the sound bank %s cannot be loaded\n", bank().c_str());
}

custommusic::custommusic(Audio& audio, const SongInfo& song, const LineUp& lineUp) {
  const BankNames names{song.bank};
  std::vector<std::string> wanted{names.rhythm()};
  for (const InstrumentId instrument : lineUp) wanted.push_back(names.accompaniment(instrument));

  // The callback holds `names` and `wanted` by value, since both are locals of this constructor.
  loading_ = audio.loadBank(names.bank(), [this, &audio, names, wanted](const Bank* bank) {
    if (!bank) return names.reportMissing();
    // The tutorial's bank holds only the three first instruments; any other sits this one out.
    for (const Sound& sound : bank->sounds) {
      // Going by the bank's sounds rather than by `wanted` starts a sound once even if the line-up
      // names its instrument twice.
      if (std::ranges::count(wanted, sound.name) > 0)
        channels_.push_back(audio.play(sound, {.times = loopForever}));
    }
  });
}

custommusic::~custommusic() {
  for (Channel& channel : channels_) channel.stop();
}

void custommusic::setVolume(double volume) {
  for (Channel& channel : channels_) channel.setVolume(volume);
}

}  // namespace zv

/*
 * Starts a battle's loops together and from then on changes only their volumes, until they are
 * stopped.
 */
#include "stages/band.h"

namespace zv {

Band::Band(Audio& audio, const Bank& bank, BankNames names, const Tracks& tracks)
    : loopLength_(bank.sound(names.rhythm()).length()),
      rtrack(audio.play(bank.sound(names.rhythm()), {.times = loopForever})) {
  // Solo lines run unheard from the start, so turning one up later finds it in step with the
  // rhythm.
  const Playing silently{.times = loopForever, .volume = 0};
  for (std::size_t n = 0; n < trackCount; ++n) {
    parts_[n] = audio.play(bank.sound(names.accompaniment(tracks[n].instrument)), silently);
    solos_[n] = audio.play(bank.sound(names.solo(tracks[n].instrument)), silently);
  }
  followScores(tracks);
}

Band::~Band() {
  rtrack.stop();
  for (Channel& part : parts_) part.stop();
  stopSolos();
}

void Band::followScores(const Tracks& tracks) {
  for (std::size_t n = 0; n < trackCount; ++n) parts_[n].setVolume(1.0 * tracks[n].score / Track::fullScore);
}

void Band::solo(std::optional<std::size_t> track) {
  // An empty `track` equals no index, so it mutes all the solos.
  for (std::size_t n = 0; n < trackCount; ++n) solos_[n].setVolume(n == track ? 1 : 0);
}

void Band::stopSolos() {
  for (Channel& line : solos_) line.stop();
}

}  // namespace zv

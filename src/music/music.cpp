/*
 * Runs the choice of three instruments between two slides. `rise` brings in the theatre and the
 * panel, then `Instrumentselect` listens to the owned icons, and `addinstrument` fills the stage
 * until Play appears. Reset goes back to an empty stage; Play starts `sink` and hands over the
 * line-up. They share `instruments`: its size chooses the next slot, and its contents tell which
 * icons to light again.
 */
#include "music/music.h"

#include <algorithm>

#include "music/compose.h"
#include "shell/instruments.h"
#include "shell/songs.h"

namespace zv {
namespace {

constexpr double slideStep = 40;
// Filled in pick order: the first at the top, the others below it, left then right.
constexpr Point slots[bandSize] = {{360, 288}, {200, 488}, {520, 488}};
// An instrument that is on the stage leaves a ghost in its pocket.
constexpr double pickedAlpha = 0.25;

constexpr SoundName pickUpFiles[instrumentCount] = {
    "audio/banjoblast3.mp3"_sound,     "audio/tromboneblast3.mp3"_sound, "audio/celloblast3.mp3"_sound,
    "audio/clarinetblast3.mp3"_sound,  "audio/fluteblast3.mp3"_sound,    "audio/guitarblast3.mp3"_sound,
    "audio/harpblast3.mp3"_sound,      "audio/pianoblast3.mp3"_sound,    "audio/saxblast3.mp3"_sound,
    "audio/synthblast3.mp3"_sound,     "audio/tubablast3.mp3"_sound,     "audio/trumpetblast3.mp3"_sound,
    "audio/vgblast3.mp3"_sound,        "audio/violinblast3.mp3"_sound,   "audio/voiceblast8.mp3"_sound,
    "audio/xylophoneblast3.mp3"_sound,
};

}  // namespace

music::music(zelvane& owner, SongId song, std::function<void(const LineUp&)> played, Action closed)
    : world(owner),
      display(owner.platform.display),
      Instrumenttext(display, "instrumenttext"_art, {-10, 0}),
      Resetmusic(display, "resetmusic"_art, {592, 360}),
      Playmusic(display, "playmusic"_art, {208, 360}),
      played_(std::move(played)),
      closed_(std::move(closed)),
      slide_(display.frame.subscribe([this] { rise(); })),
      resetPress_(Resetmusic.pressed.subscribe([this](Point) { resetmusicset(); })),
      playPress_(Playmusic.pressed.subscribe([this](Point) { playmusicset(); })) {
  y = playArea.bottom;
  buildTheatre(song);
  world.rebuildPanel();  // every icon that is about to be armed must be there to tap
  world.screens.add(*this);
  world.playEffect("recordout"_sound);
}

// Also when a scene switch cuts it short, the panel is left as it was found.
music::~music() {
  lightPanel();
  world.Inventorybg.x = InstrumentPanel::hiddenX;
}

void music::buildTheatre(SongId song) {
  const int titleFrame = static_cast<int>(songInfo(song).id);
  make<Clip>(display, "songcloth"_art).gotoAndStop(titleFrame);
  make<Clip>(display, "musicinterface"_art);
  make<Clip>(display, "marqueelights"_art);
  make<Clip>(display, "songtext"_art).gotoAndStop(titleFrame);
  make<Clip>(display, "bandleader"_art);
  Instrumenttext.gotoAndStop(1);
  add(Instrumenttext);
}

void music::rise() {
  y -= slideStep;
  world.Inventorybg.stepIn();
  if (y > 0) return;
  // The slide ends before the icons are armed, so no pick is taken while the theatre still moves.
  slide_ = {};
  Instrumentselect();
}

void music::sink() {
  y += slideStep;
  world.Inventorybg.stepOut();
  if (y < playArea.bottom) return;
  // Moved out first, as the callback may destroy this screen and its members.
  const Action closed = std::move(closed_);
  closed();
}

void music::Instrumentselect() {
  world.musicscreenready = true;
  // This also runs after a reset, when icons may still be armed; clearing first keeps one tap from
  // being handled twice.
  armedIcons_.clear();
  for (const InstrumentId owned : world.hasinstrument) {
    Clip& icon = world.Inventorybg.icon(owned);
    armedIcons_.push_back(icon.pressed.subscribe([this, owned](Point) { addinstrument(owned); }));
    armedIcons_.push_back(icon.rolledOver.subscribe([this, owned](Point) { manageMouseOver(owned); }));
  }
}

void music::manageMouseOver(InstrumentId instrument) {
  // Frame 1 is the text before a choice, so instrument 1 has frame 2.
  Instrumenttext.gotoAndStop(static_cast<int>(instrument) + 1);
}

void music::addinstrument(InstrumentId instrument) {
  if (std::ranges::count(instruments, instrument) > 0) return;
  // A finger that already lay on the icon as the panel came in has not rolled over it.
  manageMouseOver(instrument);

  // The count before the push is the slot: the first pick reads `slots[0]`.
  auto stand = std::make_unique<Clip>(display, "slotlight"_art, slots[instruments.size()]);
  stand->make<Clip>(display, instrumentInfo(instrument).icon);
  add(*Selected.emplace_back(std::move(stand)));
  instruments.push_back(instrument);
  world.Inventorybg.icon(instrument).alpha = pickedAlpha;
  world.playEffect(pickUpFiles[static_cast<int>(instrument) - 1]);

  world.top.add(Resetmusic);
  if (instruments.size() < bandSize) return;
  // All three slots are taken, and a fourth pick would read past the end of `slots`.
  armedIcons_.clear();
  world.top.add(Playmusic);
}

void music::resetmusicset() {
  world.playEffect("buttonclick"_sound);
  takeButtonsAway();
  // Must come before `instruments` is cleared, as it walks that list to find the faded icons.
  lightPanel();
  Selected.clear();
  instruments.clear();
  Instrumentselect();
}

void music::playmusicset() {
  world.playEffect("buttonclick"_sound);
  takeButtonsAway();
  world.playEffect("recordout"_sound);
  slide_ = display.frame.subscribe([this] { sink(); });
  // The picks stay in `instruments`, so their icons remain faded until the destructor lights them.
  played_(instruments);
}

void music::takeButtonsAway() {
  Resetmusic.removeFromParent();
  Playmusic.removeFromParent();
}

void music::lightPanel() {
  for (const InstrumentId picked : instruments) world.Inventorybg.icon(picked).alpha = 1;
}

}  // namespace zv

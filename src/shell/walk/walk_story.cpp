// The steps of the story that many walk scenes take in the same way.

#include "shell/chalices.h"
#include "shell/instruments.h"
#include "shell/songs.h"
#include "shell/walk/walk_scene.h"

namespace zv {

void WalkScene::layReward(ItemId item, Point place, std::string name, std::optional<Pointing> arrow) {
  items.lay(item, place, std::move(name));
  // The arrow is remembered with its item, so that pickUp can remove it when that item is taken.
  if (arrow) rewardArrows_.emplace_back(item, &addArrow(*arrow));
}

Clip& WalkScene::offerInstrument(InstrumentId instrument, Prize prize) {
  const InstrumentInfo& found = instrumentInfo(instrument);
  // The action runs on touch, after this method has returned, so `found` must refer to an entry
  // that outlives the call.
  return offerPrize(found.icon, std::move(prize), [this, &found] {
    announce(std::string(found.announcement));
    world.Instrument(found.id);
    world.Inventorybg.startslide();
  });
}

Clip& WalkScene::offerChalice(Land land, Prize prize) {
  return offerPrize(chaliceInfo(land).art, std::move(prize), [this, land] {
    announce(std::string(chaliceInfo(land).announcement));
    world.addChalice(land);
    play("chalicepickup"_sound);
  });
}

Clip& WalkScene::offerPrize(ArtName art, Prize prize, Action take) {
  Clip& lying = show(art, prize.place);
  Clip* arrow = prize.arrow ? &addArrow(*prize.arrow) : nullptr;
  // The picture and arrow go first and the prize's own `then` runs last, so it finds the prize
  // already taken.
  const auto onTouch = [&lying, arrow, take = std::move(take), then = std::move(prize.then)] {
    lying.removeFromParent();
    if (arrow) arrow->removeFromParent();
    take();
    if (then) then();
  };
  triggers_.push_back({{.when = std::move(prize.when),
                        .onTouch = onTouch,
                        .undoesStep = prize.undoesStep,
                        .keepsStepAcross = prize.keepsStepAcross},
                       &lying});
  return lying;
}

void WalkScene::offerSong(SongId song, std::optional<BalloonId> battleBalloon) {
  // From here on walking() is false, while updateSongHook carries the offer forward frame by
  // frame.
  offer_ = {song, battleBalloon};
  world.songscreen = true;
}

void WalkScene::updateSongHook() {
  if (!offer_) return;
  // Waits for the balloon to close. Clearing the flag makes the song go out once, not in each
  // later frame.
  if (world.songscreen && !balloons.open()) {
    world.songscreen = false;
    world.songscreenup = true;
    Input.inputstop();
    world.songselect.emit(offer_->song);
  }
  // The next tap is for the result card, and reaches it through the controller.
  if (world.receptronup && std::exchange(world.songscreenup, false)) Input.inputstart();

  // The exchange empties the battle balloon, so it is said once. Having just opened, it holds up
  // the leaving below until it is closed.
  if (!offer_->musicschool) return;
  if (const auto words = std::exchange(offer_->battleBalloon, std::nullopt)) balloons.say(*words);
  if (!balloons.open() && !world.receptronup) leaveTo(songInfo(offer_->song).stage, dood.position());
}

void WalkScene::getgoing() {
  // Just notes the tap; updateSongHook does the leaving. Without an offer it does nothing.
  if (offer_) offer_->musicschool = true;
}

}  // namespace zv

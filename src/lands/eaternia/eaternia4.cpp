#include "lands/eaternia/eaternia4.h"

#include "shell/songs.h"

namespace zv {
namespace {

constexpr double smallPace = 0.5;
constexpr int shrinkFrames = 24;
constexpr int halfShrunk = 12;
constexpr int riseFrames = 48;
constexpr double figureRise = 8;
constexpr double shadowRise = 12;
constexpr Point chaliceFlight{-1, 5};  // a frame, from his hand down into the pit
constexpr double pitMouthX = 480;      // it is gone from sight once it has passed this
constexpr int meltedFrame = 2;         // of the pit's edge: the butter that plugs it has gone

}  // namespace

eaternia4::eaternia4(zelvane& owner, Point entryPoint)
    : WalkScene(owner, entryPoint),
      entryKind(owner.fromtbp ? Entry::Rise : Entry::Shrink),
      scaletime(entryKind == Entry::Rise ? riseFrames : shrinkFrames) {
  pace = smallPace;
  carriedItemShows = false;
  Input.allowsDrop = false;
}

void eaternia4::sceneset() {
  buildHall();
  // He is on the display only once he has come in, and nobody steers until then.
  hidePlayer();
  Input.inputstop();
  frozen = true;
  if (entryKind == Entry::Shrink) {
    add(Bg1);
    Bigguy.gotoAndStop(1);
    add(Bigguy);
  } else {
    // Up out of the pit's mouth, behind the singer and the signs.
    addBelow(Microshadow, Singer);
    addAbove(Microguy, Microshadow);
  }
}

void eaternia4::buildHall() {
  show("eaternia4bg3"_art);
  dood.moveTo(start);
  dood.scaleX = dood.scaleY = smallPace;
  addWalls("eaternia4obj"_art);
  addPlayer(Facing::Right);
  addPitEdge();
  addSinger();
  Microchalice.visible = false;
  add(Microchalice);
  if (!world.fixedoven) add(Qmark);
  if (!world.eaterniansongwin) show("nmark"_art, {520, 80});
  if (world.fixedoven) addArrow({{488, 360}, 90});
  addForeground("eaternia4up"_art);

  // No step may leave in the frame in which somebody has begun to speak, or his words would go unread.
  addExit({.zone = topEdge(400, 560), .to = SceneId::Eaternia5, .entry = {480, 560}, .when = [this] {
             return !balloons.open();
           }});
}

void eaternia4::addSinger() {
  const auto won = [this] { return world.eaterniansongwin; };
  const auto offerBattle = [this] { offerSong(SongId::Eaternia, 375_balloon); };
  addCharacter(Singer, {
                           {.balloon = 363_balloon, .when = won},
                           {.balloon = 223_balloon,
                            .when = [this, won] { return !won() && world.eatsong; },
                            .then = offerBattle},
                           {.balloon = 222_balloon,
                            .when = [this, won] { return !won() && !world.eatsong; },
                            .then =
                                [this, offerBattle] {
                                  world.eatsong = true;
                                  world.addQuest(QuestId::EaterniaSong);
                                  offerBattle();
                                }},
                       });
}

void eaternia4::addPitEdge() {
  const auto ovenFixed = [this] { return world.fixedoven; };
  Clip& edge = show("eaternia4spc"_art);
  edge.gotoAndStop(world.fixedoven ? meltedFrame : 1);
  addCharacter(edge, {
                         {.balloon = 221_balloon,
                          .when = [ovenFixed] { return !ovenFixed(); },
                          .then =
                              [this] {
                                world.addQuest(QuestId::FixOven);
                                Qmark.visible = false;
                              }},
                         {.balloon = 244_balloon,
                          .when = ovenFixed,
                          .then = [this] { world.completeQuest(QuestId::FixOven); },
                          .afterClose = [this] { leaveTo(SceneId::Tbp, dood.position()); }},
                     });
}

void eaternia4::beforeWalk() {
  if (!scaling) return;
  entryKind == Entry::Shrink ? shrink() : rise();
}

void eaternia4::shrink() {
  --scaletime;
  if (scaletime == halfShrunk) {
    Bg1.removeFromParent();
    Bigguy.removeFromParent();
    add(Bg2);
    Guy2.gotoAndStop(1);
    add(Guy2);
  }
  if (scaletime > 0) return;
  Bg2.removeFromParent();
  Guy2.removeFromParent();
  beginWalking();
}

void eaternia4::rise() {
  --scaletime;
  Microguy.y -= figureRise;
  Microshadow.y -= shadowRise;
  if (Microguy.y > start.y) return;
  Microguy.removeFromParent();
  Microshadow.removeFromParent();
  beginWalking();
}

void eaternia4::beginWalking() {
  scaling = false;
  frozen = false;
  showPlayer();
  Input.inputstart();
}

void eaternia4::beforeStep() {
  if (world.tossedchalice) throwChalice();
}

// Every frame of the walk, so that it waits while a balloon is open; a visit cut short sees it again.
void eaternia4::throwChalice() {
  if (!std::exchange(throwsound, true)) {
    Microchalice.visible = true;
    play("outofair"_sound);
    play("outofair"_sound);
  }
  Microchalice.moveBy(chaliceFlight);
  if (Microchalice.x >= pitMouthX) return;
  Microchalice.visible = false;
  world.tossedchalice = false;
  balloons.say(511_balloon);
}

}  // namespace zv

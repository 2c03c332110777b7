#include "lands/partopia/clubext.h"

#include <algorithm>

#include "lands/partopia/dumpster_game.h"
#include "shell/purse.h"

namespace zv {
namespace {

constexpr BalloonId bouncerAsks = 125_balloon;
constexpr BalloonId bouncerWaves = 366_balloon;
constexpr BalloonId bouncerTakes = 364_balloon;
constexpr BalloonId bouncerRefuses = 365_balloon;
constexpr BalloonId personAsks = 126_balloon;
constexpr BalloonId personTakes = 127_balloon;
constexpr BalloonId personReminds = 306_balloon;
constexpr BalloonId kickOutFirst = 138_balloon;
constexpr BalloonId kickOutSecond = 139_balloon;

constexpr Pointing dumpsterArrow{{112, 48}, 90};  // down, into the bin
constexpr Pointing flashlightArrow{{160, 232}, 180};

constexpr Point kickStepBy{-16, -16};
constexpr double kickedOffX = -48;  // the outfit's x beyond which it is gone, on the 38th kick frame

// The one picture of a whole family's outfit, by the style won; anything else wears the first.
ArtName wholeOutfit(const std::string& style) {
  if (style == "sc") return "uppsc"_art;
  if (style == "p") return "uppp"_art;
  if (style == "l") return "uppbl"_art;
  return "uppb"_art;
}

// One garment of a mixed outfit, by its colour code: black, red, blue, pink, and white for a shirt only.
ArtName garment(DumpsterGame::Kind kind, const std::string& colour) {
  using enum DumpsterGame::Kind;
  constexpr ArtName shirts[] = {"uppsb"_art, "uppsr"_art, "uppsbl"_art, "uppsp"_art, "uppsw"_art};
  constexpr ArtName pants[] = {"upppb"_art, "upppr"_art, "upppbl"_art, "upppp"_art};
  constexpr ArtName leftShoes[] = {"upplsb"_art, "upplsr"_art, "upplsbl"_art, "upplsp"_art};
  constexpr ArtName rightShoes[] = {"upprsb"_art, "upprsr"_art, "upprsbl"_art, "upprsp"_art};
  const std::string codes[] = {"b", "r", "bl", "p", "w"};
  const auto found = std::ranges::find(codes, colour);
  std::size_t index = static_cast<std::size_t>(found - std::begin(codes));
  if (kind == Shirt) return shirts[index < std::size(shirts) ? index : 0];
  if (index >= std::size(pants)) index = 0;
  return kind == Pants ? pants[index] : kind == LeftShoe ? leftShoes[index] : rightShoes[index];
}

}  // namespace

void clubext::sceneset() {
  show("clubextbg"_art);
  addWalls("clubextobj"_art);
  show("clubextbeat"_art);
  addDumpster();
  addPlayer(Facing::Right);
  if (!world.gotkicked && !world.wondump) addUnpopular();
  addBouncer();
  layFlashlight();
  if (dumpsterOpen()) addArrow(dumpsterArrow);
  addForeground("clubextUP"_art);  // a whole screen's sheet, so it lies at the corner
  show("clubextsign"_art, {320, 32});
  if (world.wondump && !world.gotkicked) dressForKickOut();
  setDig({.spot = {48, 328}, .landing = {64, 336}, .push = Direction::Right});
  addExits();
}

// It is in the way, and while it is open the figure's touch dives in, but not under a balloon, whose words
// would go unread.
void clubext::addDumpster() {
  addBlocker(Dumpster, {.onContact = [this](Contact contact) {
               if (!contact.byItem && dumpsterOpen() && !balloons.open()) dumpgame = true;
             }});
}

void clubext::addUnpopular() {
  const auto hideQmark = [this] { Qmark1.visible = false; };
  Unpopperson.scaleX = -1;
  addCharacter(
      Unpopperson,
      {
          {.balloon = personAsks,
           .when = [this] { return !world.talkedunpop && world.inventory != ItemId::FashionMagazine; },
           .then =
               [this, hideQmark] {
                 world.addQuest(QuestId::BringMagazine);
                 hideQmark();
               }},
          {.balloon = personReminds, .when = [this] { return dumpsterOpen(); }, .then = hideQmark},
          {.balloon = personTakes, .takes = ItemId::FashionMagazine, .then = [this] { giveMagazine(); }},
      });
  add(Qmark1);
}

// Whether the figure or the magazine he holds out reaches the person first, he is shown the way and told what
// to find.
void clubext::giveMagazine() {
  world.talkedunpop = true;
  world.completeQuest(QuestId::BringMagazine);
  Qmark1.visible = false;
  addArrow(dumpsterArrow);
  world.addQuest(QuestId::FindOutfit);
}

void clubext::addBouncer() {
  addCharacter(Buck, {
                         {.balloon = bouncerWaves,
                          .when = [this] { return world.haspass && !speech1; },
                          .then = [this] { speech1 = true; }},
                         {.balloon = bouncerAsks,
                          .when = [this] { return !world.haspass && world.inventory != ItemId::Pass; },
                          .then =
                              [this] {
                                speech1 = true;
                                world.addQuest(QuestId::BringPass);
                                Qmark2.visible = false;
                              }},
                         {.balloon = bouncerTakes, .takes = ItemId::Pass, .then = [this] { givePass(); }},
                     });
  if (!world.haspass) add(Qmark2);
}

// The pass is paid for however it reaches the bouncer: by the figure, held out ahead of him, or in the
// doorway.
void clubext::givePass() {
  world.haspass = true;
  world.completeQuest(QuestId::BringPass);
  Qmark2.visible = false;
  world.dacos = purseAfter(world.dacos, passReward);
  // The balance itself goes with the next save; only its record is written now.
  if (world.dacos > world.SAVEGAME.get<int>("maxdacos").value_or(0)) world.keep("maxdacos", world.dacos);
}

void clubext::addExits() {
  const Condition calm = [this] { return !balloons.open(); };
  addExit({.zone = leftEdge(272, 432), .to = SceneId::Oracle, .entry = {880, 544}, .when = calm});
  addExit({.zone = clubDoor,
           .to = SceneId::Part1,
           .entry = {480, 560},
           .gate = Gate{.open = [this] { return world.haspass; }, .refusal = bouncerRefuses},
           .when = calm});
}

void clubext::layFlashlight() {
  if (!world.wondump || world.gotkicked || world.hasflashlight) return;
  layReward(ItemId::Flashlight, flashlightPlace, "Flashlight!");
  world.hasflashlight = true;
  world.completeQuest(QuestId::FindOutfit);
}

// The person, dressed as the dumpster game dressed him, waits beside the bouncer for the kick.
void clubext::dressForKickOut() {
  using enum DumpsterGame::Kind;
  kicked = frozen = true;
  if (world.dumpgameclothes == "c") {
    wearPiece(garment(Shirt, world.shirt));
    wearPiece(garment(Pants, world.pants));
    wearPiece(garment(LeftShoe, world.lshoe));
    wearPiece(garment(RightShoe, world.rshoe));
  } else {
    wearPiece(wholeOutfit(world.dumpgameclothes));
  }
  Kickshad.visible = false;
  addBelow(Kickshad, *uppkick.front());
}

Clip& clubext::wearPiece(ArtName art) {
  Clip& piece = *uppkick.emplace_back(std::make_unique<Clip>(display, art, outfitPlace));
  add(piece);
  return piece;
}

// A step into the closed door with the pass in hand gives it over there; the figure stays in the doorway
// and walks in once the balloon is closed.
void clubext::afterStep() {
  if (dumpgame && !balloons.open()) {
    world.fashionquest = random.below(DumpsterGame::requestCount);
    return leaveTo(SceneId::Dumpgame, {0, 0});
  }
  dumpgame = false;
  if (clubDoor.strictlyContains(dood.position()) && !world.haspass && world.inventory == ItemId::Pass &&
      !balloons.open()) {
    balloons.say(bouncerTakes);
    world.handOver();
    givePass();
  }
}

void clubext::pickedUp(ItemId item, const std::string& name) {
  if (item == ItemId::Flashlight && droparrow) {
    droparrow->removeFromParent();
    droparrow = nullptr;
  }
  WalkScene::pickedUp(item, name);
}

void clubext::beforeWalk() {
  if (!kicked || balloons.open()) return;
  if (!std::exchange(speech4, true)) {
    balloons.say(kickOutFirst);
  } else if (!std::exchange(speech5, true)) {
    balloons.say(kickOutSecond);
  } else {
    kickStep();
  }
}

void clubext::kickStep() {
  if (!std::exchange(addshad, true)) {
    Kickshad.visible = true;
    play("clubkick"_sound);
  }
  for (auto& piece : uppkick) piece->moveBy(kickStepBy);
  Kickshad.x += kickStepBy.x;
  if (uppkick.front()->x < kickedOffX) endKickOut();
}

// One-style outfits are saved as kicked out at once; a mixed one waits for the next scene's checkpoint.
void clubext::endKickOut() {
  for (auto& piece : uppkick) piece->removeFromParent();
  uppkick.clear();
  Kickshad.removeFromParent();
  kicked = frozen = false;
  world.gotkicked = true;
  if (items.liesHere(ItemId::Flashlight)) droparrow = &addArrow(flashlightArrow);
  unlockMinigame(MinigameId::Dumpster, 200);
  if (world.dumpgameclothes == "c") return;
  world.setReturnPoint(dood.position());
  world.autosave.emit();
}

}  // namespace zv

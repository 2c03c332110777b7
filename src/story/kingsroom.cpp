#include "story/kingsroom.h"

#include "shell/custommusic.h"

namespace zv {
namespace {

constexpr std::size_t allChalices = 8;
constexpr int fadeFrames = 100;

// One from each land, come for the concert.
struct Guest {
  ArtName art;
  Point place;
  BalloonId remark;
};

constexpr Point happidsPlace{296, 200};
constexpr Guest guests[] = {
    {"happid"_art, happidsPlace, 399_balloon},  {"feard"_art, {624, 168}, 400_balloon},
    {"_5"_art, {624, 488}, 401_balloon},        {"_w"_art, {256, 488}, 402_balloon},
    {"techlord"_art, {624, 396}, 403_balloon},  {"relaxian"_art, {616, 272}, 404_balloon},
    {"eaternian"_art, {264, 256}, 405_balloon}, {"partopian"_art, {272, 366}, 406_balloon},
};

}  // namespace

void kingsroom::sceneset() {
  show("kingschamberbg"_art);
  addWalls("kingschamberobj"_art);
  show("torchflame"_art, {408, 176});
  show("torchflame"_art, {552, 176}).gotoAndPlay(7);
  show("royalcat"_art, {872, 520});
  if (hasAllChalices()) show("kingschalices"_art);
  addKing();
  addPlayer(Facing::Right);
  if (hasAllChalices()) {
    addGuests();
  } else {
    add(Qmark);
  }

  setDig({.spot = {448, 552}, .landing = {472, 568}, .push = Direction::Up});
  addExit({.zone = bottomEdge(320, 640), .to = SceneId::CastleInside, .entry = {480, 80}});

  constexpr InfoId theKingSings = 8_info;
  frozen = world.wonking;
  if (world.wonking) balloons.inform(theKingSings, [this] { fadeend(); });
}

bool kingsroom::hasAllChalices() const { return world.Chalicename.size() >= allChalices; }

void kingsroom::addKing() {
  const auto concertIsOn = [this] { return world.kingsquest && hasAllChalices(); };
  const auto wantsCensus = [=, this] {
    return concertIsOn() && !world.gavecensus && world.inventory != ItemId::Census;
  };
  const auto askForCensus = [this] {
    acceptChalices();
    world.addQuest(QuestId::BringCensus);
  };
  const auto takeCensus = [this] {
    world.gavecensus = true;
    acceptChalices();
    world.completeQuest(QuestId::BringCensus);
    world.addQuest(QuestId::KingsSong);
    offerKingsSong();
  };

  std::vector<Talk> talks{
      {.balloon = 413_balloon, .when = wantsCensus, .then = askForCensus},
      // Once he has the census he offers his song again even with no battle lost: a battle whose music could
      // not be loaded sends the player back with no try counted, and the king must not fall silent then.
      {.balloon = 408_balloon,
       .when = [=, this] { return concertIsOn() && (world.gavecensus || world.kingtries > 0); },
       .then = [this] { offerKingsSong(); }},
      {.balloon = 409_balloon,
       .when = [=, this] { return concertIsOn() && world.kingtries == 0; },
       .takes = ItemId::Census,
       .then = takeCensus},
      {.balloon = 74_balloon, .when = [this] { return world.kingsquest && !hasAllChalices(); }},
      {.balloon = 3_balloon,
       .when = [this] { return !world.kingsquest; },
       .then = [this] { world.kingsquest = true; },
       .afterClose = [this] { askForChalices(); }},
  };
  King.stop();
  addBlocker(King, {.talks = std::move(talks), .onContact = [this](Contact) { Qmark.visible = false; }});
  show(world.wonking ? "kingsings"_art : "kingsigh"_art, King.position());
}

void kingsroom::addGuests() {
  show("happidshadow"_art, happidsPlace + Point{0, 8});
  for (const Guest& guest : guests) {
    Clip& figure = show(guest.art, guest.place);
    // Out of step, or they would all blink together.
    figure.gotoAndPlay(1 + random.below(figure.totalFrames()));
    addCharacter(figure, {{.balloon = guest.remark}});
  }
}

void kingsroom::askForChalices() {
  if (hasAllChalices()) return;
  balloons.say(69_balloon);
  world.completeQuest(QuestId::SeeKing);
  world.addQuest(QuestId::EightChalices);
}

// A player may have gathered all eight before ever calling on the king, so the summons ends here too.
void kingsroom::acceptChalices() {
  world.completeQuest(QuestId::SeeKing);
  world.completeQuest(QuestId::EightChalices);
}

void kingsroom::offerKingsSong() { offerSong(SongId::King, 410_balloon); }

void kingsroom::fadeend() {
  Input.inputstop();
  darkness.alpha = 0;
  world.top.add(darkness);
  hold(display.frame.subscribe([this] { stepFade(); }));
}

// The song dies away evenly, while the light lingers and then goes all at once.
void kingsroom::stepFade() {
  if (++fadedFrames == fadeFrames) {
    darkness.removeFromParent();
    return leaveTo(SceneId::EndScreen, {});
  }
  const double done = static_cast<double>(fadedFrames) / fadeFrames;
  darkness.alpha = done * (fadedFrames + 1) / fadeFrames;
  if (world.Custommusic) world.Custommusic->setVolume(1 - done);
}

}  // namespace zv

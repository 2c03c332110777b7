#include "lands/home/houseint2.h"

#include "shell/chalices.h"

namespace zv {
namespace {

// The dresser's three steps, filled from the front.
constexpr Point chalicePlaces[] = {{552, 152}, {624, 152}, {696, 152}, {528, 120},
                                   {592, 120}, {656, 120}, {720, 120}, {624, 88}};

// One row on the rug, and all the rest in a second.
Point gatheredPlace(int index) {
  constexpr int rowLength = 6;
  return {384.0 + 40 * (index % rowLength), index < rowLength ? 336.0 : 384.0};
}

}  // namespace

void houseint2::sceneset() {
  show("houseintbg"_art);
  addWalls("houseintobj"_art);
  show("houseintlife"_art);
  Dorg.stop();
  addBlocker(Dorg, {.onContact = [this](Contact contact) { offer(contact); }});
  addChalices(addWalls("houseintspc"_art, {80, 0}));

  // An item on the doormat is only shown beside him: it keeps its own place for the next visit.
  const std::vector<DroppedItem> asLeft = world.inventoryremember;
  addPlayer();
  world.inventoryremember = asLeft;

  show("qmark"_art, {480, 184});
  addExit({.zone = below(512), .to = SceneId::Home, .entry = {120, 240}});
  hold(touched.subscribe([this](Point press) { fetch(press); }));
}

// A later one stands further back, and so behind the earlier ones.
void houseint2::addChalices(const Node& shelf) {
  const std::size_t count = std::min(world.Chalicename.size(), std::size(chalicePlaces));
  for (std::size_t index = 0; index < count; ++index) {
    if (const ChaliceInfo* chalice = findChalice(world.Chalicename[index]))
      addAbove(show(chalice->art, chalicePlaces[index]), shelf);
  }
}

// Unlike other questions it keeps its close button, which declines.
void houseint2::offer(Contact contact) {
  if (contact.byItem || balloons.open() || !world.musictest) return;
  balloons.say(414_balloon).make<Clip>(display, "dorganswers"_art);
}

void houseint2::fetch(Point press) {
  const bool yes = yesArea.strictlyContains(press);
  if (!balloons.Speech || !(yes || noArea.strictlyContains(press))) return;
  balloons.closeSpeech();
  Input.Move = false;  // the answer is not the start of a walk
  if (yes) return gather();
  play("buttonclick"_sound);
}

void houseint2::gather() {
  const std::vector<DroppedItem>& dropped = world.inventoryremember;
  for (int index = 0; index < std::ssize(dropped); ++index)
    items.bring(dropped.rbegin()[index].itemnumber, gatheredPlace(index));
  play("ordereat"_sound, 2);
}

}  // namespace zv

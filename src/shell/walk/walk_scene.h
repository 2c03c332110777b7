#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "shell/figure.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "shell/walk/floor_items.h"
#include "shell/walk/rules.h"

namespace zv {

class DorgFetch;

// The template of every scene that the player walks through. It does the walking, carrying, picking up,
// talking, leaving, the dorg's fetch and the song hook; a scene states only what is its own.
//
// In `sceneset` a scene adds its things from the bottom of the display to the top. Blockers and exits are
// tested in the order in which they were added.
class WalkScene : public Scene {
 public:
  WalkScene(zelvane& owner, Point entryPoint);
  ~WalkScene() override;

  Figure dood{display, entry};
  FloorItems items{world};

  // The lie of the land, for whoever searches it for a way.
  struct PlacedBlocker : Blocker {
    const Node* body;
    std::vector<bool> said;  // for each talk
  };
  struct PlacedTrigger : Trigger {
    const Node* body;
  };
  const std::deque<PlacedBlocker>& blockers() const { return blockers_; }
  const std::deque<PlacedTrigger>& triggers() const { return triggers_; }
  const std::deque<Exit>& exits() const { return exits_; }
  const std::optional<Dig>& dig() const { return dig_; }

  // Whether the walk step runs: no balloon, menu, fetch, song or freeze of the scene's own holds it up.
  bool walking() const;
  AxisOrder axisOrder() const { return axes; }
  Node* heldInHands() const { return held_; }

  // Shows the carried item at the figure, as `addPlayer` does.
  void showCarriedItem();
  // The carried item as this scene has it: null where nothing is carried or it is out of sight.
  Clip* carriedHere() const { return carriedItemShows ? world.carriedClip() : nullptr; }

  void getgoing() override;
  std::vector<SceneId> leadsTo() const override;

 protected:
  // Building.
  Clip& addWalls(ArtName name, Point place = {});
  void addBlocker(Node& body, Blocker rules = {});
  void addCharacter(Node& body, std::vector<Talk> talks) { addBlocker(body, {.talks = std::move(talks)}); }
  void addTrigger(Node& body, Trigger rules);
  // The dropped items, the figure and the carried item. From here on the player steers.
  enum class Facing { Right, Inwards };
  void addPlayer(Facing facing = Facing::Inwards);
  // What the figure and the items show through as faint outlines. A scene may have more than one, each drawn
  // where it is added; the outlines lie over all of them.
  Clip& addForeground(ArtName name, Point place = {});
  void addExit(Exit exit) { exits_.push_back(std::move(exit)); }
  void setDig(const Dig& dig) { dig_ = dig; }
  Clip& addArrow(Pointing pointing);
  // Closed until the music test is passed.
  Gate prologueGate() const;

  // The story's recurring steps.
  void layReward(ItemId item, Point place, std::string name, std::optional<Pointing> arrow = {});
  Clip& offerInstrument(InstrumentId instrument, Prize prize);
  Clip& offerChalice(Land land, Prize prize);
  // Once the balloon is closed: the line-up screen, the result card, the battle balloon if any, the stage.
  void offerSong(SongId song, std::optional<BalloonId> battleBalloon);

  // Hooks, in the order of a frame. A hook may leave the scene.
  virtual void beforeWalk() {}       // every frame
  virtual void beforeStep() {}       // while walking: the speeds are known, the figure has not moved
  virtual void afterFigureStep() {}  // while walking: he has moved, his item has not yet followed him
  virtual void afterStep() {}  // while walking: he and his item have moved, the exits are not yet tested
  virtual void afterWalk() {}  // every frame
  // By default the reminder balloon, or the item's name once that is turned off.
  virtual void pickedUp(ItemId item, const std::string& name);

  input Input{*this, dood};
  AxisOrder axes = AxisOrder::AcrossFirst;
  bool frozen = false;  // a cut-scene: no walk step at all
  bool rooted = false;  // the walk step runs, but the figure does not move or turn by himself
  bool allowsPickUp = true;
  // Where he is small: a part of the usual walking speed, and his item carried out of sight, which can then
  // neither follow him, be in his way nor be dropped. Both are set before `addPlayer`.
  double pace = 1;
  bool carriedItemShows = true;

  // Takes the figure and his item off the scene, where he can neither walk, drop nor open the menu.
  void hidePlayer();
  void showPlayer();
  // Puts the figure and his item back where this frame's step began.
  void undoStep();
  // Moves the figure and his item, whatever is in the way.
  void placePlayer(Point place);
  // The same, unless that would wedge him in a blocker.
  void knockPlayerTo(Point place);
  Point stepStart() const { return stepStart_; }
  // The contact whose talk or `onContact` is running.
  const Contact& contact() const { return contact_; }

  // Something that he holds besides the carried item, such as a dish, or null to let go. It goes with him by
  // each of his steps and when he is put back or pushed as a whole; it keeps what anything else does to it.
  void holdInHands(Node* thing);

 private:
  void updateScene() final;
  void updateSongHook();
  // Where the dorg has no place to dig, the order waits for the next scene.
  bool fetching() const { return world.dorgfetchtime && dig_; }
  void updateFetch();
  void stepClear();
  void walkStep();
  bool runsIntoBlocker(const Node& mover, Contact contact);
  bool inBlocker(const Node& mover) const;
  void talkTo(PlacedBlocker& character);
  void touchTriggers();
  void touchDroppedItems();
  void pickUp(ItemId item);
  bool itemIsStuck() const;
  void carryItem(bool wasStuck);
  void updateSilhouettes();
  void moveHeldWithHim();
  void takeExit();
  void refuse(const Gate& gate);
  Clip& offerPrize(ArtName art, Prize prize, Action take);

  std::deque<PlacedBlocker> blockers_;
  std::deque<PlacedTrigger> triggers_;
  std::deque<Exit> exits_;
  std::vector<const Node*> foregrounds_;
  Silhouette Shadguy{display};
  Point stepStart_;
  Contact contact_;
  // A load finds everything back in its place, perhaps where he stood; the dorg's push heeds nothing.
  bool mayBeWedged_ = world.fromload;

  Node* held_ = nullptr;
  Point heldBy_;  // where he stood when it last went with him

  std::optional<Dig> dig_;
  std::unique_ptr<DorgFetch> fetch_;
  std::vector<std::pair<ItemId, Node*>> rewardArrows_;

  struct SongOffer {
    SongId song;
    std::optional<BalloonId> battleBalloon;
    bool musicschool = false;  // the result card has been tapped
  };
  std::optional<SongOffer> offer_;
};

}  // namespace zv

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/scene.h"

namespace zv {

// The thought chamber inside the deptank, as the story and its replay share it. The door slides shut, the
// tank and its Relaxian fade away, and worries pop up one after another at random spots on an empty field,
// each fretting with its own loop. The player takes hold of one with a finger and flings it: how far it went
// while held, and how briefly, gives it a speed that never wears off, until it is wholly past an edge and
// gone. A session lasts thirty seconds.
//
// There is no walking and no input controller: the scene takes the presses itself.
class ThoughtChamber : public Scene {
 public:
  static constexpr int thoughtCount = 9;
  static constexpr int sessionFrames = 720;  // thirty seconds
  static constexpr int quietEnd = 48;        // no thought comes up in the last two seconds of a session
  static constexpr double doorStart = 736;
  static constexpr Point relaxianPlace{224, 208};

  // One worry: hidden at (0, 0) until it first comes up, and hidden just beyond an edge once flung away.
  struct Thought {
    Thought(const Display& display, ArtName art, SoundName sound) : clip(display, art), loop(sound) {}
    Clip clip;
    SoundName loop;
    Point speed;  // points a play frame
    Channel sound;
  };
  const std::array<Thought, thoughtCount>& thoughts() const { return stuffstore; }
  // Worries that are on the field, held ones too.
  bool anyOnScreen() const { return std::ssize(stuffoffscreen) < thoughtCount; }
  // The play frames left in this session.
  int framesLeft() const { return gametime; }
  // The index of the thought under the finger, if one is held.
  std::optional<int> held() const { return donescan ? std::optional(clickedon) : std::nullopt; }
  bool playing() const { return phase == Phase::Playing; }
  bool over() const { return phase == Phase::Over; }

  // How a mode differs.
  struct Rules {
    int firstGap;        // play frames before the first thought of a session comes up
    int quickUntil;      // the gap shrinks by five while it is above this
    int slowUntil;       // and then by one while it is above this
    bool grabByOutline;  // a press takes a thought on its drawn pixels only, not anywhere in its box
    bool throwAtEdge;    // a finger that leaves the play area throws what it holds at once
  };

 protected:
  ThoughtChamber(zelvane& owner, Point entryPoint, const Rules& rules);
  ~ThoughtChamber() override;

  enum class Phase {
    Opening,  // the opening balloon, then the door and the fades
    Playing,  // the play frames of a session
    Over,     // the end is shown; the scene waits to be left
  };

  // The probe under all, then the dark field, the tank, its Relaxian, its door and the thoughts, the envelope
  // on top.
  void setChamber();
  void setMovingWater();
  void bob();
  // Once the opening balloon has been closed: the door starts to slide.
  void startOpening() { doorMoving_ = true; }

  // One play frame of the mode; it calls `advance` and then tests its own end.
  virtual void playFrame() = 0;
  // A thought has gone past an edge.
  virtual void flung(int) {}

  // The shared steps of a play frame: the clock, an entry when one is due, the motion.
  void advance();
  // A new session: its full time, the first gap, the counter from nought.
  void newSession(int firstGap);
  // Every thought out of sight and silent.
  void silenceAll();
  void stopSounds();

  Phase phase = Phase::Opening;
  int gametime = sessionFrames;
  int nextthing;
  int thingtimer = 0;
  std::vector<int> stuffoffscreen;

 private:
  void updateScene() override;
  void openingFrame();
  void bringThought();
  void moveThoughts();
  void onPress(Point point) override;
  void onMove(Point point) override;
  void onRelease(Point point) override;
  void throwHeld();
  std::int64_t now() const { return world.platform.now(); }

  const Rules rules_;
  Clip Guy2 = clip("guy2"_art);                  // the finger's probe, never seen
  Clip Chamberfield = clip("chamberfield"_art);  // the dark water that stays when the lights go
  Clip Chamberbg = clip("chamberbg"_art);
  // What moves on the water, laid on the still pictures of the tank as their children: a screen's picture
  // that changed in every frame would be decoded anew in every frame.
  std::array<Clip, 4> ripples_{clip("chamberripple"_art, {200, 420}), clip("chamberripple"_art, {740, 200}),
                               clip("chamberripple"_art, {480, 560}), clip("chamberripple"_art, {300, 140})};
  std::array<Clip, 5> motes_{clip("chambermote1"_art), clip("chambermote2"_art), clip("chambermote3"_art),
                             clip("chambermote4"_art), clip("chambermote5"_art)};
  std::array<Clip, 6> rings_{clip("chamberring"_art, {180, 470}), clip("chamberring"_art, {800, 160}),
                             clip("chamberring"_art, {760, 520}), clip("chamberring"_art, {300, 130}),
                             clip("chamberring"_art, {130, 300}), clip("chamberring"_art, {860, 380})};
  // What moves on the Relaxian, who bobs with all of it.
  std::array<Clip, 3> afloat_{clip("relaxiantoes"_art), clip("relaxianduck"_art), clip("relaxiansighs"_art)};
  std::array<Clip, 4> flames_{clip("chamberflame"_art, {110, 40}), clip("chamberflame"_art, {850, 40}),
                              clip("chamberflame"_art, {110, 612}), clip("chamberflame"_art, {850, 612})};
  Clip Relaxianbig = clip("relaxianbig"_art, relaxianPlace);
  Clip Chamberdoor = clip("chamberdoor"_art, {doorStart, 0});
  std::array<Thought, thoughtCount> stuffstore;
  double Volume = 1;  // of the zone music, which the closing door fades out
  bool doorMoving_ = false;
  bool playclose = false;

  // The grab.
  bool donescan = false;
  bool following = false;  // the held thought still goes where the finger goes
  int clickedon = 0;
  Point grabOffset;
  Point xoyo;                   // where the held thought lay at the press
  std::int64_t speedtimer = 0;  // the clock at the press
};

}  // namespace zv

/*
 * Shows the result card, which drops in from above, waits, and falls away when told. The
 * constructor builds the three rows, the audience's face and the verdict from the sheet. `comeIn`
 * stops itself at the resting place; `downgone` starts `leave`, which calls `gone_` once the card
 * is below the play area.
 */
#include "music/receptron.h"

#include "shell/instruments.h"

namespace zv {
namespace {

// The distance to `restY` must be a whole number of steps, because `comeIn` tests for equality:
// from -600 to 120 is 720, or 18 steps of 40.
constexpr Point outOfSight{196, -600};
constexpr double restY = 120;
constexpr double slideStep = 40;

// The first pick's row, and the way down to the next.
constexpr Point iconPlace{48, 120};
constexpr Rect nameBox{136, 144, 704, 200};
constexpr Point meterPlace{344, 128};
constexpr double rowHeight = 88;
constexpr Point facePlace{40, 400};

constexpr TextStyle myFormat{.size = 24, .align = Align::Left};
constexpr int meterFrames[bestScore + 1] = {1, 6, 12, 18, 24};

// The values serve as column numbers in `faces` and as offsets in the verdict frames, so
// `MoodCount` must stay last.
enum Mood { Sad, Middling, Happy, MoodCount };

// The Supreme Relaxian never gets excited, and an examiner gives nothing away.
constexpr ArtName faces[][MoodCount] = {
    {"hapkingsad"_art, "hapkingmid"_art, "hapkinghap"_art},
    {"asad"_art, "amid"_art, "ahappy"_art},
    {"djsad"_art, "djmid"_art, "djhappy"_art},
    {"chefsad"_art, "chefmid"_art, "chefhappy"_art},
    {"feardsad"_art, "feardmid"_art, "feardhappy"_art},
    {"sad1"_art, "mid1"_art, "happy1"_art},
    {"techsad"_art, "techmid"_art, "techhappy"_art},
    {"relaxsad"_art, "relaxmid"_art, "relaxmid"_art},
    {"kingsad"_art, "kingmid"_art, "kinghappy"_art},
    {"notemid"_art, "notemid"_art, "notemid"_art},
};

// Each mood has a third of the range, and a total on the line counts as the lower one.
Mood moodOf(int totalpoints) {
  // With a best score of 4, totals of 0 to 4 are sad, 5 to 8 middling and 9 to 12 happy.
  if (totalpoints <= bestScore) return Sad;
  return totalpoints <= 2 * bestScore ? Middling : Happy;
}

}  // namespace

receptron::receptron(zelvane& owner, const compose& sheet, Action gone)
    : world(owner),
      display(owner.platform.display),
      Receptronint(display, "receptronint"_art, outOfSight),
      gone_(std::move(gone)),
      comingIn_(display.frame.subscribe([this] { comeIn(); })) {
  for (std::size_t pick = 0; pick < bandSize; ++pick) showPick(sheet, pick);
  showAudience(sheet);
  add(Receptronint);
  world.screens.insert(*this, 0);  // the sinking line-up screen uncovers it
  world.playEffect("recepup"_sound);
}

void receptron::showPick(const compose& sheet, std::size_t pick) {
  const Point row{0, rowHeight * static_cast<double>(pick)};
  Receptronint.make<Clip>(display, instrumentInfo(sheet.instorder[pick]).icon, iconPlace + row);
  Receptronint.make<TextField>(nameBox.moved(row), myFormat, std::string(sheet.Name[pick]));
  Receptronint.make<Clip>(display, "vum"_art, meterPlace + row).gotoAndStop(meterFrames[sheet.Points[pick]]);
}

void receptron::showAudience(const compose& sheet) {
  const int audience = static_cast<int>(sheet.song) - 1;
  const Mood mood = moodOf(sheet.totalpoints());
  Receptronint.make<Clip>(display, faces[audience][mood], facePlace);
  // Each song has three frames in a row: song 3 with a happy audience gives 2 * 3 + 2 + 1 = 9.
  Receptronint.make<Clip>(display, "verdict"_art, facePlace).gotoAndStop(audience * MoodCount + mood + 1);
}

void receptron::downgone() {
  leaving_ = display.frame.subscribe([this] { leave(); });
  world.playEffect("recepdown"_sound);
}

void receptron::comeIn() {
  Receptronint.y += slideStep;
  if (Receptronint.y != restY) return;
  comingIn_ = {};
  world.tutorialreceptron = true;
}

void receptron::leave() {
  Receptronint.y += slideStep;
  if (Receptronint.y < playArea.bottom) return;
  // The owner's callback destroys this card, so the function must live outside it while it runs.
  const Action gone = std::move(gone_);
  gone();
}

}  // namespace zv

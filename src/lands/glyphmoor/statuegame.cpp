#include "lands/glyphmoor/statuegame.h"

#include <cmath>

namespace zv {
namespace {

constexpr Point chalicePlace{484, 320};
constexpr double fade = 0.05;
constexpr double growth = 0.1;
constexpr double rise = 1;
constexpr int colours = 0xffffff;  // any 24-bit colour but white

constexpr BalloonId howToPlay = 389_balloon;

Point truncated(Point point) { return {std::trunc(point.x), std::trunc(point.y)}; }

}  // namespace

Blueprint::Blueprint(Scene& scene)
    : scene_(scene), display_(scene.world.platform.display), random_(scene.world.platform.random) {}

void Blueprint::build() {
  POINT = &scene_.make<Clip>(display_, "pointdood"_art);
  // The stencils only decide the snap. The blueprint hides them wholly, and each is larger than the play
  // area, so they are never drawn: drawing them would cost 20 MB and a long decode apiece.
  for (int n = 0; n < pieceCount; ++n) {
    holes_[n] = &scene_.make<Clip>(display_, Blueprint::holeArt[n]);
    holes_[n]->alpha = 0;
  }
  Statuebg = &scene_.make<Clip>(display_, "statbg"_art);
  La = &scene_.make<Clip>(display_, "statflip"_art, flipAcrossPlace);
  Ra = &scene_.make<Clip>(display_, "statrot"_art, turnPlace);
  Ua = &scene_.make<Clip>(display_, "statflip"_art, flipUpPlace);
  Ua->rotation = 90;
  Ea = &scene_.make<Clip>(display_, "rotexit"_art, exitPlace);

  std::array<Clip*, pieceCount> made{};
  for (int n = pieceCount - 1; n >= 0; --n) {
    made[n] = &scene_.make<Clip>(display_, Blueprint::pieceArt[n]);
    strew(*made[n]);
  }
  for (int n = 0; n < pieceCount; ++n) {
    const int turn = static_cast<int>(std::lround(made[n]->rotation));
    statstore.push_back({made[n], n + 1, turn == 270 ? -90 : turn});
  }
  Mega = &scene_.make<Clip>(display_, "megachalice"_art, chalicePlace);
  Mega->visible = false;
}

// Anywhere on the play area in any of the eight ways it can lie, only not on a button.
void Blueprint::strew(Clip& piece) {
  do {
    piece.x = random_.uniform() * playArea.width();
    piece.y = random_.uniform() * playArea.height();
    piece.scaleX = random_.below(2) == 0 ? 1 : -1;
    piece.scaleY = random_.below(2) == 0 ? 1 : -1;
    const int turn = 90 * random_.below(4);
    piece.rotation = turn == 270 ? -90 : turn;
  } while (piece.boxMeets(*La) || piece.boxMeets(*Ra) || piece.boxMeets(*Ua) || piece.boxMeets(*Ea));
}

bool Blueprint::upright(const Clip& piece, int turn) {
  return (turn == 0 && piece.scaleX > 0 && piece.scaleY > 0) ||
         (turn == 180 && piece.scaleX < 0 && piece.scaleY < 0);
}

void Blueprint::press(Point point) {
  if (!running || solved()) return;
  POINT->moveTo(point);
  for (std::size_t index = statstore.size(); index-- > 0;) {
    Clip& piece = *statstore[index].clip;
    if (!piece.boxMeets(*POINT) || !touching(piece, *POINT)) continue;
    scene_.world.playEffect("blueprintgrab"_sound);
    grab_ = truncated(point - piece.position());
    scene_.add(piece);
    donescan = held_ = true;
    thisone = index;
    return;
  }
  const bool chosen = thisone != none;
  if (chosen && POINT->boxMeets(*Ua)) mirror(true);
  if (chosen && POINT->boxMeets(*La)) mirror(false);
  if (chosen && POINT->boxMeets(*Ra)) turn();
  if (POINT->boxMeets(*Ea) && onExit) {
    running = false;
    onExit();
  }
}

// A mirror on the screen is a mirror in one of the fragment's own axes, whichever lies that way now.
void Blueprint::mirror(bool onScreenUpDown) {
  scene_.world.playEffect("blueprintflip"_sound);
  Piece& piece = statstore[thisone];
  const bool level = piece.turn == 0 || piece.turn == 180;
  double& sign = level == onScreenUpDown ? piece.clip->scaleY : piece.clip->scaleX;
  sign = -sign;
}

void Blueprint::turn() {
  scene_.world.playEffect("blueprintflip"_sound);
  Piece& piece = statstore[thisone];
  piece.turn = piece.turn == 180 ? -90 : piece.turn + 90;
  piece.clip->rotation = piece.turn;
}

bool Blueprint::meetsButton(const Node& node) const {
  for (const Clip* button : {Ua, La, Ra, Ea}) {
    if (node.boxMeets(*button) && touching(node, *button)) return true;
  }
  return false;
}

void Blueprint::drag(Point point) {
  if (!held_ || !running) return;
  Clip& piece = *statstore[thisone].clip;
  const Point before = truncated(piece.position());
  piece.moveTo(point - grab_);
  const bool offTheSheet =
      piece.x > playArea.right || piece.x < 0 || piece.y > playArea.bottom || piece.y < 0;
  if (offTheSheet || meetsButton(piece)) piece.moveTo(before);
}

void Blueprint::release() {
  held_ = false;
  if (!running || !std::exchange(donescan, false)) return;
  const Piece& piece = statstore[thisone];
  const Clip& stencil = *holes_[piece.number - 1];
  if (!touching(*piece.clip, stencil) && upright(*piece.clip, piece.turn)) seat();
}

void Blueprint::seat() {
  Piece piece = statstore[thisone];
  piece.clip->moveTo(slots[piece.number - 1]);
  scene_.addAbove(*piece.clip, *Statuebg);
  statstore.erase(statstore.begin() + static_cast<std::ptrdiff_t>(thisone));
  thisone = none;
  scene_.world.playEffect("fit"_sound);
}

double Blueprint::flashChalice() {
  Mega->visible = true;
  Mega->tint = Colour::hex(static_cast<std::uint32_t>(random_.below(colours)));
  alphhold -= fade;
  Mega->alpha = std::max(0.0, alphhold);
  Mega->scaleX += growth;
  Mega->scaleY += growth;
  Mega->y -= rise;
  return Mega->scaleX;
}

void statuegame::sceneset() {
  puzzle.build();
  puzzle.onExit = [this] {
    play("buttonclick"_sound);
    phase = Phase::Left;
  };
  balloons.say(howToPlay, [this] {
    phase = Phase::Puzzle;
    puzzle.running = true;
  });
}

// The story leaves the same way whether the statue stands or not; only the win marks it.
void statuegame::updateScene() {
  switch (phase) {
    case Phase::Intro:
      return;
    case Phase::Left:
      return goBack();
    case Phase::Puzzle:
      if (!puzzle.solved()) return;
      phase = Phase::Won;
      play("statwin"_sound);
      [[fallthrough]];
    case Phase::Won:
      // Grown four times over, long after it has faded, the statue stands.
      if (puzzle.flashChalice() >= 4 - growth / 2) {
        world.wonstatue = true;
        goBack();
      }
  }
}

}  // namespace zv

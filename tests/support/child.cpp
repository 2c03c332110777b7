/*
 * Plays a simulated child against a live session and counts how many such children win a game.
 * Each frame adds a fresh look at the screen to a queue, and the child sees its oldest entry,
 * while touches and the verdict go by the session as it is now. A measured child keeps one session
 * through its tries and stops at the first win.
 */
#include "support/child.h"

#include <cmath>
#include <numbers>

#include "support/arrange.h"

namespace zv {
namespace {

// A hidden node hides its whole subtree. A parent is recorded before its children, which gives the
// bottom-to-top order.
void collect(const Node& node, std::vector<Glance>& glances) {
  if (!node.visible) return;
  if (const auto* clip = dynamic_cast<const Clip*>(&node))
    glances.push_back(
        {clip->symbol().name, clip->currentFrame(), clip->position(), clip->bounds(), clip->rotation});
  for (const Node* child : node.children()) collect(*child, glances);
}

}  // namespace

Child::Child(Session& session, std::uint64_t seed, std::function<Verdict(const Session&)> verdict,
             int framesAllowed, double aim)
    : session(session), aim(aim), verdict_(std::move(verdict)), framesLeft_(framesAllowed), dice_(seed) {
  // Before the first glance, the screen looks to the child as it does now.
  sights_.assign(lagFrames + 1, look());
}

Child::Sight Child::look() const {
  Sight sight;
  collect(session.platform().display.stage, sight.clips);
  sight.texts = session.texts();
  sight.balloon = session.balloon();
  return sight;
}

std::vector<Glance> Child::seen(ArtName symbol) const {
  std::vector<Glance> found;
  for (const Glance& glance : sights_.front().clips) {
    if (glance.symbol == symbol.text) found.push_back(glance);
  }
  return found;
}

std::optional<Glance> Child::seenOne(ArtName symbol, std::size_t which) const {
  const std::vector<Glance> found = seen(symbol);
  return which < found.size() ? std::optional(found[which]) : std::nullopt;
}

void Child::frames(int count) {
  for (; count > 0 && playing(); --count) {
    session.frames();
    --framesLeft_;
    // One look out and one in keeps seven in the queue, so the front stays six frames old.
    sights_.pop_front();
    sights_.push_back(look());
  }
}

// False even if the condition came true on the frame that ended the try.
bool Child::waitToSee(const std::function<bool(const Child&)>& condition) {
  while (playing() && !condition(*this)) frames();
  return playing();
}

void Child::press(Point aimedAt) {
  const double angle = dice_.uniform() * 2 * std::numbers::pi;
  // With an aim of 16, a draw of 0.25 lands 8 points off; without the root, touches would crowd
  // the middle.
  const double distance = aim * std::sqrt(dice_.uniform());  // evenly over the disc
  slip_ = Point{std::cos(angle), std::sin(angle)} * distance;
  session.press(aimedAt + slip_);
}

void Child::move(Point aimedAt) { session.move(aimedAt + slip_); }

void Child::release() { session.release(); }

void Child::tap(Point aimedAt) {
  press(aimedAt);
  frames();
  release();
}

void Child::closeBalloonSeen() {
  // The balloon must also still be open now, or a late tap would land on the scene behind it.
  if (balloonSeen() != 0 && session.balloon() != 0) tap(Balloon::closeArea.centre());
}

namespace {

void enterFresh(Session& session, const ChildGame& game) {
  pickStartingLineUps(session.world());
  game.arrange(session.world());
  session.enter(game.scene, allScenes().find(game.scene)->arrivals.front());
}

}  // namespace

Verdict playIdle(const ChildGame& game) {
  Session session;
  enterFresh(session, game);
  Child idle(session, 0, game.verdict, game.framesAllowed);
  while (idle.playing()) {
    idle.closeBalloonSeen();
    idle.frames();
  }
  return idle.verdict();
}

ChildFigures measure(const ChildGame& game, double aim, int children, int tries) {
  ChildFigures figures{.children = children, .idle = playIdle(game)};
  for (int seed = 1; seed <= children; ++seed) {
    Session session(Session::Setup{.seed = static_cast<std::uint64_t>(seed)});
    for (int attempt = 1; attempt <= tries; ++attempt) {
      enterFresh(session, game);
      // The verdict is copied into each child, so one that keeps state starts afresh every try.
      // Child 3 on try 2 gets seed 3002.
      Child child(session, seed * 1000 + attempt, game.verdict, game.framesAllowed, aim);
      game.play(child);
      if (child.verdict() != Verdict::Won) continue;
      ++figures.winners;
      figures.firstTry += attempt == 1;
      break;
    }
  }
  return figures;
}

}  // namespace zv

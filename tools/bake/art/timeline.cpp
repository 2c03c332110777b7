/*
 * Works out what an animated element shows on a frame: its own frame number, whether it is on,
 * which pose it takes, and how its keys move and fade it. Nothing is kept between calls; the
 * attributes are read afresh. Loops count their frames from 1, and wrapped brings numbers beyond a
 * loop back into it for localFrame and poseAt.
 */
#include "bake/art/timeline.h"

#include <algorithm>
#include <cmath>

#include "bake/art/text.h"

namespace zv {
namespace {

// The period is added because % keeps the sign of a negative number. With a period of 4, frame 5
// gives 1, frame 0 gives 4 and frame -1 gives 3. The period must be at least 1.
int wrapped(int frame, int period) { return ((frame - 1) % period + period) % period + 1; }

// Bends the share of the way from one key to the next. At 0.5, "in" gives 0.25 and "out" 0.75;
// "step" holds the earlier key's value until the next key's frame.
double eased(const Element& element, double t) {
  const std::string_view ease = element.text("data-ease", "linear");
  if (ease == "linear") return t;
  if (ease == "smooth") return t * t * (3 - 2 * t);
  if (ease == "in") return t * t;
  if (ease == "out") return t * (2 - t);
  if (ease == "step") return 0;
  element.reject("data-ease", "linear, smooth, in, out or step");
}

struct Key {
  double frame;
  double value;
};

std::vector<Key> keysOf(const Element& element, const char* attribute) {
  constexpr std::string_view form = "\"frame:value\" keys in rising order of frame";
  std::vector<Key> keys;
  for (const std::string_view word : split(element.text(attribute))) {
    const auto parts = split(word, ":");
    if (parts.size() != 2) element.reject(attribute, form);
    const auto frame = parseNumber(parts[0]), value = parseNumber(parts[1]);
    // Frames must rise strictly, since valueAt does a binary search on them and divides by the gap
    // between two.
    if (!frame || !value || (!keys.empty() && *frame <= keys.back().frame)) element.reject(attribute, form);
    keys.push_back({*frame, *value});
  }
  if (keys.empty()) element.reject(attribute, form);
  return keys;
}

double valueAt(const Element& element, const char* attribute, int frame, double absent) {
  if (!element.has(attribute)) return absent;
  const std::vector<Key> keys = keysOf(element, attribute);
  // Finds the first key after the frame, so a frame right on a key takes that key's value. With
  // keys "1:0 5:8" and linear ease, frame 2 is a quarter of the way and gives 2; outside the keys
  // the end values hold.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = next[-1];
  return std::lerp(last.value, next->value,
                   eased(element, (frame - last.frame) / (next->frame - last.frame)));
}

}  // namespace

int localFrame(const Element& element, int outer) {
  // data-still takes the place of the parent's frame, and the phase is added before the loop
  // wraps. Outer frame 6 with a phase of 1 and a period of 4 gives 7, then 3.
  int frame = element.count("data-still", outer);
  if (element.has("data-phase")) {
    const auto phase = parseWhole(element.text("data-phase"));
    if (!phase) element.reject("data-phase", "a whole number of frames");
    frame += *phase;
  }
  // A symbol loops inside another as it would by itself.
  for (const char* period : {"data-frames", "data-period"}) {
    if (element.has(period)) frame = wrapped(frame, element.count(period, 1));
  }
  return frame;
}

bool isOn(const Element& element, int frame) {
  bool on = !element.has("data-on");
  for (const std::string_view run : split(element.text("data-on"))) {
    const std::size_t dash = run.find('-');
    const auto first = parseWhole(run.substr(0, dash));
    const auto last = dash == run.npos ? first : parseWhole(run.substr(dash + 1));
    // Runs are checked even after one has matched, so a bad one fails whatever the frame.
    if (!first || !last || *last < *first) element.reject("data-on", "frames and runs such as \"1-4 9\"");
    on = on || (*first <= frame && frame <= *last);
  }
  return on;
}

const Figure& poseAt(const Element& use, int frame) {
  if (!use.has("data-poses")) return use.resolve(use.text(use.has("href") ? "href" : "xlink:href"));
  constexpr std::string_view form = "poses such as \"#stand*3 #step\"";
  std::vector<const Figure*> poses;
  for (const std::string_view word : split(use.text("data-poses"))) {
    const std::size_t star = word.find('*');
    // A count that is no number becomes 0 and is refused with the others below 1.
    const int frames = star == word.npos ? 1 : parseWhole(word.substr(star + 1)).value_or(0);
    if (frames < 1) use.reject("data-poses", form);
    poses.insert(poses.end(), frames, &use.resolve(word.substr(0, star)));
  }
  if (poses.empty()) use.reject("data-poses", form);
  // "#stand*3 #step" makes four entries, so frame 4 shows #step and frame 5 is back at #stand.
  return *poses[wrapped(frame, static_cast<int>(poses.size())) - 1];
}

Movement movementAt(const Element& element, int frame) {
  const auto value = [&](const char* keys, double absent) { return valueAt(element, keys, frame, absent); };
  const double scaleX = value("data-scale", 1) * value("data-scale-x", 1);
  const double scaleY = value("data-scale", 1) * value("data-scale-y", 1);
  constexpr double vanishing = 0.001;
  // abs keeps negative scales, which mirror the drawing, from being taken for vanished ones.
  if (std::abs(scaleX) < vanishing || std::abs(scaleY) < vanishing) return {.opacity = 0};

  Point pivot;
  if (element.has("data-pivot")) {
    const auto place = element.numbers("data-pivot", "x y");
    pivot = {place[0], place[1]};
  }
  const Point shift{value("data-x", 0), value("data-y", 0)};
  // The right-hand matrix acts first and takes the pivot to the origin, so that scale and turn
  // leave it in place. With a pivot of 10 20 and data-x at 5, the pivot lands on 15 20 whatever
  // the scale and turn.
  const Matrix moved = Matrix::placing(pivot + shift, scaleX, scaleY, value("data-turn", 0)) *
                       Matrix{.tx = -pivot.x, .ty = -pivot.y};
  return {svgTransform(moved), std::clamp(value("data-fade", 1), 0.0, 1.0)};
}

}  // namespace zv

/*
 * Sets an entry's words in a slot's box as SVG text, at the first size that fits, going down from
 * the slot's own. Words are measured once, in font sizes, so a smaller font is tried by wrapping
 * the same widths to a larger width. The lines found are evened out by balanced and placed by
 * written, where spans colours the highlights. Stars stay in the lines until spans removes them,
 * so widths are taken from unmarked text.
 */
#include "bake/art/typesetting.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/art/fonts.h"
#include "bake/art/text.h"

namespace zv {
namespace {

constexpr char highlightMark = '*';
constexpr const char* breakMark = "|";

// In font sizes.
constexpr double lineHeight = 1.2;
constexpr double baselineBelowMiddle = 0.32;

std::string unmarked(std::string_view text) {
  std::string plain(text);
  std::erase(plain, highlightMark);
  return plain;
}

// A text measured once, to be wrapped at any width. Widths are in font sizes.
class Paragraphs {
 public:
  // The words are views into entry.value, so the entry must outlive this object. split drops empty
  // paragraphs, so two bars in a row break the line just once.
  Paragraphs(const Entry& entry, Font font) : space_(*textWidth(" ", font)) {
    for (const std::string_view paragraph : split(entry.value, breakMark)) {
      for (bool first = true; const std::string_view word : split(paragraph)) {
        const auto width = textWidth(unmarked(word), font);
        if (!width) throw SourceError(entry.place, "the font lacks a letter of " + inQuotes(word));
        words_.push_back({word, *width, std::exchange(first, false)});
        widest_ = std::max(widest_, *width);
      }
    }
  }

  double widestWord() const { return widest_; }

  std::vector<std::string> wrapped(double width) const {
    std::vector<std::string> lines;
    double used = 0;
    for (const Word& word : words_) {
      used += space_ + word.width;
      // With a width of 10, a space of 0.25 and words of 4, 5 and 3, two words use 9.25 and the
      // third would make 12.5, so it starts a new line. The first word of all has startsLine set,
      // so lines.back() exists below. A word wider than the width gets a line to itself and sticks
      // out, which typeset checks for with widestWord.
      if (word.startsLine || used > width) {
        lines.emplace_back(word.text);
        used = word.width;
      } else {
        lines.back() += ' ' + std::string(word.text);
      }
    }
    return lines;
  }

  // In as few lines as `wrapped`, but of more even length, so that no word is left dangling.
  std::vector<std::string> balanced(double width, double narrowest) const {
    constexpr double step = 0.5;
    // The width may shrink below the widest word, which then stands alone on its line and still
    // fits the width first given, as typeset has checked.
    const std::size_t count = wrapped(width).size();
    while (width - step > narrowest && wrapped(width - step).size() == count) width -= step;
    return wrapped(width);
  }

 private:
  struct Word {
    std::string_view text;
    double width;
    bool startsLine;
  };

  std::vector<Word> words_;
  double space_;
  double widest_ = 0;
};

// `lit` carries a highlight over from one line to the next.
std::string spans(std::string_view line, std::string_view highlight, bool& lit) {
  std::string svg;
  while (true) {
    const std::size_t mark = line.find(highlightMark);
    const std::string run = svgEscaped(line.substr(0, mark));
    // Each line becomes a text element of its own, so a highlight that crosses a break is closed
    // here and opened again on the next line through lit.
    svg += lit ? "<tspan" + svgAttribute("fill", highlight) + ">" + run + "</tspan>" : run;
    if (mark == line.npos) return svg;
    lit = !lit;
    line.remove_prefix(mark + 1);
  }
}

std::string written(const std::vector<std::string>& lines, int size, const Element& slot) {
  const TextStyle style = slot.textStyle();
  const Rect box = slot.rect();
  const std::string_view valign = slot.text("data-valign", "middle");
  if (valign != "top" && valign != "middle") slot.reject("data-valign", "top or middle");
  const double step = size * lineHeight;
  // At size 20 a line takes 24, so three lines centred on 100 start at 64 and have their middles
  // at 76, 100 and 124.
  const double top = valign == "top" ? box.top : box.centre().y - step * lines.size() / 2;

  std::string svg;
  bool lit = false;
  for (double middle = top + step / 2; const std::string& line : lines) {
    // The text is anchored at its start, so the alignment comes from x alone. Paragraphs has
    // measured these words in the same font, so there is a width to dereference.
    const double spare = box.width() - size * *textWidth(unmarked(line), style.font);
    const double indent = style.align == Align::Left ? 0 : style.align == Align::Right ? spare : spare / 2;
    svg += R"(<text xml:space="preserve" style="text-anchor:start;paint-order:stroke")" +
           svgAttribute("class", style.font == Font::Plain ? "plain" : "display") +
           svgAttribute("font-size", size) + svgAttribute("fill", slot.text("fill", "#fff")) +
           svgAttribute("x", box.left + indent) +
           svgAttribute("y", std::round(middle + size * baselineBelowMiddle)) + ">" +
           spans(line, slot.text("data-highlight", "#1f6fc4"), lit) + "</text>";
    middle += step;
  }
  return svg;
}

}  // namespace

std::string typeset(const Entry& entry, const Element& slot) {
  // spans switches at each star, so an odd number would leave the highlight on to the end.
  if (std::ranges::count(entry.value, highlightMark) % 2 != 0) {
    throw SourceError(entry.place, "a *highlight* is not closed");
  }
  const TextStyle style = slot.textStyle();
  const Paragraphs text(entry, style.font);
  // In a box 200 by 60, size 20 gives a width of 10 and room for 2 lines; size 16 gives 12.5 and
  // 3.
  for (int size = style.size;; --size) {
    const double width = slot.rect().width() / size;
    const int room = static_cast<int>(slot.rect().height() / (size * lineHeight));
    const int most = std::min(room, slot.count("data-lines", room));
    const auto lines = text.wrapped(width);
    if (std::ssize(lines) <= most && text.widestWord() <= width) {
      // Ranged left, a block much narrower than its box would look lopsided.
      return written(text.balanced(width, style.align == Align::Centre ? 0 : width * 0.85), size, slot);
    }
    // Without data-least, the slot's own size is the sole one tried.
    if (size <= slot.count("data-least", style.size)) {
      // Quotes the first line beyond the limit, or the whole entry when the trouble is a word too
      // wide.
      const std::string over = std::ssize(lines) > most ? lines[most] : entry.value;
      throw SourceError(entry.place, "these words do not fit in " + std::to_string(most) +
                                         (most == 1 ? " line" : " lines") + ", from " + inQuotes(over));
    }
  }
}

std::string plainWords(const Entry& entry) {
  std::string plain;
  // Bars count as separators here, so "Go *on*|now" becomes "Go on now".
  for (const std::string_view word : split(entry.value, std::string(whiteSpace) + breakMark)) {
    plain += (plain.empty() ? "" : " ") + unmarked(word);
  }
  return plain;
}

}  // namespace zv

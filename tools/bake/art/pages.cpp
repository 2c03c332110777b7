/*
 * Sets the pages of a book into the frames of its layout, and computes the fingerprint that tells
 * when this has to be done again. For each page, planBook gives an Expander a new PageSlots, which
 * answers the layout's slots with text, a framed picture or bare art and notes which entries were
 * used. One Framer serves all the pages, so what it measured for one is there for the next. Both
 * fingerprintOf and the slots find drawings through figureOf, so they read an entry's value alike.
 */
#include "bake/art/pages.h"

#include <algorithm>

#include "bake/art/expander.h"
#include "bake/art/raster.h"
#include "bake/art/text.h"
#include "bake/art/typesetting.h"
#include "bake/common/files.h"
#include "bake/common/hash.h"

namespace zv {
namespace {

// "drawing[:frame] [x,y,r] [#colour]", where the drawing is "symbol" or "sheet#id".
struct Illustration {
  const Figure* figure = nullptr;
  int frame = 1;
  std::optional<Rect> framing;
  std::string_view colour;
};

// Reads the name up to the first colon or blank: "hero:3 0,0,40" looks for the symbol hero, and
// "props#cup" for cup in the sheet props. Gives null when nothing is found, and leaves it to the
// caller whether that is an error.
const Figure* figureOf(const Sheets& sheets, const Entry& entry) {
  const std::string_view name = std::string_view(entry.value).substr(0, entry.value.find_first_of(": \t"));
  const std::size_t mark = name.find('#');
  if (mark == name.npos) return sheets.symbol(name);
  const Sheet* sheet = sheets.sheet(name.substr(0, mark));
  return sheet ? sheet->find(name.substr(mark + 1)) : nullptr;
}

Illustration illustrationOf(const Sheets& sheets, const Entry& entry) {
  const auto words = split(entry.value);
  Illustration shown{figureOf(sheets, entry)};
  if (!shown.figure) throw SourceError(entry.place, inQuotes(words[0]) + " is no symbol or sheet#id");
  // `of` is how many parts there must be, so "hero:2:5", with three where two belong, is refused
  // like a part that is no number.
  const auto number = [&](const std::vector<std::string_view>& parts, std::size_t index, std::size_t of) {
    const auto value = parts.size() == of ? parseNumber(parts[index]) : std::nullopt;
    if (!value) throw SourceError(entry.place, "a picture is \"drawing[:frame] [x,y,r] [#colour]\"");
    return *value;
  };
  if (const auto parts = split(words[0], ":"); parts.size() > 1)
    shown.frame = static_cast<int>(number(parts, 1, 2));
  for (std::size_t index = 1; index < words.size(); ++index) {
    // Colour and framing may come in either order, and the last of each kind stands.
    if (words[index].starts_with('#')) {
      shown.colour = words[index];
    } else {
      const auto parts = split(words[index], ",");
      const double reach = number(parts, 2, 3);
      // "10,20,5" gives the square from 5,15 to 15,25.
      shown.framing = Rect{-reach, -reach, reach, reach}.moved({number(parts, 0, 3), number(parts, 1, 3)});
    }
  }
  return shown;
}

// Finds the part of a drawing to show when the words do not say. It has to draw it for that, so it
// remembers: one speaker has many balloons.
class Framer {
 public:
  explicit Framer(const Sheets& sheets) : sheets_(sheets) {}

  // The ink with a margin of 8% of its longer side: 100 by 50 becomes 116 by 66.
  Rect whole(const Illustration& shown) {
    const Rect ink = inkOf(shown);
    const double margin = std::max(ink.width(), ink.height()) * 0.08;
    return {ink.left - margin, ink.top - margin, ink.right + margin, ink.bottom + margin};
  }

  // A square at the top of the ink, centred across it. Ink 40 wide and 100 high gives a side of 46
  // that starts 4.6 above the ink.
  Rect head(const Illustration& shown) {
    const Rect ink = inkOf(shown);
    const double side = std::min(ink.width(), ink.height()) * 1.15;
    return Rect{0, 0, side, side}.moved({ink.centre().x - side / 2, ink.top - side * 0.1});
  }

 private:
  Rect inkOf(const Illustration& shown) {
    const auto [entry, isNew] = ink_.try_emplace({shown.figure, shown.frame});
    if (isNew) {
      // Expanded without a page's slots, so the box holds for whichever page shows this figure.
      entry->second =
          inkBounds(Expander(sheets_).frameOf(*shown.figure, shown.frame).drawing, shown.figure->element);
    }
    return entry->second;
  }

  const Sheets& sheets_;
  std::map<std::pair<const Figure*, int>, Rect> ink_;
};

// One page's answers to the slots of its layout.
class PageSlots : public Slots {
 public:
  PageSlots(const Sheets& sheets, Framer& framer, const Page& page)
      : sheets_(sheets), framer_(framer), page_(page) {}

  // Takes "slot" or "slot.look". If the page gives the slot who the look sad, then "who" and
  // "who.sad" are true and "who.glad" is false. Only a matching look is noted as used; asking for
  // the bare slot is not enough, as that shows nothing of the entry yet.
  bool has(std::string_view slotAndLook) override {
    const std::size_t dot = slotAndLook.find('.');
    const auto entry = page_.slots.find(slotAndLook.substr(0, dot));
    if (entry == page_.slots.end()) return false;
    if (dot != slotAndLook.npos && slotAndLook.substr(dot + 1) != entry->second.look) return false;
    if (dot != slotAndLook.npos) used_.emplace(slotAndLook);
    return true;
  }

  std::string fill(const Element& slot, Expander& expander) override {
    if (const Entry* entry = take(slot, "data-slot")) {
      // Words gather in the order in which the layout's slots are filled, one entry to a line.
      words_ += (words_.empty() ? "" : "\n") + plainWords(*entry);
      return typeset(*entry, slot);
    }
    if (const Entry* entry = take(slot, "data-picture")) return picture(*entry, slot, expander);
    if (const Entry* entry = take(slot, "data-art")) {
      const Illustration shown = illustrationOf(sheets_, *entry);
      // Only the figure and its frame count here; framing and colour belong to data-picture.
      return expander.draw(*shown.figure, shown.frame);
    }
    return {};
  }

  const std::string& words() const { return words_; }

  // Nothing that a page gives may go unseen.
  void checkAllUsed() const {
    for (const auto& [slot, entry] : page_.slots) {
      const std::string given = entry.look.empty() ? slot : slot + '.' + entry.look;
      // An entry with a look needs both marks: the slot's from take and the look's from has.
      // Without a look the two names are the same.
      if (!used_.contains(slot) || !used_.contains(given)) {
        throw SourceError(entry.place, "this page's layout has no place for @" + given);
      }
    }
  }

 private:
  // Finds the page's entry for the slot and marks it as used, or gives null if the page has none.
  const Entry* take(const Element& slot, const char* attribute) {
    const auto entry = page_.slots.find(slot.text(attribute));
    if (entry == page_.slots.end()) return nullptr;
    used_.insert(entry->first);
    return &entry->second;
  }

  std::string picture(const Entry& entry, const Element& slot, Expander& expander) {
    const bool round = slot.tag() == "circle";
    const double radius = slot.number("r");
    const Rect box =
        round ? Rect{-radius, -radius, radius, radius}.moved({slot.number("cx"), slot.number("cy")})
              : slot.rect();
    const Illustration shown = illustrationOf(sheets_, entry);
    // A framing in the entry goes first; otherwise a circle shows the head and a rectangle the
    // whole drawing.
    const Rect part = shown.framing ? *shown.framing : round ? framer_.head(shown) : framer_.whole(shown);
    const std::string drawing = expander.draw(*shown.figure, shown.frame);
    // Also keeps the divisions below from meeting a part without width or height.
    if (part.empty() || drawing.empty()) throw SourceError(entry.place, "this picture shows nothing");

    // The smaller ratio lets the whole part fit. A part of 50 by 50 in a box of 100 by 50 gets
    // zoom 1, and the offset then brings the two centres together.
    const double zoom = std::min(box.width() / part.width(), box.height() / part.height());
    const Matrix map = Matrix::placing(box.centre() - part.centre() * zoom, zoom, zoom, 0);
    const std::string backdrop =
        shown.colour.empty() ? "" : "<rect" + svgBox(box) + svgAttribute("fill", shown.colour) + "/>";
    // The backdrop comes first, so that the drawing lies over it.
    return expander.clipped(backdrop + svgPlaced(map, drawing), box, round ? radius : slot.number("rx"));
  }

  const Sheets& sheets_;
  Framer& framer_;
  const Page& page_;
  std::set<std::string> used_;
  std::string words_;
};

}  // namespace

std::string fingerprintOf(const Sheets& sheets, const Book& book) {
  Hash hash;
  hash.add(book.layout->name).add(book.layout->figure.element.sheet->fingerprint());
  for (const auto& [number, page] : book.pages) {
    hash.add(std::to_string(number));
    for (const auto& [slot, entry] : page.slots) {
      hash.add(slot).add(entry.look).add(entry.value);
      // Text entries are looked up as well. One that happens to begin with a symbol's name only
      // adds that sheet's fingerprint, which can cause a needless bake but not a missed one.
      if (const Figure* figure = figureOf(sheets, entry)) hash.add(figure->element.sheet->fingerprint());
    }
  }
  return hash.hex();
}

SymbolPlan planBook(const Sheets& sheets, const Book& book) {
  const auto& [name, layout] = *book.layout;
  SymbolPlan plan{name, layout.element};
  // Page numbers start at 1, so page 3 fills frames[2], and none may be greater than this size.
  plan.frames.resize(layout.element.count("data-frames", 1));
  Framer framer(sheets);
  // Every page is tried, so that a writer hears at once of all that do not fit.
  std::string failures;
  for (const auto& [number, page] : book.pages) {
    try {
      PageSlots slots(sheets, framer, page);
      plan.frames[number - 1] = Expander(sheets, &slots).frameOf(layout, number);
      plan.frames[number - 1].words = slots.words();
      // A balloon is fetched with the land where it is said, not with the balloons' outline.
      plan.frames[number - 1].group = groupOf(page.place.file);
      // Has to follow frameOf, since the entries are marked as used while the layout is expanded.
      slots.checkAllUsed();
    } catch (const SourceError& failure) {
      // A message that is already in the list is not repeated.
      if (failures.find(failure.what()) == failures.npos) failures += '\n' + std::string(failure.what());
    }
  }
  // Each message was added after a line break, so the first character is dropped.
  if (!failures.empty()) throw std::runtime_error(failures.substr(1));
  return plan;
}

}  // namespace zv

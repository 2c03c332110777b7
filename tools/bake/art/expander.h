#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/drawing.h"
#include "bake/art/sheet.h"
#include "bake/art/timeline.h"

namespace zv {

class Expander;

// What a page of words puts into its layout.
class Slots {
 public:
  // Whether the page gives that "slot" or "slot.look".
  virtual bool has(std::string_view slotAndLook) = 0;
  virtual std::string fill(const Element& slot, Expander& expander) = 0;

 protected:
  ~Slots() = default;
};

// Writes out one frame of a figure as plain SVG: copies made, keys applied, every <use> replaced by what
// it shows, and only the gradients, masks and the like that the frame refers to. So the text changes only
// when the picture does, and can name it in the cache. One Expander makes one frame.
class Expander {
 public:
  explicit Expander(const Sheets& sheets, Slots* slots = nullptr) : sheets_(sheets), slots_(slots) {}

  FramePlan frameOf(const Figure& figure, int frame);

  // Pieces of the frame under way, for Slots to fill a slot with.
  std::string draw(const Figure& figure, int frame) { return expand(figure, {.frame = frame}); }
  std::string clipped(const std::string& svg, const Rect& box, double cornerRadius = 0);

 private:
  // What an element takes over from those around it.
  struct Context {
    int frame = 1;
    const Figure* scene = nullptr;  // the layer being drawn, if any
    std::string_view layer = "ground";
    int depth = 0;
  };

  std::string expand(const Figure& figure, Context context);
  std::string expand(const Element& element, Context context, std::string_view id = {});
  bool isWanted(const Element& element);
  std::string content(const Element& element, const Context& context);
  std::string attributes(const Element& element, const Context& context, const Movement& movement);
  std::string withEffects(const Element& element, std::string svg);
  std::string withOwnUrls(const Element& element, std::string_view value, const Context& context);
  std::string define(const Element& user, std::string_view reference, const Context& context);
  std::string newId() { return "d" + std::to_string(++idCount_); }
  void adoptStyles(const Sheet& sheet);

  const Sheets& sheets_;
  Slots* slots_;
  std::vector<const Sheet*> styled_;
  std::string styles_;
  std::string definitions_;
  std::map<std::pair<pugi::xml_node, int>, std::string> defined_;
  int idCount_ = 0;
  std::vector<FieldSlot> fields_;
};

// Every frame of a symbol that a sheet draws.
SymbolPlan planSymbol(const Sheets& sheets, const SheetSymbol& symbol);

}  // namespace zv

/*
 * Writes one frame of a figure as SVG text by walking its elements recursively. On the way down,
 * expand settles an element's frame, movement and layer and drops what does not show; content then
 * follows children, uses and slots, and attributes and withEffects dress the result. The body is
 * returned, while styles, definitions and text fields gather in members that frameOf reads once
 * the walk is over. Those members are not cleared, so planSymbol makes a new Expander for each
 * frame it draws.
 */
#include "bake/art/expander.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "bake/art/copies.h"
#include "bake/art/text.h"
#include "bake/common/files.h"

namespace zv {
namespace {

using Names = std::set<std::string_view>;

// Layers are checked on these tags alone. A group passes whatever its layer, since an element
// inside it may name another.
const Names shapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text"};
const Names lettering{"text", "tspan", "textPath"};
// These draw nothing where they stand; a frame gets those it refers to.
const Names definitions{"defs",   "linearGradient", "radialGradient", "pattern", "clipPath", "mask",
                        "filter", "marker",         "symbol",         "style",   "title",    "desc"};
const Names usualLayers{"ground", "wall", "top"};

// Counts nested elements as well as uses, and stops a figure that reaches itself through a use.
constexpr int deepestNesting = 100;

// A usual layer that the scene lacks is no error: "top" is drawn with "wall", and the others keep
// their name, which then matches no layer of the scene. Other unknown names fail.
std::string_view layerIn(const Figure& scene, const Element& element) {
  const std::string_view layer = element.text("data-layer");
  const auto layers = layersOf(scene.element);
  if (layers.contains(layer)) return layer;
  if (!usualLayers.contains(layer)) {
    element.fail("the scene at " + scene.element.place().text() + " has no layer " + inQuotes(layer));
  }
  return layer == "top" ? "wall" : layer;
}

const char* transformAttribute(std::string_view tag) {
  if (tag == "pattern") return "patternTransform";
  return tag.ends_with("Gradient") ? "gradientTransform" : "transform";
}

bool isSlot(const Element& element) {
  return element.has("data-slot") || element.has("data-picture") || element.has("data-art");
}

// A <use> or a slot becomes a group around what it shows.
std::string tagOf(const Element& element) {
  return element.tag() == "use" || element.tag() == "symbol" || isSlot(element) ? "g"
                                                                                : std::string(element.tag());
}

// In SVG the rightmost transform acts on the shape first. So the movement works in the element's
// own coordinates, then a use is shifted by its x and y, and the written transform comes last.
std::string transformOf(const Element& element, const Movement& movement) {
  std::string transform(element.text(transformAttribute(element.tag())));
  if (element.tag() == "use")
    transform += svgTransform({.tx = element.number("x"), .ty = element.number("y")});
  return transform + movement.transform;
}

// A field is an upright box, so of all transforms it can follow only those that move and scale.
Rect transformed(const Element& element, std::string_view transform, Rect box) {
  const auto steps = split(transform, ")");
  // Runs backwards because the last step acts first. For "translate(5 0) scale(2)" a box from 0 to
  // 10 is scaled to 0 to 20, then moved to 5 to 25.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    const auto words = split(*step, "(, \t\r\n");
    if (words.empty()) continue;
    const auto term = [&](std::size_t index, double absent) {
      return index < words.size() ? parseNumber(words[index]).value_or(absent) : absent;
    };
    if (words[0] == "translate") {
      box = box.moved({term(1, 0), term(2, 0)});
    } else if (words[0] == "scale") {
      // A single term scales both ways, so scale(2) means scale(2 2).
      box = Matrix{.a = term(1, 1), .d = term(2, term(1, 1))}(box);
    } else if (words[0] == "matrix" && term(2, 0) == 0 && term(3, 0) == 0) {
      box = Matrix{term(1, 1), 0, 0, term(4, 1), term(5, 0), term(6, 0)}(box);
    } else {
      element.fail("a text field cannot be turned or skewed");
    }
  }
  return box;
}

// Hands a group's transform down to its children: a path with scale(2) in a group with translate(5
// 0) gets both, the group's first, and so stays where it was.
void writeUngrouped(pugi::xml_node group, const std::string& outerTransform, std::ostream& out) {
  for (pugi::xml_node child : group.children()) {
    const std::string transform = outerTransform + child.attribute("transform").value();
    if (child.name() == std::string_view("g")) {
      writeUngrouped(child, transform, out);
    } else {
      child.remove_attribute("transform");
      if (!transform.empty()) child.append_attribute("transform") = transform.c_str();
      child.print(out, "", pugi::format_raw);
    }
  }
}

// SVG ignores a group inside a <clipPath>, and uses and copies have become groups.
std::string ungrouped(const std::string& svg) {
  pugi::xml_document shapes;
  shapes.load_string(svg.c_str(), pugi::parse_default | pugi::parse_fragment);
  std::ostringstream out;
  writeUngrouped(shapes, "", out);
  return out.str();
}

// The element has been expanded once by now, so its copies share the definitions it refers to.
std::string copied(const Element& element, const std::string& svg) {
  std::string copies;
  for (const Matrix& place : copiesOf(element)) copies += svgPlaced(place, svg);
  return copies;
}

}  // namespace

FramePlan Expander::frameOf(const Figure& figure, int frame) {
  FramePlan plan;
  // Has to come before the text is put together, as drawing fills styles_, definitions_ and
  // fields_. A frame with nothing but text fields has an empty body and still returns its fields.
  const std::string body = draw(figure, frame);
  plan.fields = fields_;
  if (body.empty()) return plan;
  plan.drawing.svg =
      "<style>" + svgEscaped(sheets_.style() + styles_) + "</style><defs>" + definitions_ + "</defs>" + body;
  if (!figure.layer.empty()) plan.drawing.crop = playArea;
  // A crop given on the figure replaces the play area that a layer gets.
  if (figure.element.has("data-crop")) plan.drawing.crop = figure.element.box("data-crop");
  return plan;
}

std::string Expander::expand(const Figure& figure, Context context) {
  // A figure that is a layer begins its own scene, back on "ground"; the frame and the depth carry
  // on, the depth so that the nesting limit still holds.
  if (!figure.layer.empty()) context = {.frame = context.frame, .scene = &figure, .depth = context.depth};
  return expand(figure.element, context);
}

std::string Expander::expand(const Element& element, Context context, std::string_view id) {
  if (++context.depth > deepestNesting) element.fail("this ends up inside itself");
  context.frame = localFrame(element, context.frame);
  const Movement movement = movementAt(element, context.frame);
  // Returns before the content is looked at, so what is hidden leaves no definitions, styles or
  // fields in the frame's text.
  if (!isOn(element, context.frame) || movement.opacity == 0 || !isWanted(element)) return {};

  if (context.scene && element.has("data-layer")) context.layer = layerIn(*context.scene, element);
  if (context.scene && shapes.contains(element.tag()) && context.layer != context.scene->layer) return {};

  const std::size_t outerFields = fields_.size();
  const bool isField = element.has("data-field");
  if (isField)
    fields_.push_back({std::string(element.text("data-field")), element.rect(), element.textStyle()});
  const std::string inside = content(element, context);
  // Fields added since outerFields lie in this element or are its own. Each level of the walk
  // applies its transform on the way out, so a field at x 10 in a group moved by 100 ends at 110.
  // With several copies, the field follows the first.
  for (std::size_t index = outerFields; index < fields_.size(); ++index) {
    const std::string place = svgTransform(copiesOf(element).at(0)) + transformOf(element, movement);
    fields_[index].box = transformed(element, place, fields_[index].box);
  }

  const std::string tag = tagOf(element);
  // A field leaves its box and style but no markup. An empty group goes too, while an empty rect
  // or path must stay, as its attributes draw it.
  if (isField || (tag == "g" && inside.empty())) return {};
  adoptStyles(*element.sheet);
  const std::string head =
      (id.empty() ? "" : svgAttribute("id", id)) + attributes(element, context, movement);
  // Effects go on inside the copying but outside the element's own transform. A crop box therefore
  // moves with each copy, yet not with that transform.
  return copied(element, withEffects(element, "<" + tag + head + ">" + inside + "</" + tag + ">"));
}

bool Expander::isWanted(const Element& element) {
  // All conditions must hold: "a !b" wants a given and b not. With no slots nothing is given, so
  // "a" fails and "!a" holds.
  return std::ranges::all_of(split(element.text("data-if")), [&](std::string_view condition) {
    const bool negated = condition.starts_with('!');
    return (slots_ && slots_->has(condition.substr(negated))) != negated;
  });
}

std::string Expander::content(const Element& element, const Context& context) {
  if (isSlot(element)) return slots_ ? slots_->fill(element, *this) : "";
  if (element.tag() == "use") return expand(poseAt(element, context.frame), context);
  std::string svg;
  for (const pugi::xml_node child : element.node.children()) {
    if (child.type() != pugi::node_element) {
      if (lettering.contains(element.tag())) svg += svgEscaped(child.value());
    } else if (!definitions.contains(child.name())) {
      svg += expand(Element{element.sheet, child}, context);
    }
  }
  return element.tag() == "clipPath" ? ungrouped(svg) : svg;
}

std::string Expander::attributes(const Element& element, const Context& context, const Movement& movement) {
  const bool isUse = element.tag() == "use";
  const std::string_view transformName = transformAttribute(element.tag());
  std::string svg;
  for (const pugi::xml_attribute attribute : element.node.attributes()) {
    const std::string_view name = attribute.name();
    // The opacity and transform are merged with the movement further down, and an id is written by
    // expand when something refers to the element.
    if (name.starts_with("data-") || name == "id" || name == "opacity" || name == transformName) continue;
    const bool isLink = name.ends_with("href");
    if (isUse && (isLink || name == "x" || name == "y")) continue;
    svg += isLink ? svgAttribute("href", '#' + define(element, attribute.value(), context))
                  : svgAttribute(name, withOwnUrls(element, attribute.value(), context));
  }
  const std::string transform = transformOf(element, movement);
  if (!transform.empty()) svg += svgAttribute(transformName, transform);
  // Opacities multiply: 0.5 on the element and 0.5 from the movement give 0.25.
  const double opacity = element.number("opacity", 1) * movement.opacity;
  return opacity < 1 ? svg + svgAttribute("opacity", opacity) : svg;
}

std::string Expander::withEffects(const Element& element, std::string svg) {
  if (element.has("data-tint")) {
    const Colour tint = element.colour("data-tint");
    std::string rows;
    // Zero factors drop the source's own colour and the fifth number sets the new one, so #ff8000
    // gives about 1, 0.502 and 0. The last row keeps the alpha, leaving the outline as it was.
    for (const int level : {tint.red, tint.green, tint.blue})
      rows += "0 0 0 0 " + svgNumber(level / 255.0) + " ";
    const std::string id = newId();
    definitions_ += "<filter" + svgAttribute("id", id) +
                    R"( filterUnits="userSpaceOnUse" x="-9999" y="-9999" width="19998" height="19998")"
                    R"( color-interpolation-filters="sRGB"><feColorMatrix)" +
                    svgAttribute("values", rows + "0 0 0 1 0") + "/></filter>";
    svg = "<g filter=\"url(#" + id + ")\">" + svg + "</g>";
  }
  return element.has("data-crop") ? clipped(svg, element.box("data-crop")) : svg;
}

std::string Expander::clipped(const std::string& svg, const Rect& box, double cornerRadius) {
  const std::string id = newId();
  definitions_ += "<clipPath" + svgAttribute("id", id) + "><rect" + svgBox(box) +
                  svgAttribute("rx", cornerRadius) + "/></clipPath>";
  return "<g clip-path=\"url(#" + id + ")\">" + svg + "</g>";
}

std::string Expander::withOwnUrls(const Element& element, std::string_view value, const Context& context) {
  constexpr std::string_view opening = "url(";
  std::string rewritten;
  for (std::size_t start; (start = value.find(opening)) != value.npos;) {
    const std::size_t end = value.find(')', start);
    start += opening.size();
    const auto words = split(value.substr(start, end - start), " '\"");
    if (end == value.npos || words.size() != 1) element.fail("a reference should read url(#name)");
    rewritten += std::string(value.substr(0, start)) + '#' + define(element, words[0], context);
    // Leaves the closing bracket in place, to be copied with the next piece or the rest. Thus
    // "url('#glow')" becomes "url(#d3)" if d3 is the new id.
    value.remove_prefix(end);
  }
  return rewritten += value;
}

// Ids are made anew, since two kits may use the same one for different things.
std::string Expander::define(const Element& user, std::string_view reference, const Context& context) {
  const Element& target = user.resolve(reference).element;
  // The frame is part of the key because a definition may look different in another one.
  const auto [entry, isNew] = defined_.try_emplace({target.node, context.frame});
  if (isNew) {
    // Stored before the target is expanded, so a reference back to it finds this id instead of
    // expanding it again.
    entry->second = newId();
    // Passes no scene, or shapes in a mask or clip path would be dropped for being on another
    // layer.
    const std::string svg = expand(target, {.frame = context.frame, .depth = context.depth}, entry->second);
    definitions_ += svg;
  }
  return entry->second;
}

void Expander::adoptStyles(const Sheet& sheet) {
  if (sheet.styles().empty() || std::ranges::count(styled_, &sheet) > 0) return;
  // Marked before the rules are read, since a reference in them can expand an element of this same
  // sheet and come back here.
  styled_.push_back(&sheet);
  for (const Element& style : sheet.styles()) {
    for (const pugi::xml_node text : style.node.children()) {
      // The empty context means that references in rules are taken at frame 1, whatever frame is
      // being drawn.
      const std::string rules = withOwnUrls(style, text.value(), {});
      styles_ += rules;
    }
  }
}

SymbolPlan planSymbol(const Sheets& sheets, const SheetSymbol& symbol) {
  const Element& source = symbol.figure.element;
  SymbolPlan plan{symbol.name, source};
  const int hold = source.count("data-hold", 1);
  const std::string group = groupOf(source.place().file);
  for (int index = 0; index < source.count("data-frames", 1); ++index) {
    // With 5 frames and a hold of 2, frames 1, 3 and 5 are drawn, and 2 and 4 repeat the one
    // before. Index 0 is drawn whatever the hold, so there is a frame to repeat.
    plan.frames.push_back(index % hold == 0 ? Expander(sheets).frameOf(symbol.figure, index + 1)
                                            : plan.frames.back());
    plan.frames.back().group = group;
  }
  return plan;
}

}  // namespace zv

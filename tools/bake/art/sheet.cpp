/*
 * Reads a folder of SVG sheets into parsed documents, with indexes of their ids, symbols and style
 * elements. A Sheet checks and records its own elements as it is built; Sheets builds them through
 * runJobs, then links them one by one, which resolves kit names and enters the symbols in one
 * shared table. Linking has to wait until the sheets are read, as any of them may be a kit.
 * Figures and kits are handed out as pointers into the sheets, so Sheets must outlive their users.
 */
#include "bake/art/sheet.h"

#include <algorithm>

#include "bake/art/fonts.h"
#include "bake/art/text.h"
#include "bake/common/files.h"
#include "bake/common/hash.h"
#include "bake/common/jobs.h"

namespace zv {
namespace {

const std::set<std::string_view> symbolAttributes{"data-symbol", "data-layers", "data-frames", "data-hold",
                                                  "data-pages"};
const std::set<std::string_view> otherAttributes{
    "data-kits",    "data-crop",    "data-tint",     "data-layer", "data-at",    "data-grid",
    "data-scatter", "data-on",      "data-poses",    "data-x",     "data-y",     "data-turn",
    "data-scale",   "data-scale-x", "data-scale-y",  "data-fade",  "data-pivot", "data-ease",
    "data-period",  "data-phase",   "data-still",    "data-field", "data-size",  "data-align",
    "data-font",    "data-slot",    "data-picture",  "data-art",   "data-if",    "data-least",
    "data-lines",   "data-valign",  "data-highlight"};

void checkAttributes(const Element& element) {
  // The root's children count as top level. The root itself does not, its parent being the
  // document, so it cannot be a symbol.
  const bool isTopLevel = element.node.parent() == element.node.root().first_child();
  const bool isSymbol = isTopLevel && (element.has("data-symbol") || element.has("data-layers"));
  for (const pugi::xml_attribute attribute : element.node.attributes()) {
    const std::string_view name = attribute.name();
    // Looking a name up gives the first attribute that bears it, so a second one of that name
    // differs from what is found.
    if (element.node.attribute(attribute.name()) != attribute)
      element.fail(inQuotes(name) + " is given twice");
    if (symbolAttributes.contains(name)) {
      if (!isSymbol) element.fail(inQuotes(name) + " belongs on a symbol, directly inside <svg>");
    } else if (name.starts_with("data-") && !otherAttributes.contains(name)) {
      element.fail("unknown attribute " + inQuotes(name));
    }
  }
  if (element.tag() == "image") element.fail("pictures are drawn here, not taken from an <image>");
}

void checkLettering(const Element& element) {
  const std::string_view style = element.text("style");
  const std::size_t inStyle = style.find("font-family");
  // A font-family in the style wins over the attribute, as in CSS. An element with neither passes
  // as Dosis, so plain shapes get through.
  const std::string_view family =
      inStyle == style.npos ? element.text("font-family", "Dosis") : style.substr(inStyle);
  if (family.find("Dosis") == family.npos && family.find("Comic Neue") == family.npos) {
    element.fail("lettering is class=\"display\" or class=\"plain\"; the game has no other font");
  }
  if (element.tag() != "text" && element.tag() != "tspan" && element.tag() != "textPath") return;
  // Just the element's own text is looked at, since readElement brings each nested tspan here in
  // its turn. A word passes if one of the two fonts has all its letters.
  for (const pugi::xml_node text : element.node.children()) {
    for (const std::string_view word : split(text.type() == pugi::node_pcdata ? text.value() : "")) {
      if (!textWidth(word, Font::gamefont) && !textWidth(word, Font::Plain)) {
        element.fail("each font lacks a letter of " + inQuotes(word) + "; draw it as a shape");
      }
    }
  }
}

}  // namespace

std::map<std::string_view, std::string_view> layersOf(const Element& scene) {
  std::map<std::string_view, std::string_view> layers;
  for (const std::string_view word : split(scene.text("data-layers"))) {
    const auto parts = split(word, ":");
    // split drops empty pieces, so "sky:" has one part and is refused, as is "sky:a sky:b" for its
    // second sky.
    if (parts.size() != 2 || !layers.emplace(parts[0], parts[1]).second) {
      scene.reject("data-layers", "\"layer:symbol layer:symbol\", each layer once");
    }
  }
  return layers;
}

// Members are set in the order the class declares them, so source_ is filled before it is hashed.
// It is kept after parsing because placeOf needs it to turn offsets into places. Elements hold a
// pointer to this sheet, so a sheet must stay at one address.
Sheet::Sheet(std::string name, const std::filesystem::path& file)
    : name_(std::move(name)), file_(file), source_(readFile(file)), sourceHash_(Hash().add(source_).hex()) {
  // White space is kept, since between two <tspan>s it is part of the text.
  const auto parsed = document_.load_buffer(source_.data(), source_.size(),
                                            pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  // A file without any element fails the parse as well, so root() has an element to work with from
  // here on.
  if (!parsed) throw SourceError(placeOf(parsed.offset), std::string("bad XML: ") + parsed.description());
  if (root().tag() != "svg") root().fail("a sheet is one <svg> element");
  readElement(root());
}

// Goes depth first, parents before children, so symbols_ and styles_ keep document order. The
// checks come first, so a misplaced data-layers fails before it can add a symbol.
void Sheet::readElement(const Element& element) {
  checkAttributes(element);
  checkLettering(element);
  if (element.has("id")) {
    const auto [first, isNew] = ids_.emplace(element.text("id"), Figure{element});
    if (!isNew) {
      element.fail("the id " + inQuotes(first->first) + " is taken at " +
                   first->second.element.place().text());
    }
  }
  if (element.has("data-symbol")) addSymbol(element.text("data-symbol"), {element});
  for (const auto& [layer, name] : layersOf(element)) addSymbol(name, {element, std::string(layer)});
  if (element.tag() == "style") styles_.push_back(element);

  for (const pugi::xml_node child : element.node.children()) {
    if (child.type() == pugi::node_element) readElement({this, child});
  }
}

// A name repeated within the sheet goes into symbols_ twice while symbolsByName_ keeps the first;
// Sheets::link then meets the repeat and fails.
void Sheet::addSymbol(std::string_view name, const Figure& figure) {
  if (name.empty() || name.find_first_of(whiteSpace) != name.npos) {
    figure.element.fail("a symbol's name is one word");
  }
  symbols_.push_back({std::string(name), figure});
  symbolsByName_.emplace(name, figure);
}

const Figure* Sheet::find(std::string_view name) const {
  // Within one sheet an id wins over a symbol of the same name.
  const auto own = [name](const Sheet& sheet) -> const Figure* {
    for (const auto* names : {&sheet.ids_, &sheet.symbolsByName_}) {
      if (const auto found = names->find(name); found != names->end()) return &found->second;
    }
    return nullptr;
  };
  if (const Figure* figure = own(*this)) return figure;
  // Kits are tried in the order that data-kits lists them, and the first match wins. Their own
  // kits are not searched.
  for (const Sheet* kit : kits_) {
    if (const Figure* figure = own(*kit)) return figure;
  }
  return nullptr;
}

void Sheet::gather(std::map<std::string, const Sheet*>& reached) const {
  // A sheet already reached stops the walk, so kits that name each other do not recurse for ever.
  if (!reached.emplace(name_, this).second) return;
  for (const Sheet* kit : kits_) kit->gather(reached);
}

std::string Sheet::fingerprint() const {
  std::map<std::string, const Sheet*> reached;
  gather(reached);
  Hash hash;
  // Sheets that are kits of each other reach the same set, and the name added first tells their
  // fingerprints apart. The map sorts by name, so the order of the walk has no effect.
  hash.add(name_);
  for (const auto& [name, sheet] : reached) hash.add(name).add(sheet->sourceHash_);
  return hash.hex();
}

SourcePlace Sheet::placeOf(std::ptrdiff_t offset) const { return placeIn(file_, source_, offset); }

Sheets::Sheets(const std::filesystem::path& folder) : style_(readFile(folder / "style.css")) {
  const auto files = findSources(folder, ".svg");
  // The slots are made beforehand, so each job writes to its own and the vector does not grow
  // under them.
  sheets_.resize(files.size());
  runJobs("reading sheets", files.size(), [&](std::size_t index) {
    // For example, trees/oak.svg under the folder becomes trees/oak, with forward slashes on any
    // platform. This is the name that data-kits uses.
    const auto name = files[index].lexically_relative(folder).replace_extension().generic_string();
    sheets_[index] = std::make_unique<Sheet>(name, files[index]);
  });
  for (const auto& sheet : sheets_) link(*sheet);
}

// The table points at figures inside the sheet's symbols_ vector, so no symbol may be added to a
// sheet once it is linked. Symbol names are unique over all sheets, while ids are unique just
// within their own.
void Sheets::link(Sheet& linked) {
  for (const std::string_view name : split(linked.root().text("data-kits"))) {
    const Sheet* kit = sheet(name);
    if (!kit) linked.root().fail("there is no kit " + inQuotes(name));
    linked.kits_.push_back(kit);
  }
  for (const auto& [name, figure] : linked.symbols()) {
    const auto [first, isNew] = symbols_.emplace(name, &figure);
    if (!isNew) {
      figure.element.fail("the symbol " + inQuotes(name) + " is already drawn at " +
                          first->second->element.place().text());
    }
  }
}

const Sheet* Sheets::sheet(std::string_view name) const {
  const auto found = std::ranges::find_if(sheets_, [&](const auto& sheet) { return sheet->name() == name; });
  return found == sheets_.end() ? nullptr : found->get();
}

const Figure* Sheets::symbol(std::string_view name) const {
  const auto found = symbols_.find(name);
  return found == symbols_.end() ? nullptr : found->second;
}

}  // namespace zv

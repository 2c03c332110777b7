#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/art/element.h"

namespace zv {

// What a name in a sheet stands for: an element, or one layer of a scene.
struct Figure {
  Element element;
  std::string layer;
};

struct SheetSymbol {
  std::string name;
  Figure figure;
};

// One SVG file of art/.
class Sheet {
 public:
  Sheet(std::string name, const std::filesystem::path& file);
  Sheet(const Sheet&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<SheetSymbol>& symbols() const { return symbols_; }
  // Its <style> elements.
  const std::vector<Element>& styles() const { return styles_; }
  // An id or a symbol of this sheet, or else of its kits. Null if there is none.
  const Figure* find(std::string_view name) const;
  // Changes when the sheet or any kit that it can reach does.
  std::string fingerprint() const;
  SourcePlace placeOf(std::ptrdiff_t offset) const;

 private:
  friend class Sheets;

  Element root() const { return {this, document_.document_element()}; }
  void readElement(const Element& element);
  void addSymbol(std::string_view name, const Figure& figure);
  void gather(std::map<std::string, const Sheet*>& reached) const;

  std::string name_;
  std::string file_;
  std::string source_;
  std::string sourceHash_;
  pugi::xml_document document_;
  std::map<std::string, Figure, std::less<>> ids_;
  std::map<std::string, Figure, std::less<>> symbolsByName_;
  std::vector<SheetSymbol> symbols_;
  std::vector<Element> styles_;
  std::vector<const Sheet*> kits_;
};

// All of art/.
class Sheets {
 public:
  explicit Sheets(const std::filesystem::path& folder);

  const std::vector<std::unique_ptr<Sheet>>& all() const { return sheets_; }
  // By its path under art/, without ".svg". Null if there is none.
  const Sheet* sheet(std::string_view name) const;
  const Figure* symbol(std::string_view name) const;
  // The classes that every sheet can use.
  const std::string& style() const { return style_; }

 private:
  void link(Sheet& sheet);

  std::vector<std::unique_ptr<Sheet>> sheets_;
  std::map<std::string, const Figure*, std::less<>> symbols_;
  std::string style_;
};

// The layers that a scene's `data-layers` lists, each with its symbol's name.
std::map<std::string_view, std::string_view> layersOf(const Element& scene);

}  // namespace zv

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/art/sheet.h"

namespace zv {

// What a page puts in one slot of its layout: "@left.yes Go on".
struct Entry {
  std::string value;
  std::string look;
  SourcePlace place;
};

struct Page {
  SourcePlace place;
  std::map<std::string, Entry, std::less<>> slots;
};

// A symbol whose frames are pages, and the pages written for it so far, by number.
struct Book {
  const SheetSymbol* layout = nullptr;
  std::string headingSlot;  // takes what follows the number; empty if nothing may
  std::map<int, Page> pages;
};

// By the word that starts their pages' headings.
using Books = std::map<std::string, Book, std::less<>>;

// Reads all of words/ into the books that the sheets lay out.
Books readWords(const std::filesystem::path& folder, const Sheets& sheets);

}  // namespace zv

#pragma once

#include <string>

#include "bake/art/drawing.h"
#include "bake/art/words.h"

namespace zv {

// Changes when the book's layout, its words or any drawing that they show does.
std::string fingerprintOf(const Sheets& sheets, const Book& book);

// Every page set into the layout. A number without a page is an empty frame.
SymbolPlan planBook(const Sheets& sheets, const Book& book);

}  // namespace zv

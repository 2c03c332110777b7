/*
 * Bakes the art, turns the sheets and word files a request names into picks, and saves one picture
 * of them all. The picks from the command line stay first, followed by those of the sheets and
 * then of the words. Baking comes before the library is opened on the folder it fills.
 */
#include "bake/art/bake_art.h"
#include "bake/art/fonts.h"
#include "bake/art/text.h"
#include "bake/art/words.h"
#include "bake/common/jobs.h"
#include "look/views.h"

namespace zv {
namespace {

void pickSheets(Request& request, const Sheets& sheets) {
  for (const std::string& name : request.sheets) {
    const Sheet* sheet = sheets.sheet(name);
    if (!sheet) throw std::runtime_error("there is no sheet " + inQuotes(name));
    for (const SheetSymbol& symbol : sheet->symbols()) request.picks.push_back({symbol.name});
  }
}

void pickPages(Request& request, const Sheets& sheets, const std::filesystem::path& folder) {
  const Books books = readWords(folder, sheets);
  for (const std::string& name : request.wordFiles) {
    // The count before the search shows afterwards whether this file gave any page.
    const std::size_t before = request.picks.size();
    for (const auto& [kind, book] : books) {
      for (const auto& [number, page] : book.pages) {
        if (page.place.file == folder / (name + ".txt"))
          request.picks.push_back({book.layout->name, number, number});
      }
    }
    if (request.picks.size() == before) throw std::runtime_error("there are no pages in " + inQuotes(name));
  }
}

void look(Request request) {
  const ArtFolders folders{ZELVANE_SOURCES, ZELVANE_BUILD "/bake-cache", ZELVANE_BUILD "/data"};
  bakeArt(folders);
  const Sheets sheets(folders.sources / "art");
  pickSheets(request, sheets);
  pickPages(request, sheets, folders.sources / "words");
  // Has to come before the drawing, which picks its fonts by name.
  useOnlyGameFonts();
  const Library library(folders.data);
  (request.compose ? saveComposition : saveContactSheet)(library, request);
}

}  // namespace
}  // namespace zv

int main(int count, char** arguments) {
  return zv::runTool([&] { zv::look(zv::parseRequest({arguments + 1, arguments + count})); });
}

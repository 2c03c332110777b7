#include "bake/art/bake_art.h"
#include "bake/art/fonts.h"
#include "bake/art/sheet.h"
#include "bake/art/text.h"
#include "bake/common/jobs.h"
#include "look/views.h"

namespace zv {
namespace {

void pickSheets(Request& request, const std::filesystem::path& artFolder) {
  const Sheets sheets(artFolder);
  for (const std::string& name : request.sheets) {
    const Sheet* sheet = sheets.sheet(name);
    if (!sheet) throw std::runtime_error("there is no sheet " + inQuotes(name));
    for (const SheetSymbol& symbol : sheet->symbols()) request.picks.push_back({symbol.name});
  }
}

void look(Request request) {
  const ArtFolders folders{ZELVANE_SOURCES, ZELVANE_BUILD "/bake-cache", ZELVANE_BUILD "/data"};
  bakeArt(folders);
  pickSheets(request, folders.sources / "art");
  useOnlyGameFonts();
  const Library library(folders.data);
  (request.compose ? saveComposition : saveContactSheet)(library, request);
}

}  // namespace
}  // namespace zv

int main(int count, char** arguments) {
  return zv::runTool([&] { zv::look(zv::parseRequest({arguments + 1, arguments + count})); });
}

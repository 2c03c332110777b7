/*
 * Turns the books and sheets of the sources into batches, bakes them through a cache and brings
 * the data folder into line with the result. A batch pairs a fingerprint with a function that
 * makes the plans. All reading and baking comes before publish, the one step here that writes to
 * the data folder, so a source that throws leaves that folder alone.
 */
#include "bake/art/bake_art.h"

#include "bake/art/expander.h"
#include "bake/art/fonts.h"
#include "bake/art/pages.h"
#include "bake/common/files.h"
#include "platform/manifest.h"
#include "platform/symbol_file.h"

namespace zv {

namespace fs = std::filesystem;

namespace {

// The shared style is part of the key, so changing it changes the key of each sheet and book. The
// function holds references to the sheets and the sheet, which must outlive the batch.
Batch batchOf(const Sheets& sheets, const Sheet& sheet) {
  return {sheets.style() + sheet.fingerprint(), [&] {
            std::vector<SymbolPlan> plans;
            for (const SheetSymbol& symbol : sheet.symbols()) {
              if (!symbol.figure.element.has("data-pages")) plans.push_back(planSymbol(sheets, symbol));
            }
            return plans;
          }};
}

Batch batchOf(const Sheets& sheets, const Book& book) {
  return {sheets.style() + fingerprintOf(sheets, book), [&] { return std::vector{planBook(sheets, book)}; }};
}

// The map keeps the lines sorted, so equal contents give equal text whatever order they were found
// in.
std::string listOf(const std::map<std::string, std::string>& lines) {
  std::string text(artfiles::listHead);
  for (const auto& [first, second] : lines) text += first + ' ' + second + '\n';
  return text += artfiles::listFoot;
}

// Symbols and fonts are read before anything is drawn, and so come with the first download.
std::vector<std::string> groupsOf(const Baked& baked, const std::string& file) {
  const auto shown = baked.groups.find(file);
  if (shown == baked.groups.end()) return {std::string(manifest::start)};
  return {shown->second.begin(), shown->second.end()};
}

void publish(const Baked& baked, const Cache& cache, const fs::path& data) {
  const fs::path folder = data / artfiles::folder;
  const std::string manifestFile = fs::path(manifest::ofArt).lexically_relative(artfiles::folder).string();
  std::map<std::string, fs::path> origins = fontFiles();
  // A name that a font already has keeps the font's origin, since emplace does not overwrite.
  for (const std::string& file : baked.files) origins.emplace(file, cachedFile(cache, file));

  std::map<std::string, std::string> sizes;
  std::vector<ManifestEntry> listed;
  for (const auto& [file, origin] : origins) {
    // Baked files are named after their contents, so one of the right size need not be read.
    const auto size = fs::file_size(origin);
    // For a missing file this overload returns the largest value instead of throwing, which
    // matches no real size, so the file is written.
    std::error_code absent;
    if (fs::file_size(folder / file, absent) != size) writeFile(folder / file, readFile(origin));
    sizes[file] = std::to_string(size);
    listed.push_back({std::string(artfiles::folder) + '/' + file, size, groupsOf(baked, file)});
  }
  // Names here are relative to the art folder, as removeAllBut gets them, hence the
  // lexically_relative calls for the manifest and the pack.
  std::set<std::string> files{manifestFile};
  for (const auto& [file, size] : sizes) files.insert(file);
  for (const auto& [file, text] :
       {std::pair{artfiles::inventory, listOf(sizes)}, std::pair{artfiles::index, listOf(baked.symbols)}}) {
    writeIfChanged(folder / file, text);
    listed.push_back({std::string(artfiles::folder) + '/' + file, text.size(), groupsOf(baked, file)});
    files.insert(file);
  }
  writeIfChanged(folder / manifestFile, writeManifest(listed));
  writeIfChanged(data / manifest::packOfArt, packOf(listed, data));
  files.insert(fs::path(manifest::packOfArt).lexically_relative(artfiles::folder).string());
  // Last, so that old files stay until the new manifest and pack are written.
  removeAllBut(folder, files);
}

}  // namespace

Baked bakeArt(const ArtFolders& folders) {
  const Sheets sheets(folders.sources / "art");
  const Books books = readWords(folders.sources / "words", sheets);
  std::vector<Batch> batches;
  for (const auto& [kind, book] : books) batches.push_back(batchOf(sheets, book));
  for (const auto& sheet : sheets.all()) batches.push_back(batchOf(sheets, *sheet));

  const Cache cache(folders.cache);
  const Baked baked = bakeBatches(batches, cache);
  publish(baked, cache, folders.data);
  return baked;
}

}  // namespace zv

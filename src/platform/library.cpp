#include "platform/library.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>

#include "platform/data_error.h"
#include "platform/file_shelf.h"
#include "platform/symbol_file.h"

namespace zv {

namespace fs = std::filesystem;

namespace {

// The index, the lists and the symbols are read by play itself, and so are all here from the start.
std::string contentsOf(const fs::path& file) {
  std::error_code failure;
  const std::uintmax_t size = fs::file_size(file, failure);
  if (failure) throw DataError(file, "is missing");
  std::string bytes(size, '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), std::ssize(bytes))) throw DataError(file, "cannot be read");
  return bytes;
}

// Hands over the two words of each line of one of the bake's lists.
void readList(const fs::path& file, auto takeLine) {
  const std::string text = contentsOf(file);
  if (!text.starts_with(artfiles::listHead)) throw DataError(file, "is damaged");
  std::string_view rest = std::string_view(text).substr(artfiles::listHead.size());
  while (rest != artfiles::listFoot) {
    const std::size_t space = rest.find(' '), end = rest.find('\n');
    if (end == rest.npos || space > end) throw DataError(file, "is damaged");
    takeLine(rest.substr(0, space), rest.substr(space + 1, end - space - 1));
    rest.remove_prefix(end + 1);
  }
}

// The names and ids of the symbols of an index, or of a library made in memory.
using Index = std::map<std::string, std::string, std::less<>>;

Index readIndex(const fs::path& file) {
  Index index;
  readList(file, [&](std::string_view name, std::string_view id) { index.emplace(name, id); });
  return index;
}

// Symbols asked for lately stay loaded though nobody holds them, such as the balloons' pages, which each
// balloon asks for anew, and the many that a battle shows a few at a time: reading one again takes a frame a
// hundred microseconds, mostly in its checksum. Even the largest 256 come to a few megabytes.
FileShelf<StoredSymbol>& storedSymbols() {
  static FileShelf<StoredSymbol> shelf(256);
  return shelf;
}

FileShelf<Index>& indexes() {
  static FileShelf<Index> shelf(4);
  return shelf;
}

}  // namespace

struct Library::Contents {
  std::shared_ptr<const DataFiles> data;
  fs::path folder;
  std::shared_ptr<const Index> index;
  std::optional<FileStamp> baked;  // the index's, which the bake wrote with the symbols
  // Those that `symbol` handed out, for good, and all of a library made in memory.
  std::map<std::string, std::shared_ptr<const StoredSymbol>, std::less<>> pinned;

  const std::string& id(ArtName name) const;
  std::shared_ptr<const StoredSymbol> load(ArtName name);
};

const std::string& Library::Contents::id(ArtName name) const {
  const auto found = index->find(name.text);
  if (found == index->end()) {
    throw DataError(folder / artfiles::index, "has no symbol \"" + std::string(name.text) + "\"");
  }
  return found->second;
}

std::shared_ptr<const StoredSymbol> Library::Contents::load(ArtName name) {
  const std::string& stored = id(name);
  if (const auto found = pinned.find(name.text); found != pinned.end()) return found->second;
  const fs::path file = folder / artfiles::symbol(stored);
  auto loaded = storedSymbols().get(file, baked, [&] {
    std::optional<StoredSymbol> decoded = decodeSymbol(contentsOf(file));
    if (!decoded) throw DataError(file, "is damaged");
    return std::move(*decoded);
  });
  if (loaded->symbol.name != name.text) throw DataError(file, "is damaged");
  return loaded;
}

Library::Library(std::shared_ptr<const DataFiles> data)
    : contents_(new Contents{data, data->folder() / artfiles::folder}) {
  const fs::path index = contents_->folder / artfiles::index;
  contents_->baked = FileStamp::of(index);
  contents_->index = indexes().get(index, contents_->baked, [&] { return readIndex(index); });
}

Library::Library(const fs::path& dataFolder) : Library(std::make_shared<const DataFiles>(dataFolder)) {}

Library::Library(std::vector<Symbol> symbols)
    : contents_(new Contents{std::make_shared<const DataFiles>("")}) {
  auto index = std::make_shared<Index>();
  for (const Symbol& symbol : symbols) {
    index->emplace(symbol.name, "");
    contents_->pinned[symbol.name] = std::make_shared<const StoredSymbol>(StoredSymbol{symbol});
  }
  contents_->index = std::move(index);
}

Library::~Library() = default;

void Library::checkFiles() const {
  readList(contents_->folder / artfiles::inventory, [&](std::string_view name, std::string_view size) {
    const fs::path file = contents_->folder / name;
    const std::optional<std::uintmax_t> baked = contents_->data->size(file);
    if (!baked) throw DataError(file, "is missing");
    if (std::to_string(*baked) != size) throw DataError(file, "is damaged");
  });
}

const Symbol& Library::symbol(ArtName name) const {
  std::shared_ptr<const StoredSymbol> loaded = contents_->load(name);
  contents_->pinned.emplace(name.text, loaded);
  return loaded->symbol;
}

std::shared_ptr<const Symbol> Library::share(ArtName name) const {
  std::shared_ptr<const StoredSymbol> loaded = contents_->load(name);
  return {loaded, &loaded->symbol};
}

std::vector<std::string> Library::symbolNames() const {
  std::vector<std::string> names;
  for (const auto& [name, id] : *contents_->index) names.push_back(name);
  return names;
}

fs::path Library::imageFile(const Picture& picture) const {
  return contents_->folder / artfiles::image(picture.id);
}

bool Library::hasArrived(const Picture& picture, DataFiles::Wanted wanted) const {
  return contents_->data->here(imageFile(picture), wanted);
}

fs::path Library::fontFile(Font font) const { return contents_->folder / artfiles::font(font); }

}  // namespace zv

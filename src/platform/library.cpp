#include "platform/library.h"

#include <algorithm>
#include <deque>

#include <fstream>
#include <map>
#include <optional>
#include <unordered_set>

#include "platform/data_error.h"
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

}  // namespace

struct Library::Contents {
  struct Entry {
    std::string id;
    std::shared_ptr<StoredSymbol> pinned;  // for good
    std::weak_ptr<StoredSymbol> live;
  };

  // Symbols asked for lately stay loaded though nobody holds them, such as the balloons' pages, which each
  // balloon asks for anew, and the many that a battle shows a few at a time: reading one again takes a
  // frame a hundred microseconds, mostly in its checksum. Even the largest 256 come to a few megabytes.
  static constexpr std::size_t keptLately = 256;

  std::shared_ptr<const DataFiles> data;
  fs::path folder;
  std::map<std::string, Entry, std::less<>> symbols;
  std::deque<std::shared_ptr<StoredSymbol>> lately;
  std::unordered_set<const StoredSymbol*> latelyKept;  // the same, to be looked up at every `share`

  Entry& entry(ArtName name);
  std::shared_ptr<StoredSymbol> load(ArtName name);
  void remember(const std::shared_ptr<StoredSymbol>& symbol);
};

Library::Contents::Entry& Library::Contents::entry(ArtName name) {
  const auto found = symbols.find(name.text);
  if (found == symbols.end()) {
    throw DataError(folder / artfiles::index, "has no symbol \"" + std::string(name.text) + "\"");
  }
  return found->second;
}

std::shared_ptr<StoredSymbol> Library::Contents::load(ArtName name) {
  Entry& found = entry(name);
  if (found.pinned) return found.pinned;
  if (auto alive = found.live.lock()) return alive;
  const fs::path file = folder / artfiles::symbol(found.id);
  std::optional<StoredSymbol> stored = decodeSymbol(contentsOf(file));
  if (!stored || stored->symbol.name != name.text) throw DataError(file, "is damaged");
  auto loaded = std::make_shared<StoredSymbol>(std::move(*stored));
  found.live = loaded;
  return loaded;
}

void Library::Contents::remember(const std::shared_ptr<StoredSymbol>& symbol) {
  if (!latelyKept.insert(symbol.get()).second) return;
  lately.push_back(symbol);
  if (lately.size() <= keptLately) return;
  latelyKept.erase(lately.front().get());
  lately.pop_front();
}

Library::Library(std::shared_ptr<const DataFiles> data)
    : contents_(new Contents{data, data->folder() / artfiles::folder}) {
  readList(contents_->folder / artfiles::index, [&](std::string_view name, std::string_view id) {
    contents_->symbols.emplace(name, Contents::Entry{std::string(id)});
  });
}

Library::Library(const fs::path& dataFolder) : Library(std::make_shared<const DataFiles>(dataFolder)) {}

Library::Library(std::vector<Symbol> symbols)
    : contents_(new Contents{std::make_shared<const DataFiles>("")}) {
  for (const Symbol& symbol : symbols) {
    contents_->symbols[symbol.name].pinned = std::make_shared<StoredSymbol>(StoredSymbol{symbol});
  }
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
  std::shared_ptr<StoredSymbol> loaded = contents_->load(name);
  contents_->entry(name).pinned = loaded;
  return loaded->symbol;
}

std::shared_ptr<const Symbol> Library::share(ArtName name) const {
  std::shared_ptr<StoredSymbol> loaded = contents_->load(name);
  contents_->remember(loaded);
  return {loaded, &loaded->symbol};
}

std::vector<std::string> Library::symbolNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : contents_->symbols) names.push_back(name);
  return names;
}

fs::path Library::imageFile(const Picture& picture) const {
  return contents_->folder / artfiles::image(picture.id);
}

bool Library::hasArrived(const Picture& picture) const { return contents_->data->here(imageFile(picture)); }

fs::path Library::fontFile(Font font) const { return contents_->folder / artfiles::font(font); }

}  // namespace zv

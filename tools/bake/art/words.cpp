/*
 * Reads the word files into books of pages, one book for each symbol whose element has data-pages.
 * emptyBooks sets up the books from the sheets, WordsReader::read fills them line by line, and
 * finish checks the pages, adds the speakers' slots and moves the books out, which uses up the
 * reader. Between lines the state is in page_: it points at the page or speaker that takes the
 * next slots, and is null where a heading is due. Books point at symbols inside the sheets, so the
 * sheets must outlive them.
 */
#include "bake/art/words.h"

#include <cctype>
#include <sstream>

#include "bake/art/text.h"
#include "bake/common/files.h"

namespace zv {
namespace {

constexpr const char* speakerWord = "speaker";

// Takes the first word off a line.
std::string takeWord(std::string_view& line) {
  // The line must not start with white space, or the word comes out empty. "@left.yes Go on" gives
  // "@left.yes" and leaves "Go on".
  const std::string word(line.substr(0, line.find_first_of(whiteSpace)));
  line = trimmed(line.substr(word.size()));
  return word;
}

// Two texts that differ only in case, stars and punctuation are the same line.
std::string gist(std::string_view text) {
  std::string letters;
  // isalnum and tolower need a value that fits an unsigned char, and a plain char may be negative.
  for (const unsigned char letter : text) {
    if (std::isalnum(letter)) letters += static_cast<char>(std::tolower(letter));
  }
  // Text of punctuation alone stands for itself, or "..." and "?!" would count as the same line.
  return letters.empty() ? std::string(text) : letters;
}

Books emptyBooks(const Sheets& sheets) {
  Books books;
  for (const auto& sheet : sheets.all()) {
    for (const SheetSymbol& symbol : sheet->symbols()) {
      const Element& layout = symbol.figure.element;
      if (!layout.has("data-pages")) continue;
      std::string_view heading = trimmed(layout.text("data-pages"));
      // A data-pages of "balloon speaker" gives the kind balloon and leaves speaker as the heading
      // slot.
      const std::string kind = takeWord(heading);
      if (kind.empty() || !books.emplace(kind, Book{&symbol, std::string(heading)}).second) {
        layout.reject("data-pages", "a heading's first word that no other layout has");
      }
    }
  }
  return books;
}

class WordsReader {
 public:
  explicit WordsReader(const Sheets& sheets) : books_(emptyBooks(sheets)) {}

  void read(const std::filesystem::path& file) {
    std::istringstream lines(readFile(file));
    place_ = {file};
    // A page does not run on into the next file.
    page_ = nullptr;
    for (std::string line; std::getline(lines, line);) {
      ++place_.line;
      readLine(trimmed(line));
    }
  }

  // Speakers are looked up last, as one may be declared in any file.
  Books finish() {
    for (auto& [kind, book] : books_) {
      for (auto& [number, page] : book.pages) {
        checkText(page);
        if (book.headingSlot == speakerWord) addSpeaker(page);
      }
    }
    return std::move(books_);
  }

 private:
  [[noreturn]] void fail(const std::string& problem) const { throw SourceError(place_, problem); }

  void readLine(std::string_view line) {
    // Comes before the check for a blank line, so a # line inside a page does not end it.
    if (line.starts_with('#')) return;
    std::string_view rest = line;
    const std::string word = takeWord(rest);
    // A blank line ends the page. Inside one, a kind's word opens a new page just when a whole
    // number follows: "balloon 2 knight" does, while "balloon rides" is text.
    if (line.empty()) {
      page_ = nullptr;
    } else if (books_.contains(word) && (!page_ || parseWhole(rest.substr(0, rest.find(' '))))) {
      startPage(word, rest);
    } else if (!page_) {
      if (word != speakerWord)
        fail("a heading such as \"balloon 148 knight\" should come here, not " + inQuotes(word));
      startSpeaker(rest);
    } else if (word.starts_with('@')) {
      fill(word.substr(1), rest);
    } else {
      // Loose lines are joined with spaces into one entry, whose place stays that of the line that
      // began it.
      std::string& text = page_->slots.try_emplace("text", Entry{.place = place_}).first->second.value;
      text += (text.empty() ? "" : " ") + std::string(line);
    }
  }

  template <class Pages>
  void open(Pages& pages, const typename Pages::key_type& key, const std::string& title) {
    const auto [entry, isNew] = pages.emplace(key, Page{place_});
    if (!isNew) fail(title + " is already given at " + entry->second.place.text());
    // A map's entries do not move when others are added, so the pointer holds while the page is
    // read.
    page_ = &entry->second;
  }

  void startPage(const std::string& kind, std::string_view heading) {
    Book& book = books_.at(kind);
    const int last = book.layout->figure.element.count("data-frames", 1);
    // A missing or malformed number becomes 0, which the range check refuses.
    const int number = parseWhole(takeWord(heading)).value_or(0);
    if (number < 1 || number > last) fail(kind + " needs a number from 1 to " + std::to_string(last));
    // Has to come before fill, which writes to the page that open puts in page_.
    open(book.pages, number, kind + " " + std::to_string(number));
    if (!book.headingSlot.empty()) {
      fill(book.headingSlot, heading);
    } else if (!heading.empty()) {
      fail("this heading ends at its number");
    }
  }

  void startSpeaker(std::string_view heading) {
    // "speaker knight Sir Oak" has the key knight and the name Sir Oak; fill refuses a missing
    // name.
    const std::string key = takeWord(heading);
    open(speakers_, key, "the speaker " + inQuotes(key));
    fill("name", heading);
  }

  void fill(const std::string& slotAndLook, std::string_view value) {
    // "left.yes" is the slot left with the look yes. Slots are keyed without the look, so left.yes
    // and left.no clash on one page.
    const std::size_t dot = slotAndLook.find('.');
    const std::string slot = slotAndLook.substr(0, dot);
    const std::string look = dot == slotAndLook.npos ? "" : slotAndLook.substr(dot + 1);
    if (value.empty()) fail("the " + slot + " is missing");
    if (!page_->slots.emplace(slot, Entry{std::string(value), look, place_}).second) {
      fail("the " + slot + " is given twice");
    }
  }

  void checkText(const Page& page) {
    const auto text = page.slots.find("text");
    if (text == page.slots.end()) throw SourceError(page.place, "this page has no text");
    // said_ is shared by all the books, so words may not be repeated from one kind of page to
    // another either.
    const auto [first, isNew] = said_.emplace(gist(text->second.value), page.place);
    if (!isNew) throw SourceError(page.place, "these words are already said at " + first->second.text());
  }

  void addSpeaker(Page& page) const {
    // The slot held just the speaker's key, so it is taken out. startPage has filled it on each
    // page of such a book, so there is one to extract.
    const std::string key = page.slots.extract(speakerWord).mapped().value;
    const auto speaker = speakers_.find(key);
    if (speaker == speakers_.end()) throw SourceError(page.place, "there is no speaker " + inQuotes(key));
    const auto& [place, slots] = speaker->second;
    if (!slots.contains("portrait") || slots.contains("text")) {
      throw SourceError(place, "a speaker has a @portrait and no text");
    }
    // insert keeps what is already there, so a page's own @name or @portrait wins over the
    // speaker's.
    page.slots.insert(slots.begin(), slots.end());
  }

  Books books_;
  std::map<std::string, Page> speakers_;
  std::map<std::string, SourcePlace> said_;
  SourcePlace place_;
  Page* page_ = nullptr;  // the page or speaker being read
};

}  // namespace

Books readWords(const std::filesystem::path& folder, const Sheets& sheets) {
  WordsReader reader(sheets);
  for (const auto& file : findSources(folder, ".txt")) reader.read(file);
  return reader.finish();
}

}  // namespace zv

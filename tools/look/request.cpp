/*
 * Turns the command line into a request, or throws an error that carries the usage text.
 * `parseRequest` goes through the arguments once, taking bare words as picks and handing each
 * option that needs a value to `takeOption`. The small parsers below check their own text and
 * reject it whole, so no half-read value gets into the request.
 */
#include "look/request.h"

#include <map>
#include <stdexcept>

#include "bake/art/text.h"

namespace zv {
namespace {

constexpr const char* usage =
    R"(usage: zelvane-look OUT.png [options] name[:first[-last[/step]]][@x,y[,scale]] ...
  --sheet home/farm   every symbol of that sheet
  --words home/farm   every page of that file of words
  --compose           stacks the symbols on the play area in place of a contact sheet
  --walls name        overlays that symbol's solid points in red (implies --compose)
  --view l,t,r,b      the part of the play area to show (implies --compose)
  --zoom 2            pixels to a point
  --most 12           how many frames to show of a symbol whose frames are not chosen
  --on grass          the background: grass, sand, night, white, grey or rrggbb
  --masks             shows every solid point in red)";

[[noreturn]] void reject(std::string_view argument) {
  throw std::runtime_error("cannot understand " + inQuotes(argument) + "\n" + usage);
}

// Splits the text at any of the separators. A word that is not a number, or a count outside
// `least` to `most`, rejects the whole text.
std::vector<double> numbersIn(std::string_view text, std::string_view separators, std::size_t least,
                              std::size_t most) {
  std::vector<double> numbers;
  for (const std::string_view word : split(text, separators)) {
    const auto number = parseNumber(word);
    if (!number) reject(text);
    numbers.push_back(*number);
  }
  if (numbers.size() < least || numbers.size() > most) reject(text);
  return numbers;
}

double positive(std::string_view text) {
  // Text that is no number becomes 0 and is turned down by the same test.
  const double number = parseNumber(text).value_or(0);
  if (number <= 0) reject(text);
  return number;
}

// `cow:3-9/2@100,50` is cut at the `@` first, giving the place (100, 50) and leaving the scale at
// its default. The rest is cut at the colon into the name `cow` and the frames 3 to 9 in steps of
// 2.
Pick parsePick(std::string_view text) {
  Pick pick;
  if (const std::size_t at = text.find('@'); at != text.npos) {
    const auto place = numbersIn(text.substr(at + 1), ",", 2, 3);
    pick.at = {place[0], place[1]};
    if (place.size() == 3) pick.scale = place[2];
    text = text.substr(0, at);
  }
  const std::size_t colon = text.find(':');
  pick.name = text.substr(0, colon);
  if (colon != text.npos) {
    const auto frames = numbersIn(text.substr(colon + 1), "-/", 1, 3);
    pick.first = static_cast<int>(frames[0]);
    // The comparison serves as the index: `cow:4` has one number, so index 0 makes 4 the last
    // frame too, while `cow:3-9` takes index 1.
    pick.last = static_cast<int>(frames[frames.size() > 1]);
    if (frames.size() == 3) pick.step = static_cast<int>(frames[2]);
    // Frames count from 1, and a step below 1 would not move forward.
    if (pick.first < 1 || pick.step < 1) reject(text);
  }
  return pick;
}

Colour parseBackground(const std::string& text) {
  static const std::map<std::string, std::uint32_t> named{
      {"grass", 0x86cf68}, {"sand", 0xecd09a}, {"night", 0x1d1733}, {"white", 0xffffff}, {"grey", 0xb9c7c9}};
  if (named.contains(text)) return Colour::hex(named.at(text));
  // The test gives 1 or 0, which is how many characters are cut, so `#86cf68` and `86cf68` read
  // the same.
  const std::string digits = text.substr(text.starts_with('#'));
  // Once six hexadecimal digits are certain, `stoul` cannot fail.
  if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") < 6) reject(text);
  return Colour::hex(std::stoul(digits, nullptr, 16));
}

// Sheets, word files and walls add up when repeated; for the other options the last value stands.
void takeOption(Request& request, const std::string& option, const std::string& value) {
  if (option == "--sheet") {
    request.sheets.push_back(value);
  } else if (option == "--words") {
    request.wordFiles.push_back(value);
  } else if (option == "--walls") {
    request.walls.push_back(parsePick(value));
  } else if (option == "--view") {
    const auto edges = numbersIn(value, ",", 4, 4);
    request.view = {edges[0], edges[1], edges[2], edges[3]};
  } else if (option == "--zoom") {
    request.zoom = positive(value);
  } else if (option == "--most") {
    // A fraction such as 0.5 passes as positive but is cut to 0, so it is raised to 1.
    request.most = std::max(1, static_cast<int>(positive(value)));
  } else if (option == "--on") {
    request.background = parseBackground(value);
  } else {
    reject(option);
  }
}

}  // namespace

Request parseRequest(const std::vector<std::string>& arguments) {
  // The output file alone is not enough: at least one more argument has to follow it.
  if (arguments.size() < 2 || !arguments[0].ends_with(".png")) throw std::runtime_error(usage);
  Request request{.output = arguments[0]};
  for (auto next = arguments.begin() + 1; next != arguments.end();) {
    const std::string& argument = *next++;
    if (argument == "--compose") {
      request.compose = true;
    } else if (argument == "--masks") {
      request.masks = true;
    } else if (!argument.starts_with("--")) {
      request.picks.push_back(parsePick(argument));
    } else if (next == arguments.end()) {
      // Options that reach this point need a value, and none is left.
      reject(argument);
    } else {
      takeOption(request, argument, *next++);
    }
  }
  // Settled after the loop, so the order of the options does not matter.
  request.compose = request.compose || request.view || !request.walls.empty();
  return request;
}

}  // namespace zv

// The lift's card shows only the two codes that the lobby's lord gives everyone, so its techlords must tell
// them all: each code in the words of somebody whom the player meets before he needs it, and meets again on
// any later visit.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/game_test.h"

namespace zv {
namespace {

// Every balloon of the land's words, by number.
std::map<int, std::string> techvilleBalloons() {
  std::map<int, std::string> said;
  for (const auto& file : std::filesystem::directory_iterator(ZELVANE_SOURCES "/words/techville")) {
    std::ifstream in(file.path());
    std::string line;
    int current = 0;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string first;
      words >> first;
      if (first == "balloon") {
        words >> current;
      } else if (first == "speaker" || line.starts_with('#')) {
        current = 0;
      } else if (current != 0 && !line.starts_with('@')) {
        said[current] += line + ' ';
      }
    }
  }
  return said;
}

TEST(LiftCodes, TheTowersTechlordsTellEveryCode) {
  struct Row {
    const char* code;  // the buttons, apart by anything but a digit
    int balloon;
    const char* who;
  };
  const Row rows[] = {
      {"12 4 9", 287, "the lobby's lord, beside the lift"},
      {"11 2 13", 287, "the lobby's lord"},
      {"11 2 13", 107, "the oracle's Techville hint"},
      {"6 14 1", 294, "floor 2's lord"},
      {"7 5 10", 312, "floor 2's lord, once the hd room is solved"},
      {"3 16 8", 299, "floor 3's lord"},
      {"3 16 8", 291, "the data centre's lord, after the song"},
  };
  std::map<int, std::string> said = techvilleBalloons();
  std::ifstream oracle(ZELVANE_SOURCES "/words/home/oracle.txt");
  const std::string oracleWords{std::istreambuf_iterator<char>(oracle), {}};
  said[107] = oracleWords.substr(oracleWords.find("balloon 107"), 200);
  for (const Row& row : rows) {
    std::string pattern = std::regex_replace(std::string(row.code), std::regex(" "), R"(\D{1,3})");
    const std::regex code("(^|\\D)" + pattern + "(\\D|$)");
    EXPECT_TRUE(std::regex_search(said[row.balloon], code)) << row.who << " does not say " << row.code;
  }
}

}  // namespace
}  // namespace zv

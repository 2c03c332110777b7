/*
 * Holds one fixed row per land and finds it either by the `Land` value or by the name in the row.
 */
#include "shell/chalices.h"

#include <algorithm>
#include <iterator>

namespace zv {
namespace {

using W = WorldState;

// In the order of `Land`.
// clang-format off
constexpr ChaliceInfo chalices[] = {
    {"Happid",    "hapc"_art,            "Happid Chalice",    100, &W::hashapc},
    {"Glyphmoor", "alphchalice"_art,     "Glyphmoor Chalice", 101, &W::hasalphchalice},
    {"Eaternia",  "eatchalice"_art,      "Eaternian Chalice", 102, &W::haseaternianchalice},
    {"Partopian", "partchalice"_art,     "Partopian Chalice", 103, &W::hasrealpartchalice},
    {"Feard",     "feardchalice"_art,    "Feard Chalice",     104, &W::hasfeardchalice},
    {"Numerica",  "numericachalice"_art, "Numerican Chalice", 105, &W::hasnumchalice},
    {"Relaxian",  "relaxianchalice"_art, "Relaxian Chalice",  106, &W::hasrelaxianchalice},
    {"Techville", "techchalice"_art,     "Techville Chalice", 107, &W::hastechchalice},
};
// clang-format on

}  // namespace

// The land's number is the index, so the rows must keep the enum's order: `Land::Feard` is 4 and
// gives the fifth row.
const ChaliceInfo& chaliceInfo(Land land) { return chalices[static_cast<int>(land)]; }

// Matches the whole name exactly, so "Partopian" is found and "Partopia" gives null, which the
// caller must expect.
const ChaliceInfo* findChalice(std::string_view name) {
  const auto* found = std::ranges::find(chalices, name, &ChaliceInfo::name);
  return found == std::end(chalices) ? nullptr : found;
}

}  // namespace zv

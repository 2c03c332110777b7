/*
 * Keeps one fixed row per instrument, with its icon, sound stem, announcement and owned flag, for
 * code that walks them all or looks up one. The rows follow the order of `InstrumentId`, and both
 * functions give access to the same table.
 */
#include "shell/instruments.h"

namespace zv {
namespace {

using W = WorldState;
using enum InstrumentId;

// clang-format off
constexpr InstrumentInfo instruments[] = {
    {Banjo,     "banjo"_art,     "banjo",     "Banjo!",      &W::hasbanjo},
    {Trombone,  "trombone"_art,  "trombone",  "Trombone!",   &W::hastrombone},
    {Cello,     "cello"_art,     "cello",     "Cello!",      &W::hascello},
    {Clarinet,  "clarinet"_art,  "clarinet",  "Clarinet!",   &W::hasclarinet},
    {Flute,     "flute"_art,     "flute",     "Flute!",      &W::hasflute},
    {Guitar,    "guitar"_art,    "guitar",    "",            &W::hasguitar},
    {Harp,      "harp"_art,      "harp",      "Harp!",       &W::hasharp},
    {Piano,     "piano"_art,     "piano",     "",            &W::haspiano},
    {Sax,       "sax"_art,       "sax",       "",            &W::hassax},
    {Synth,     "synth"_art,     "synth",     "Synth!",      &W::hassynth},
    {Tuba,      "tuba"_art,      "tuba",      "Tuba!",       &W::hastuba},
    {Trumpet,   "trumpet"_art,   "trumpet",   "Trumpet!",    &W::hastrumpet},
    {VideoGame, "videogame"_art, "vg",        "videogame!",  &W::hasvideogame},
    {Violin,    "violin"_art,    "violin",    "violin!",     &W::hasviolin},
    {Voice,     "voice"_art,     "voice",     "Voice!",      &W::hasvoice},
    {Xylophone, "xylophone"_art, "xylophone", "Vibraphone!", &W::hasxylophone},
};
// clang-format on

}  // namespace

// `InstrumentPanel` makes its icons in this order and later finds them by id, so a change of order
// would mix them up.
std::span<const InstrumentInfo> allInstruments() { return instruments; }

// Ids start at 1, so `Banjo` is row 0 and `Xylophone`, 16, is row 15.
const InstrumentInfo& instrumentInfo(InstrumentId id) { return instruments[static_cast<int>(id) - 1]; }

}  // namespace zv

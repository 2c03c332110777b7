#pragma once

#include <array>
#include <string_view>

namespace zv {

struct InstrumentDefaults {
  std::string_view stem;
  int program;
  std::string_view range;
  double pan;
};

// Bass instruments stand near the middle; those that sound alike stand apart.
inline constexpr std::array<InstrumentDefaults, 16> instrumentDefaults = {{
    {"banjo", 105, "C3-C6", 0.4},
    {"trombone", 57, "E2-D5", 0.3},
    {"cello", 42, "C2-A5", 0.2},
    {"clarinet", 71, "D3-G6", 0.25},
    {"flute", 73, "C4-C7", -0.3},
    {"guitar", 25, "E2-D6", -0.35},
    {"harp", 46, "C1-G7", -0.4},
    {"piano", 0, "A0-C8", 0.1},
    {"sax", 65, "G#2-A5", 0.35},
    {"synth", 81, "C2-C7", -0.15},
    {"tuba", 58, "D1-F4", -0.1},
    {"trumpet", 56, "E3-C6", -0.25},
    {"vg", 80, "C2-C8", 0.15},
    {"violin", 40, "G3-E7", -0.2},
    {"voice", 53, "G2-C6", 0},
    {"xylophone", 13, "F4-C8", 0.3},
}};

inline constexpr std::string_view soloSuffix = "blast";

// The instrument that plays the track "banjo" or "banjoblast", or null.
constexpr const InstrumentDefaults* instrumentOf(std::string_view track) {
  if (track.ends_with(soloSuffix)) track.remove_suffix(soloSuffix.size());
  for (const InstrumentDefaults& instrument : instrumentDefaults) {
    if (instrument.stem == track) return &instrument;
  }
  return nullptr;
}

}  // namespace zv

#pragma once

#include "platform/names.h"

namespace zv {

// Glyphmoor's little letters, from A to Z.
inline constexpr ArtName alphabet[] = {"aa"_art, "bb"_art, "cc"_art, "dd"_art, "ee"_art, "ff"_art, "gg"_art,
                                       "hh"_art, "ii"_art, "jj"_art, "kk"_art, "ll"_art, "mm"_art, "nn"_art,
                                       "oo"_art, "pp"_art, "qq"_art, "rr"_art, "ss"_art, "tt"_art, "uu"_art,
                                       "vv"_art, "ww"_art, "xx"_art, "yy"_art, "zz"_art};

}  // namespace zv

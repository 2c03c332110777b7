#pragma once

#include <string>
#include <string_view>

namespace zv {

// Names a baked thing by all that went into it (128-bit FNV-1a). Start with the format's version, so
// that a change to the bake leaves the old entries of the cache unused.
class Hash {
 public:
  // Pieces keep their borders: "ab", "c" and "a", "bc" differ.
  Hash& add(std::string_view piece) {
    mix(std::to_string(piece.size()) + ":");
    mix(piece);
    return *this;
  }

  // 32 lower-case digits, safe as a file name everywhere.
  std::string hex() const {
    std::string digits;
    for (int shift = 0; shift < 128; shift += 4) {
      digits += "0123456789abcdef"[static_cast<unsigned>(state_ >> shift) & 15];
    }
    return digits;
  }

 private:
  using Wide = __uint128_t;

  void mix(std::string_view bytes) {
    constexpr Wide prime = (Wide{1} << 88) + 0x13b;
    for (const unsigned char byte : bytes) state_ = (state_ ^ byte) * prime;
  }

  Wide state_ = (Wide{0x6c62272e07bb0142} << 64) + 0x62b821756295c58d;
};

}  // namespace zv

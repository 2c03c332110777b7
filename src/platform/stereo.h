/*
 * Adds, subtracts and scales the two channels independently and without clamping, so a sum may
 * pass full scale.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace zv {

// One sample of sound; full scale is -1 to 1.
struct Stereo {
  float left = 0;
  float right = 0;

  // Takes the larger magnitude, so a peak under a threshold means both channels are: {-0.5, 0.2}
  // gives 0.5.
  float peak() const { return std::max(std::abs(left), std::abs(right)); }

  Stereo operator+(Stereo other) const { return {left + other.left, right + other.right}; }
  Stereo operator-(Stereo other) const { return {left - other.left, right - other.right}; }
  Stereo operator*(float gain) const { return {left * gain, right * gain}; }
  Stereo& operator+=(Stereo other) { return *this = *this + other; }
  Stereo& operator*=(float gain) { return *this = *this * gain; }
};

using Wave = std::vector<Stereo>;

}  // namespace zv

/*
 * Works out where an element's copies go, as a list of matrices in drawing order. Scattered places
 * are outermost, listed places come inside them and the grid inside those, each list multiplied
 * into the one before. Two places in data-at with a grid of 3 by 2 thus give 12 copies. The random
 * numbers depend on nothing but the seed in the attribute, so the same source gives the same
 * copies on each run.
 */
#include "bake/art/copies.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "bake/art/text.h"

namespace zv {
namespace {

std::vector<Matrix> listed(const Element& element) {
  constexpr std::string_view form = "places such as \"x,y x,y,scale x,y,scale,turn\"";
  std::vector<Matrix> copies;
  for (const std::string_view place : split(element.text("data-at"))) {
    const auto words = split(place, ",");
    if (words.size() < 2 || words.size() > 4) element.reject("data-at", form);
    // A scale or turn left out stays 1 or 0.
    double values[] = {0, 0, 1, 0};
    for (std::size_t index = 0; index < words.size(); ++index) {
      const auto value = parseNumber(words[index]);
      if (!value) element.reject("data-at", form);
      values[index] = *value;
    }
    const auto [x, y, scale, turn] = values;
    if (scale == 0) element.reject("data-at", form);
    // A scale of -2 goes on as -2 and 2, which mirrors the copy; -2 twice would turn it by half.
    copies.push_back(Matrix::placing({x, y}, scale, std::abs(scale), turn));
  }
  return copies;
}

// Goes row by row: "3 2 40 50" gives x 0, 40, 80 at y 0, then the same at y 50.
std::vector<Matrix> grid(const Element& element) {
  const auto values = element.numbers("data-grid", "columns rows dx dy");
  std::vector<Matrix> copies;
  for (int row = 0; row < values[1]; ++row) {
    for (int column = 0; column < values[0]; ++column) {
      copies.push_back({.tx = column * values[2], .ty = row * values[3]});
    }
  }
  return copies;
}

// Squared distances rank places as distances do, without a root. With no others yet, all offers
// tie and the first is taken.
double roomAround(Point place, const std::vector<Point>& others) {
  double nearest = std::numeric_limits<double>::max();
  for (const Point other : others) {
    const Point gap = other - place;
    nearest = std::min(nearest, gap.x * gap.x + gap.y * gap.y);
  }
  return nearest;
}

// Each copy takes the roomiest of a few random places, which leaves neither clumps nor rows.
std::vector<Matrix> scattered(const Element& element) {
  constexpr int tries = 6;
  const auto values = element.numbers("data-scatter", "count seed left top right bottom");
  // The engine's own numbers are the same everywhere; those of the standard distributions are not.
  std::mt19937 random(static_cast<int>(values[1]));
  // The engine gives 32 bits, so the fraction runs from 0 to just below 1.
  const auto between = [&](double low, double high) { return std::lerp(low, high, random() / 0x1p32); };

  std::vector<Point> places;
  while (places.size() < values[0]) {
    std::vector<Point> offers(tries);
    // Braces fix the order, x drawn before y; a change of order would move the copies of existing
    // seeds.
    for (Point& offer : offers) offer = {between(values[2], values[4]), between(values[3], values[5])};
    places.push_back(std::ranges::max(offers, {}, [&](Point offer) { return roomAround(offer, places); }));
  }

  // What is lower on the screen is nearer, and overlaps what is behind it.
  std::ranges::stable_sort(places, {}, &Point::y);
  std::vector<Matrix> copies;
  for (const Point place : places) copies.push_back({.tx = place.x, .ty = place.y});
  return copies;
}

std::vector<Matrix> eachWithEach(const std::vector<Matrix>& outer, const std::vector<Matrix>& inner) {
  std::vector<Matrix> copies;
  for (const Matrix& first : outer) {
    for (const Matrix& second : inner) copies.push_back(first * second);
  }
  return copies;
}

}  // namespace

std::vector<Matrix> copiesOf(const Element& element) {
  // Starts from one default matrix, as multiplying into an empty list would leave no copies.
  std::vector<Matrix> copies(1);
  if (element.has("data-scatter")) copies = scattered(element);
  if (element.has("data-at")) copies = eachWithEach(copies, listed(element));
  if (element.has("data-grid")) copies = eachWithEach(copies, grid(element));
  return copies;
}

}  // namespace zv

/*
 * Supplies whole-range algorithms as function objects in zv::compat and publishes one constant of
 * each under std::ranges or std::views, so callers use the standard spelling. Some walk the range
 * themselves and others wrap the iterator-pair algorithm; where there is a projection, each
 * element goes through it before it is tested or compared. Three-way comparison of strings, string
 * views and tuples, and to_chars for double, go straight into std. The version test stands after
 * the includes because the library's own headers define _LIBCPP_VERSION; where it fails, only the
 * includes remain.
 */
#pragma once

// What the browser's standard library (libc++ 13) lacks of C++20 and the game uses. The web build puts this
// before every source, so that the game is written once, to the standard. Each piece follows the standard's
// own wording for the cases the game meets, and no more; a newer library has them all and this file goes.

#include <algorithm>
#include <charconv>
#include <compare>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

namespace zv::compat {

// Range& collapses to an lvalue reference even for a temporary, so the result is always a plain
// iterator, a const one for a const container. Nothing marks an iterator into a temporary as
// dangling: the range must outlive what these algorithms return.
template <typename Range>
using Iterator = decltype(std::ranges::begin(std::declval<Range&>()));

// a <=> b for members that may have only <, as the standard's defaulted comparisons do.
struct SynthThreeWay {
  template <typename A, typename B>
  constexpr auto operator()(const A& a, const B& b) const {
    if constexpr (requires { a <=> b; }) {
      return a <=> b;
    } else {
      // Two uses of < give the order, so values of which neither is less count as equivalent; the
      // category is weak because they need not be equal.
      return a < b   ? std::weak_ordering::less
             : b < a ? std::weak_ordering::greater
                     : std::weak_ordering::equivalent;
    }
  }
};

// The algorithms on whole ranges, with projections, as the game calls them.
struct Find {
  template <typename Range, typename Value, typename Projection = std::identity>
  constexpr Iterator<Range> operator()(Range&& range, const Value& value, Projection projection = {}) const {
    auto at = std::ranges::begin(range);
    for (const auto end = std::ranges::end(range); at != end; ++at) {
      if (std::invoke(projection, *at) == value) break;
    }
    // Equals the end when nothing matched, as for an empty range.
    return at;
  }
};

struct FindIf {
  template <typename Range, typename Test, typename Projection = std::identity>
  constexpr Iterator<Range> operator()(Range&& range, Test test, Projection projection = {}) const {
    auto at = std::ranges::begin(range);
    for (const auto end = std::ranges::end(range); at != end; ++at) {
      if (std::invoke(test, std::invoke(projection, *at))) break;
    }
    return at;
  }
};

struct AnyOf {
  template <typename Range, typename Test, typename Projection = std::identity>
  constexpr bool operator()(Range&& range, Test test, Projection projection = {}) const {
    // std::ref keeps the caller's test and projection from being copied on the way down. An empty
    // range gives false, since FindIf then returns the end at once.
    return FindIf{}(range, std::ref(test), std::ref(projection)) != std::ranges::end(range);
  }
};

struct AllOf {
  template <typename Range, typename Test, typename Projection = std::identity>
  constexpr bool operator()(Range&& range, Test test, Projection projection = {}) const {
    // All pass when none fails, so the walk stops at the first failure and an empty range gives
    // true.
    return !AnyOf{}(range, std::not_fn(std::ref(test)), std::ref(projection));
  }
};

struct NoneOf {
  template <typename Range, typename Test, typename Projection = std::identity>
  constexpr bool operator()(Range&& range, Test test, Projection projection = {}) const {
    return !AnyOf{}(range, std::ref(test), std::ref(projection));
  }
};

struct CountIf {
  template <typename Range, typename Test, typename Projection = std::identity>
  constexpr std::ptrdiff_t operator()(Range&& range, Test test, Projection projection = {}) const {
    std::ptrdiff_t count = 0;
    for (auto&& element : range) count += std::invoke(test, std::invoke(projection, element)) ? 1 : 0;
    return count;
  }
};

struct Count {
  template <typename Range, typename Value, typename Projection = std::identity>
  constexpr std::ptrdiff_t operator()(Range&& range, const Value& value, Projection projection = {}) const {
    // The lambda gets the element already projected by CountIf, so the projection must not be
    // applied again here.
    return CountIf{}(
        range, [&value](const auto& element) { return element == value; }, std::ref(projection));
  }
};

struct MinElement {
  template <typename Range, typename Less = std::ranges::less, typename Projection = std::identity>
  constexpr Iterator<Range> operator()(Range&& range, Less less = {}, Projection projection = {}) const {
    auto least = std::ranges::begin(range);
    const auto end = std::ranges::end(range);
    // An empty range has to leave here, as std::next below would step past its end.
    if (least == end) return least;
    for (auto at = std::next(least); at != end; ++at) {
      // Only a strictly smaller element replaces the least, so the first of equals wins: {3, 1, 1}
      // gives the second element.
      if (std::invoke(less, std::invoke(projection, *at), std::invoke(projection, *least))) least = at;
    }
    return least;
  }
};

// The range must already be ordered by `less` over the projected elements. The result is the first
// element not less than the value: in {10, 20, 20, 30}, 20 gives the second element, 25 the fourth
// and 40 the end. Only elements are projected, so the value is given in projected form.
struct LowerBound {
  template <typename Range, typename Value, typename Less = std::ranges::less,
            typename Projection = std::identity>
  constexpr Iterator<Range> operator()(Range&& range, const Value& value, Less less = {},
                                       Projection projection = {}) const {
    return std::lower_bound(std::ranges::begin(range), std::ranges::end(range), value,
                            [&](const auto& element, const Value& sought) {
                              return std::invoke(less, std::invoke(projection, element), sought);
                            });
  }
};

// Elements that compare equal may change places; StableSort keeps their order. `less` must be a
// strict ordering, false for equal elements.
struct Sort {
  template <typename Range, typename Less = std::ranges::less, typename Projection = std::identity>
  constexpr Iterator<Range> operator()(Range&& range, Less less = {}, Projection projection = {}) const {
    std::sort(std::ranges::begin(range), std::ranges::end(range), [&](const auto& a, const auto& b) {
      return std::invoke(less, std::invoke(projection, a), std::invoke(projection, b));
    });
    return std::ranges::end(range);
  }
};

struct StableSort {
  template <typename Range, typename Less = std::ranges::less, typename Projection = std::identity>
  Iterator<Range> operator()(Range&& range, Less less = {}, Projection projection = {}) const {
    std::stable_sort(std::ranges::begin(range), std::ranges::end(range), [&](const auto& a, const auto& b) {
      return std::invoke(less, std::invoke(projection, a), std::invoke(projection, b));
    });
    return std::ranges::end(range);
  }
};

struct Reverse {
  template <typename Range>
  constexpr Iterator<Range> operator()(Range&& range) const {
    std::reverse(std::ranges::begin(range), std::ranges::end(range));
    return std::ranges::end(range);
  }
};

struct Equal {
  template <typename A, typename B, typename Same = std::ranges::equal_to,
            typename ProjectionA = std::identity, typename ProjectionB = std::identity>
  constexpr bool operator()(A&& a, B&& b, Same same = {}, ProjectionA projectA = {},
                            ProjectionB projectB = {}) const {
    auto atA = std::ranges::begin(a);
    auto atB = std::ranges::begin(b);
    const auto endA = std::ranges::end(a);
    const auto endB = std::ranges::end(b);
    for (; atA != endA && atB != endB; ++atA, ++atB) {
      if (!std::invoke(same, std::invoke(projectA, *atA), std::invoke(projectB, *atB))) return false;
    }
    // The loop ends with the shorter range, so both must be used up: {1, 2} against {1, 2, 3}
    // stops with 3 left over and is unequal, while two empty ranges are equal.
    return atA == endA && atB == endB;
  }
};

// Only the two results that the game reads; the standard's have the same member names.
template <typename In, typename Out>
struct InOut {
  In in;
  Out out;
};

// The three-argument std::move here is the algorithm, not the cast. The source keeps its length,
// with its elements moved from, and `out` needs room for them all or must be an inserter.
struct Move {
  template <typename Range, typename Out>
  constexpr auto operator()(Range&& range, Out out) const {
    auto end = std::ranges::end(range);
    return InOut<decltype(end), Out>{end, std::move(std::ranges::begin(range), end, out)};
  }
};

struct Transform {
  template <typename Range, typename Out, typename Change, typename Projection = std::identity>
  constexpr auto operator()(Range&& range, Out out, Change change, Projection projection = {}) const {
    auto end = std::ranges::end(range);
    for (auto at = std::ranges::begin(range); at != end; ++at, ++out) {
      *out = std::invoke(change, std::invoke(projection, *at));
    }
    // `out` has advanced once per element, so it stands just after the last one written.
    return InOut<decltype(end), Out>{end, out};
  }
};

// `range | std::views::reverse`, for a range that outlives the loop over it.
struct ReverseView {
  // Taking Range& keeps out ordinary temporaries, whose elements the returned pair of iterators
  // would outlive. The operator is found through its ReverseView argument.
  template <std::ranges::bidirectional_range Range>
  friend constexpr auto operator|(Range& range, ReverseView) {
    return std::ranges::subrange(std::make_reverse_iterator(std::ranges::end(range)),
                                 std::make_reverse_iterator(std::ranges::begin(range)));
  }
};

}  // namespace zv::compat

namespace std::ranges {
// Each name is an object, not a function, so an unqualified call that finds it does no
// argument-dependent lookup.
inline constexpr zv::compat::Find find;
inline constexpr zv::compat::FindIf find_if;
inline constexpr zv::compat::AnyOf any_of;
inline constexpr zv::compat::AllOf all_of;
inline constexpr zv::compat::NoneOf none_of;
inline constexpr zv::compat::Count count;
inline constexpr zv::compat::CountIf count_if;
inline constexpr zv::compat::MinElement min_element;
inline constexpr zv::compat::LowerBound lower_bound;
inline constexpr zv::compat::Sort sort;
inline constexpr zv::compat::StableSort stable_sort;
inline constexpr zv::compat::Reverse reverse;
inline constexpr zv::compat::Equal equal;
inline constexpr zv::compat::Move move;
inline constexpr zv::compat::Transform transform;
}  // namespace std::ranges

namespace std::views {
inline constexpr zv::compat::ReverseView reverse;
}  // namespace std::views

namespace std {

// Defaulted <=> on the game's records needs it of their strings and of the tuples that std::tie makes.
template <typename Char, typename Traits, typename Allocator>
std::strong_ordering operator<=>(const basic_string<Char, Traits, Allocator>& a,
                                 const basic_string<Char, Traits, Allocator>& b) noexcept {
  // compare gives a negative, zero or positive int, which <=> 0 turns into an ordering.
  return a.compare(b) <=> 0;
}

template <typename Char, typename Traits>
constexpr std::strong_ordering operator<=>(basic_string_view<Char, Traits> a,
                                           basic_string_view<Char, Traits> b) noexcept {
  return a.compare(b) <=> 0;
}

// Compares element by element; the result has the strongest category that all the element
// comparisons convert to.
template <typename... A, typename... B>
requires(sizeof...(A) == sizeof...(B)) constexpr auto operator<=>(const tuple<A...>& a,
                                                                  const tuple<B...>& b) {
  using Order = common_comparison_category_t<decltype(
      zv::compat::SynthThreeWay{}(declval<const A&>(), declval<const B&>()))...>;
  // Stands if there are no elements or all are equivalent.
  Order order = Order::equivalent;
  // The && fold stops at the first pair that differs and leaves its order: (1, 5) against (1, 3)
  // passes the equal ones and ends at greater.
  [&]<size_t... at>(index_sequence<at...>) {
    (void)((order = zv::compat::SynthThreeWay{}(get<at>(a), get<at>(b)), order == 0) && ...);
  }
  (index_sequence_for<A...>{});
  return order;
}

// The shortest text that reads back as the same number, in fixed notation, as the standard's to_chars gives.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  if (format != chars_format::fixed) return {last, errc::invalid_argument};
  // Tries ever more decimals until the text reads back exactly: 0.125 fails as 0, 0.1 and 0.12 and
  // succeeds as 0.125.
  for (int digits = 0; digits <= 17; ++digits) {
    char text[400];
    const int length = std::snprintf(text, sizeof text, "%.*f", digits, value);
    if (length < 0 || std::strtod(text, nullptr) != value) continue;
    // Later tries would only be longer, so there is no point in going on. On success the text is
    // written without a terminating zero, and the returned pointer marks its end.
    if (length > last - first) return {last, errc::value_too_large};
    return {std::copy_n(text, length, first), errc{}};
  }
  // Reached when 17 decimals do not bring the value back, and for NaN, which equals nothing.
  return {last, errc::value_too_large};
}

}  // namespace std

#endif

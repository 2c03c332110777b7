/*
 * Turns a record's values into checksummed text and back, and single values into bare JSON.
 * Encoding prints the values first, because the opening carries the checksum of that exact text.
 * Decoding cuts the same text out by position, builds the opening again from it and compares, and
 * only then parses. Both directions share `opening` and `closing`, so a change to either makes
 * records already stored unreadable.
 */
#include "platform/record_format.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace zv {
namespace {

using Json = nlohmann::json;

constexpr std::string_view closing = "}\n";

// 64-bit FNV-1a.
std::uint64_t checksum(std::string_view text) {
  std::uint64_t sum = 0xcbf29ce484222325;
  for (const unsigned char byte : text) sum = (sum ^ byte) * 0x100000001b3;
  return sum;
}

// All that stands before the values; always of the same length.
std::string opening(std::string_view valuesText) {
  // 13 characters, 16 digits and 11 characters make 40, which fits with the terminating zero.
  char text[64];
  std::snprintf(text, sizeof text, R"({"checksum":"%016)" PRIx64 R"(","values":)", checksum(valuesText));
  return text;
}

// Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw.
std::string print(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }
Json parse(std::string_view text) { return Json::parse(text, nullptr, /*allow_exceptions=*/false); }

Json toJson(const Value& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

// A number beyond int's range changes in the conversion and so compares unequal: 3000000000 is
// then read as a double.
bool isInt(const Json& json) { return json.is_number_integer() && json == json.get<int>(); }
bool isText(const Json& json) { return json.is_string(); }

// JSON keeps "2.0" apart from "2", so a whole-valued real comes back as a real.
std::optional<Value> toValue(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (isInt(json)) return json.get<int>();
  if (json.is_number()) return json.get<double>();
  if (isText(json)) return json.get<std::string>();
  if (!json.is_array()) return std::nullopt;
  // An empty array passes this test, so it comes back as an empty list of ints. [1, 2.5] passes
  // neither test and gives nothing.
  if (std::all_of(json.begin(), json.end(), isInt)) return json.get<std::vector<int>>();
  if (std::all_of(json.begin(), json.end(), isText)) return json.get<std::vector<std::string>>();
  return std::nullopt;
}

}  // namespace

std::string encodeRecord(const Record::Values& values) {
  Json object = Json::object();
  for (const auto& [key, value] : values) object[key] = toJson(value);
  const std::string valuesText = print(object);
  return opening(valuesText).append(valuesText).append(closing);
}

std::optional<Record::Values> decodeRecord(std::string_view text) {
  const std::size_t start = opening("").size();
  // Checked before the subtraction below, whose unsigned result would wrap round on shorter text.
  if (text.size() < start + closing.size() || !text.ends_with(closing)) return std::nullopt;
  const std::string_view valuesText = text.substr(start, text.size() - start - closing.size());
  if (!text.starts_with(opening(valuesText))) return std::nullopt;

  const Json object = parse(valuesText);
  if (!object.is_object()) return std::nullopt;
  Record::Values values;
  for (const auto& [key, json] : object.items()) {
    // JSON has no infinity and writes null for it. That costs the one key, not the whole record.
    if (auto value = toValue(json)) values.emplace(key, std::move(*value));
  }
  return values;
}

std::string encodeValue(const Value& value) { return print(toJson(value)); }
// Text that does not parse gives a discarded value, which matches none of the types in `toValue`.
std::optional<Value> decodeValue(std::string_view text) { return toValue(parse(text)); }

}  // namespace zv

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/record.h"

namespace zv {

// A record on disk is `{"checksum":"<16 hex digits>","values":{...}}`. The checksum covers the text
// of the values, so damage that leaves well-formed JSON behind is noticed too.
std::string encodeRecord(const Record::Values& values);
std::optional<Record::Values> decodeRecord(std::string_view text);

// One value as JSON text, and back. Nothing when the text is not JSON or not of a type that a record holds.
std::string encodeValue(const Value& value);
std::optional<Value> decodeValue(std::string_view text);

}  // namespace zv

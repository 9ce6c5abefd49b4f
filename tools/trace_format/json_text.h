// The pieces of JSON text the trace is made of, appended to a string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zw::sim {

void appendInt(std::string& out, std::int64_t value);
// A single-precision real, with enough digits (%.9g) to read back the exact value.
void appendFloat(std::string& out, float value);
// A double-precision real, with enough digits (%.17g) to read back the exact value.
void appendDouble(std::string& out, double value);
// A quoted JSON string. Valid UTF-8 passes through; any byte that is not part of a valid UTF-8
// sequence is taken as a Latin-1 character, so the result is always valid UTF-8.
void appendString(std::string& out, std::string_view text);

}  // namespace zw::sim

// Small text helpers of the host's own code.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

bool vstlEqualsNoCase(std::string_view a, std::string_view b);
std::string vstlToUpper(std::string_view text);
std::string vstlToLower(std::string_view text);
std::string vstlTrim(std::string_view text);
// The attribute lets the compiler check the arguments against the format: 1 is the format's
// position, 2 the first variable argument.
std::string vstlFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vstlFormatV(const char* format, va_list args);

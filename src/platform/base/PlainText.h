// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading numbers and names out of text the same way on every machine, and showing
// untrusted text in an error line. None of this looks at the C locale: a comma-decimal
// or Turkish locale, or a library that switches the locale on another thread, changes
// nothing here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace playroom {

// A finite decimal number ("2.15", "-1e3"); nothing else may follow it.
std::optional<double> parseDecimal(std::string_view text);
// The finite decimal number at the start of the text, and in *length how many bytes it
// takes; what follows it is left alone ("1.5.5" is 1.5 then ".5", "10px" is 10), as SVG
// numbers run into each other and into units.
std::optional<double> parseDecimalPrefix(std::string_view text, size_t* length);
// The number written with up to six significant digits, the shortest way ("0.5",
// "1e+07"), with a point whatever the locale: for text that other readers parse (SVG).
std::string formatDecimal(double value);
// A whole number written in decimal digits only (no sign, point or exponent), exact up
// to 2^64-1; empty when it has other characters or does not fit.
std::optional<uint64_t> parseDigits(std::string_view text);
// "A".."Z" become "a".."z"; every other byte stays as it is.
std::string asciiLower(std::string_view text);
// At most about maxBytes of the text, cut at a character boundary with "..." added;
// control characters and bytes that are not UTF-8 are shown as \xNN.
std::string excerpt(std::string_view text, size_t maxBytes = 60);

}  // namespace playroom

// Numbers as the chart prints them, after a picture of the digits such as "#,##0.###".
#pragma once

#include <string>

namespace chart {

// '0' always shows a digit, '#' only a needed one; a ',' in the whole part groups thousands; the
// part after '.' gives the decimals. Separators are the French ones: a non-breaking space between
// thousands, a comma before decimals.
std::string FormatFloat(const std::string& format, double value);

}  // namespace chart

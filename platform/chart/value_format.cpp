/*
 * Turns a number into text after a digit picture. The picture is reduced to a few counts, the
 * absolute value is printed with the most decimals allowed, and the text is then trimmed, padded,
 * grouped and given its sign. Splitting it relies on the C numeric locale writing a point.
 */
#include "platform/chart/value_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace chart {
namespace {

constexpr const char* kThousandSeparator = "\u00A0";
constexpr char kDecimalSeparator = ',';

// "#,##0.###" reads as one whole digit at least, grouped, with 0 to 3 decimals.
struct Picture {
  int minWholeDigits = 0;
  bool grouped = false;
  int minDecimals = 0, maxDecimals = 0;
};

Picture readPicture(const std::string& format) {
  Picture p;
  std::size_t point = format.find('.');
  std::string whole = format.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : format.substr(point + 1);
  p.minWholeDigits = int(std::count(whole.begin(), whole.end(), '0'));
  p.grouped = whole.find(',') != std::string::npos;
  p.minDecimals = int(std::count(fraction.begin(), fraction.end(), '0'));
  p.maxDecimals = p.minDecimals + int(std::count(fraction.begin(), fraction.end(), '#'));
  return p;
}

std::string groupThousands(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Counts the digits still to come: 1234567 gets separators before the 2 and the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += kThousandSeparator;
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string FormatFloat(const std::string& format, double value) {
  Picture p = readPicture(format);
  // Holds the 309 whole digits of the largest double and some 200 decimals.
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", p.maxDecimals, std::fabs(value));
  std::string text = buffer;
  std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);

  while (int(decimals.size()) > p.minDecimals && decimals.back() == '0') decimals.pop_back();
  std::size_t firstSignificant = whole.find_first_not_of('0');
  // Leading zeros go first, so 0.5 under "#.#" becomes ",5"; the padding below restores those the
  // picture demands.
  whole = firstSignificant == std::string::npos ? "" : whole.substr(firstSignificant);
  if (int(whole.size()) < p.minWholeDigits) whole.insert(0, std::size_t(p.minWholeDigits) - whole.size(), '0');

  // A negative value that rounds to zero loses its minus.
  bool nonZero = (whole + decimals).find_first_not_of('0') != std::string::npos;
  std::string out = value < 0 && nonZero ? "-" : "";
  out += p.grouped ? groupThousands(whole) : whole;
  if (!decimals.empty()) out += kDecimalSeparator + decimals;
  return out;
}

}  // namespace chart

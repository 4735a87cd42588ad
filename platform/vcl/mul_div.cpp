/*
 * Scales by a ratio in 64-bit arithmetic; a zero divisor gives -1.
 */
#include "platform/vcl/mul_div.h"

#include <cstdint>
#include <cstdlib>

namespace vcl {

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  std::int64_t n = std::int64_t(a) * b;
  std::int64_t half = std::abs(std::int64_t(c)) / 2;
  bool negative = (n < 0) != (c < 0);
  // For -5 * 1 / 2: (5 + 1) / 2 = 3, so -3.
  std::int64_t q = (std::abs(n) + half) / std::abs(std::int64_t(c));
  return int(negative ? -q : q);
}

}  // namespace vcl

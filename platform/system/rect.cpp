/*
 * Joins and overlaps rectangles given by corner and size.
 */
#include "platform/system/system.h"

#include <algorithm>

namespace sys {

Rect Rect::united(const Rect& o) const {
  // An empty rectangle adds nothing, not even its position.
  if (empty()) return o;
  if (o.empty()) return *this;
  int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::intersected(const Rect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  // Touching edges do not overlap: spans 0 to 10 and 10 to 15 give x0 = x1 = 10.
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace sys

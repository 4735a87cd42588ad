// The arithmetic of scaling: sizes, fonts and positions follow a ratio, rounded the same way everywhere.
#pragma once

namespace vcl {

int MulDiv(int a, int b, int c);  // a * b / c rounded to the nearest, halves away from zero

}  // namespace vcl

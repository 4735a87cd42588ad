// The icons of the message boxes, drawn as vectors at any size: part of the graphics layer.
#pragma once

#include "platform/vcl/graphics.h"

namespace vcl {

enum class TMessageIcon { Question, Error };

// Draws the icon to fill the square `where` (32 by 32 at 96 pixels per inch).
void DrawMessageIcon(TCanvas& canvas, TMessageIcon icon, const TRect& where);

}  // namespace vcl

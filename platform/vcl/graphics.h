// Colours, fonts, pictures and the canvas every control paints with (Cairo and Pango underneath).
#pragma once

#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/colour.h"
#include "platform/vcl/font.h"
#include "platform/vcl/icon.h"

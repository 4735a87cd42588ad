// Painting a form: the dirty area, once, into the back buffer, parents before children.
#include <algorithm>

#include "platform/vcl/forms.h"

namespace vcl {

void TCustomForm::InvalidateRect(TRect area) {
  TRect whole{0, 0, Inset() ? Width : ClientWidth(), Inset() ? Height : ClientHeight()};
  dirty_ = dirty_.united(BufferRect(area).intersected(whole));
}

void TCustomForm::PaintPending() {
  if (!Visible || !window_ || dirty_.empty()) return;
  TRect area = dirty_;
  dirty_ = {};
  PaintArea(area);
}

void TCustomForm::PaintNow(TRect area) {
  if (!Visible || !window_) {
    InvalidateRect(area);
    return;
  }
  TRect whole{0, 0, Inset() ? Width : ClientWidth(), Inset() ? Height : ClientHeight()};
  TRect target = BufferRect(area).intersected(whole);
  if (!target.empty()) PaintArea(target);
}

// Parent first; then the children drawn on its surface, then its windowed children, each in the
// order of creation, so later ones lie above earlier ones.
void TCustomForm::PaintControl(TCanvas& canvas, TControl& control) {
  TCanvas own(canvas, control.BoundsRect());
  if (own.ClipEmpty()) return;
  control.Paint(own);
  if (auto* win = dynamic_cast<TWinControl*>(&control)) {
    TCanvas inner(own, win->ClientRect());
    PaintChildren(inner, *win);
  }
}

void TCustomForm::PaintChildren(TCanvas& canvas, TWinControl& parent) {
  for (TControl* child : parent.Controls())
    if (!child->Windowed() && child->Visible) PaintControl(canvas, *child);
  for (TControl* child : parent.Controls())
    if (child->Windowed() && child->Visible) PaintControl(canvas, *child);
}

void TCustomForm::DrawFrame(TCanvas& c) {
  int w = Width, h = Height, edge = FrameWidth();
  // A raised dialog edge: light outside, shadow inside toward the bottom right. The client area
  // is painted next, so only the ring around it is filled.
  c.FillRect({0, 0, w, edge}, clBtnFace);
  c.FillRect({0, h - edge, w, edge}, clBtnFace);
  c.FillRect({0, edge, edge, h - 2 * edge}, clBtnFace);
  c.FillRect({w - edge, edge, edge, h - 2 * edge}, clBtnFace);
  c.FillRect({0, 0, w - 1, 1}, cl3DLight);
  c.FillRect({0, 0, 1, h - 1}, cl3DLight);
  c.FillRect({0, h - 1, w, 1}, cl3DDkShadow);
  c.FillRect({w - 1, 0, 1, h}, cl3DDkShadow);
  c.FillRect({1, 1, w - 3, 1}, clBtnHighlight);
  c.FillRect({1, 1, 1, h - 3}, clBtnHighlight);
  c.FillRect({1, h - 2, w - 2, 1}, clBtnShadow);
  c.FillRect({w - 2, 1, 1, h - 2}, clBtnShadow);
}

// Straight into the system window's back buffer: the window keeps no other copy of it.
void TCustomForm::PaintArea(TRect area) {
  sys::PaintBuffer target = window_->paintBuffer();
  if (target.fresh) area = {0, 0, target.width, target.height};
  {
    TBitmap buffer(target.pixels, target.width, target.height, target.stride);
    TCanvas whole(buffer);
    whole.Clip(area);
    if (Inset()) DrawFrame(whole);
    TCanvas client(whole, {Inset(), Inset(), ClientWidth(), ClientHeight()});
    client.FillRect(ClientRect(), Color);
    Paint(client);
    PaintChildren(client, *this);
  }
  window_->present(area);
}

}  // namespace vcl

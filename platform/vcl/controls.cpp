/*
 * Places controls in a tree of parents, reads their properties from form definitions, and reports
 * to the form what needs repainting. Each StaticPublished table extends that of its base class and
 * is built once, on first use. Repaint requests climb the parent links to the form, so a control
 * outside a form asks for nothing. Changes of parent, bounds or visibility invalidate both before
 * and after, to cover the old place and the new.
 */
#include "platform/vcl/controls.h"

#include <algorithm>

#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"

namespace vcl {

// ---------------------------------------------------------------- value helpers

TColor ColorValue(const DfmValue& v) {
  // A number is taken as it stands, system bit included; otherwise the value must be a known
  // colour name.
  if (v.kind == DfmValue::Kind::Integer) return v.AsInt();
  TColor color;
  if (IdentToColor(v.AsIdent(), color)) return color;
  throw EReadError("couleur inconnue '" + v.text + "'");
}

// Combines the set's items into one bit mask; an empty set gives 0, and one unknown item rejects
// the whole value.
TFontStyles FontStyleValue(const DfmValue& v) {
  if (v.kind != DfmValue::Kind::Set) throw EReadError("ensemble de styles attendu");
  TFontStyles styles = 0;
  for (const std::string& item : v.items) {
    if (item == "fsBold") styles |= fsBold;
    else if (item == "fsItalic") styles |= fsItalic;
    else if (item == "fsUnderline") styles |= fsUnderline;
    else if (item == "fsStrikeOut") styles |= fsStrikeOut;
    else throw EReadError("style de police inconnu '" + item + "'");
  }
  return styles;
}

TAlignment AlignmentValue(const DfmValue& v) {
  return TAlignment(v.AsEnum({{"taLeftJustify", int(TAlignment::taLeftJustify)},
                              {"taRightJustify", int(TAlignment::taRightJustify)},
                              {"taCenter", int(TAlignment::taCenter)}}));
}

TTextLayout LayoutValue(const DfmValue& v) {
  return TTextLayout(v.AsEnum({{"tlTop", int(TTextLayout::tlTop)},
                               {"tlCenter", int(TTextLayout::tlCenter)},
                               {"tlBottom", int(TTextLayout::tlBottom)}}));
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  // The form is told while parent_ is still set, since Form finds it by climbing the parents.
  if (auto* form = Form(); form && form != this) form->ControlGone(this);
  if (parent_) {
    // A parent that is itself being destroyed needs no repaint.
    if (!parent_->Destroying()) Invalidate();
    std::erase(parent_->controls_, this);
  }
}

const ClassInfo& TControl::StaticPublished() {
  // Reading Color also clears ParentColor, as EffectiveColor would otherwise keep answering with
  // the parent's colour.
  static const ClassInfo& info = Publish<TControl>("TControl", &TComponent::StaticPublished(), false)
      .Int("Left", &TControl::Left)
      .Int("Top", &TControl::Top)
      .Int("Width", &TControl::Width)
      .Int("Height", &TControl::Height)
      .Bool("Visible", &TControl::Visible)
      .Bool("Enabled", &TControl::Enabled)
      .Bool("ParentFont", &TControl::ParentFont)
      .Bool("ParentColor", &TControl::ParentColor)
      .Property("Color", [](TControl& c, const DfmValue& v) { c.Color = ColorValue(v); c.ParentColor = false; })
      .Property("Caption", [](TControl& c, const DfmValue& v) { c.SetCaption(v.AsString()); })
      .Property("Cursor", [](TControl& c, const DfmValue& v) {
        c.Cursor = TCursor(v.AsEnum({{"crDefault", int(TCursor::crDefault)}, {"crArrow", int(TCursor::crArrow)},
                                     {"crHandPoint", int(TCursor::crHandPoint)}}));
      })
      .Int("Tag", &TControl::Tag)
      .Reference("PopupMenu", &TControl::PopupMenu)
      .Ignored("ParentShowHint")
      .Ignored("ShowHint")
      .Ignored("Hint")
      .Event("OnClick", &TControl::OnClick)
      .Event("OnDblClick", &TControl::OnDblClick)
      .With([](Publish<TControl>& p) { PublishFont(p, "Font", &TControl::Font, true); })
      .Done();
  return info;
}
VCL_PUBLISHED(TControl);

void TControl::SetParent(TWinControl* parent) {
  if (parent_ == parent) return;
  if (parent_) {
    // Has to run while the old parent is still linked, because both the form and the rectangle are
    // found through it.
    Invalidate();
    std::erase(parent_->controls_, this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->controls_.push_back(this);
    // The new child is already in the list, so the count less one puts it last: the third windowed
    // child gets 2. Moving to another parent therefore replaces an earlier TabOrder.
    if (auto* win = dynamic_cast<TWinControl*>(this))
      win->TabOrder = int(std::count_if(parent_->controls_.begin(), parent_->controls_.end(),
                                        [](TControl* c) { return c->Windowed(); })) - 1;
    if (ParentFont) ParentFontChanged();
    Invalidate();
  }
}

void TControl::SetParentComponent(TComponent* parent) {
  auto* window = dynamic_cast<TWinControl*>(parent);
  if (!window) throw EReadError("un contrôle doit avoir un contrôle fenêtré pour parent");
  SetParent(window);
}

void TControl::AddShownTexts(std::vector<std::pair<TFont, std::string>>& texts) const {
  if (!Caption.empty()) texts.emplace_back(Font, Caption);
}

void TControl::ParentFontChanged() {
  if (ParentFont && parent_) Font = parent_->Font;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == Left && top == Top && width == Width && height == Height) return;
  // Invalidate reads the current fields, so this call marks the old rectangle and the one after
  // the assignments marks the new.
  Invalidate();
  Left = left;
  Top = top;
  Width = width;
  Height = height;
  Invalidate();
}

void TControl::SetVisible(bool visible) {
  if (Visible == visible) return;
  Invalidate();
  Visible = visible;
  Invalidate();
}

void TControl::SetCaption(const std::string& caption) {
  if (Caption == caption) return;
  Caption = caption;
  CaptionChanged();
}

// Climbs while ParentColor holds and stops at the first control with a colour of its own; a
// control without a parent uses its own Color in either case.
TColor TControl::EffectiveColor() const {
  if (ParentColor && parent_) return parent_->EffectiveColor();
  return Color;
}

// Climbs to the topmost control, and gives null when that is not a form.
TCustomForm* TControl::Form() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

// Adds up the offsets of the parents, including where each one's client area starts. A control at
// (10, 5) in a panel at (100, 50) whose client area starts at (2, 2) comes out at (112, 57). The
// loop stops short of the topmost control, whose own position is not part of form coordinates, and
// that control itself gets (0, 0).
sys::Rect TControl::FormRect() const {
  int x = Left, y = Top;
  for (TWinControl* p = parent_; p && p->parent_; p = p->parent_) {
    TRect client = p->ClientRect();
    x += p->Left + client.x;
    y += p->Top + client.y;
  }
  if (!parent_) x = y = 0;
  return {x, y, Width, Height};
}

// One hidden ancestor is enough to hide the control, whatever its own Visible says.
bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->Visible) return false;
  return true;
}

bool TControl::EnabledChain() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->Enabled) return false;
  return true;
}

void TControl::Invalidate() {
  // Nothing is marked while the control is loading, when its properties are still being read.
  if (auto* form = Form(); form && !Loading()) form->InvalidateRect(FormRect());
}

void TControl::Repaint() {
  if (auto* form = Form(); form && !Loading()) form->PaintNow(FormRect());
}

void TControl::Paint(TCanvas&) {}
void TControl::MouseDown(TMouseButton, TShiftState, int, int, bool) {}
void TControl::MouseUp(TMouseButton, TShiftState, int, int) {}
void TControl::MouseMove(TShiftState, int, int) {}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

// ---------------------------------------------------------------- TGraphicControl

const ClassInfo& TGraphicControl::StaticPublished() {
  static const ClassInfo& info =
      Publish<TGraphicControl>("TGraphicControl", &TControl::StaticPublished(), false).Done();
  return info;
}
VCL_PUBLISHED(TGraphicControl);

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// Loops over a copy of the list, since SetParent(nullptr) erases each child from controls_ along
// the way.
TWinControl::~TWinControl() {
  // Children owned elsewhere (by the form) outlive no parent: detach them.
  for (TControl* child : std::vector<TControl*>(controls_)) child->SetParent(nullptr);
}

const ClassInfo& TWinControl::StaticPublished() {
  static const ClassInfo& info = Publish<TWinControl>("TWinControl", &TControl::StaticPublished(), false)
      .Int("TabOrder", &TWinControl::TabOrder)
      .Bool("TabStop", &TWinControl::TabStop)
      .Ignored("Ctl3D")
      .Ignored("ParentCtl3D")
      .Done();
  return info;
}
VCL_PUBLISHED(TWinControl);

std::vector<TWinControl*> TWinControl::TabList() const {
  std::vector<TWinControl*> list;
  for (TControl* c : controls_)
    if (auto* w = dynamic_cast<TWinControl*>(c)) list.push_back(w);
  // The sort is stable, so children with equal TabOrder keep the order in which they joined the
  // parent.
  std::stable_sort(list.begin(), list.end(), [](TWinControl* a, TWinControl* b) { return a->TabOrder < b->TabOrder; });
  return list;
}

bool TWinControl::Focused() const {
  auto* form = Form();
  return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  if (auto* form = Form()) form->FocusControl(this);
}

bool TWinControl::KeyDown(sys::Key, char, TShiftState, bool) { return false; }
bool TWinControl::KeyUp(sys::Key, char, TShiftState) { return false; }

// Updates its own font first, because the children copy theirs from it. A child with ParentFont
// off keeps its font but still passes the call on to its own children.
void TWinControl::ParentFontChanged() {
  TControl::ParentFontChanged();
  for (TControl* c : controls_) c->ParentFontChanged();
}

}  // namespace vcl

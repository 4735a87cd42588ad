/*
 * Swaps the label between two looks and turns a press and release into a link click. Entering
 * saves the current look before putting on the hover one, and leaving puts the saved one back, so
 * changes made to the look while hovered are lost. A click runs the inherited handling first, then
 * opens the address.
 */
#include "platform/components/asurllabel.h"

#include "platform/vcl/application.h"

namespace components {

using namespace vcl;

namespace {

std::string trimmed(const std::string& text) {
  // The cast keeps bytes above 127 from counting as blanks where char is signed.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

const ClassInfo& TAsUrlLabel::StaticPublished() {
  static const ClassInfo& info = Publish<TAsUrlLabel>("TAsUrlLabel", &TLabel::StaticPublished())
      .String("Url", &TAsUrlLabel::Url)
      .String("HoverCaption", &TAsUrlLabel::HoverCaption)
      .Property("HoverColor", [](TAsUrlLabel& l, const DfmValue& v) { l.HoverColor = ColorValue(v); })
      .Property("HoverAlignment", [](TAsUrlLabel& l, const DfmValue& v) { l.HoverAlignment = AlignmentValue(v); })
      .Property("HoverLayout", [](TAsUrlLabel& l, const DfmValue& v) { l.HoverLayout = LayoutValue(v); })
      .With([](Publish<TAsUrlLabel>& p) { PublishFont(p, "HoverFont", &TAsUrlLabel::HoverFont); })
      .Done();
  return info;
}
VCL_PUBLISHED(TAsUrlLabel);

TAsUrlLabel::Look TAsUrlLabel::CurrentLook() const {
  return {Caption, Font, ParentFont, Color, ParentColor, Alignment, Layout};
}

void TAsUrlLabel::Wear(const Look& look) {
  Font = look.font;
  ParentFont = look.parentFont;
  Color = look.color;
  ParentColor = look.parentColor;
  Alignment = look.alignment;
  Layout = look.layout;
  SetCaption(look.caption);
  Repaint();
}

void TAsUrlLabel::MouseEnter() {
  // A second arrival would save the hover look as the normal one.
  if (hovered_) return;
  hovered_ = true;
  normal_ = CurrentLook();
  // Both parent flags are off, as the hover look has its own font and colour.
  Wear({HoverCaption, HoverFont, false, HoverColor, false, HoverAlignment, HoverLayout});
}

void TAsUrlLabel::MouseLeave() {
  if (!hovered_) return;
  hovered_ = false;
  Wear(normal_);
}

void TAsUrlLabel::MouseDown(TMouseButton button, TShiftState, int, int, bool doubleClick) {
  if (button != TMouseButton::mbLeft) return;
  // A double click clears the press, so the release that follows it does not open the link again.
  pressed_ = !doubleClick;
  if (doubleClick) DblClick();
}

void TAsUrlLabel::MouseUp(TMouseButton button, TShiftState, int x, int y) {
  if (button != TMouseButton::mbLeft || !pressed_) return;
  pressed_ = false;
  // Releasing outside the label drops the click.
  if (ContainsPoint(x, y)) Click();
}

void TAsUrlLabel::Click() {
  TLabel::Click();
  if (Application) Application->System().openUrl(trimmed(Url));
}

}  // namespace components

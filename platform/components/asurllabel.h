// The hyperlink label: a second look (caption, font, colour, alignment, layout) while the pointer
// is over it, and a left click that hands its address to the desktop's opener.
#pragma once

#include <string>

#include "platform/vcl/label.h"

namespace components {

class TAsUrlLabel : public vcl::TLabel {
 public:
  using vcl::TLabel::TLabel;
  VCL_DECLARE_PUBLISHED();

  std::string Url;
  std::string HoverCaption;
  vcl::TFont HoverFont;
  vcl::TColor HoverColor = vcl::clBtnFace;
  vcl::TAlignment HoverAlignment = vcl::TAlignment::taLeftJustify;
  vcl::TTextLayout HoverLayout = vcl::TTextLayout::tlTop;

  bool Hovered() const { return hovered_; }

  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y, bool doubleClick) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void CancelPress() override { pressed_ = false; }
  // The link's own click event, then the address, without its surrounding blanks, to the opener.
  void Click() override;

 private:
  // The look the pointer's arrival put aside.
  struct Look {
    std::string caption;
    vcl::TFont font;
    bool parentFont;
    vcl::TColor color;
    bool parentColor;
    vcl::TAlignment alignment;
    vcl::TTextLayout layout;
  };
  Look CurrentLook() const;
  void Wear(const Look& look);

  bool hovered_ = false;
  bool pressed_ = false;
  Look normal_{};
};

}  // namespace components

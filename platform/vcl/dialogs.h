// Message boxes of the class library: a form built in code with an icon, a text and a row of
// buttons, shown modally and gone once answered.
#pragma once

#include <string>

#include "platform/vcl/button.h"
#include "platform/vcl/forms.h"

namespace vcl {

enum TMsgDlgType { mtError, mtConfirmation };
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4 };
using TMsgDlgButtons = unsigned;  // mbYes | mbNo

class TMessageForm : public TCustomForm {
 public:
  // Laid out for the screen it will show on: the text wraps at half the screen's width.
  TMessageForm(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);

  const std::string& Text() const { return text_; }
  TMsgDlgType Kind() const { return kind_; }
  TRect IconRect() const { return iconRect_; }
  TRect TextRect() const { return textRect_; }
  // The button of that answer ("Yes", "No", "OK"), or null.
  TButton* Button(TMsgDlgBtn which) const;
  // An owned box stays above the main window and off the task bar.
  bool Owned = true;

  void Paint(TCanvas& canvas) override;
  sys::WindowOptions WindowOptions() const override;

 private:
  void AddButtons(TMsgDlgButtons buttons);
  void Layout();

  std::string text_;
  TMsgDlgType kind_;
  TRect iconRect_, textRect_;
  bool wraps_ = false;
  std::vector<TButton*> buttons_;
};

// Shows a new box, waits for the answer and destroys the box: mrYes, mrNo, mrOk, or mrCancel
// when the box is closed. Help context 0 offers no help.
int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);

// The default handler's box: the error icon, the text and one OK button, captioned `caption`,
// above the program's windows. Without a screen to show it on, the text goes to stderr.
void ShowErrorBox(const std::string& caption, const std::string& text);
// The same box with no owner, for errors that leave the program without its windows.
void ShowErrorBoxWithoutOwner(const std::string& caption, const std::string& text);

// The font message boxes write with.
TFont MessageFont();

}  // namespace vcl

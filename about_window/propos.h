// The About window: the program's name, its author, a fader cycling through the author's
// qualifications, and two links. It closes itself when its context menu is asked for.
#pragma once

#include "platform/components/asurllabel.h"
#include "platform/components/gradpan.h"
#include "platform/components/textfade.h"
#include "platform/components/titlebar.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image.h"
#include "platform/vcl/label.h"
#include "platform/vcl/menus.h"

class TProposForm : public vcl::TForm {
 public:
  explicit TProposForm(vcl::TComponent* owner);

  components::TTitlebar* Titlebar1 = nullptr;
  vcl::TPopupMenu* PopupMenu1 = nullptr;
  vcl::TLabel* Label6 = nullptr;
  vcl::TLabel* Label5 = nullptr;
  vcl::TLabel* Label2 = nullptr;
  vcl::TLabel* Label1 = nullptr;
  components::TAsUrlLabel* AsUrlLabel2 = nullptr;
  components::TAsUrlLabel* AsUrlLabel3 = nullptr;
  vcl::TLabel* Label4 = nullptr;
  components::TTextFader* TextFader1 = nullptr;
  components::TTitlebar* Titlebar2 = nullptr;
  components::TGradPan* GradPan2 = nullptr;
  components::TGradPan* GradPan1 = nullptr;
  vcl::TImage* Image1 = nullptr;

  void PopupMenu1Popup(vcl::TObject* Sender);
  void Button1Click(vcl::TObject* Sender);
};

extern TProposForm* ProposForm;

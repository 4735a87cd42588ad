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

  VCL_FIELD(components::TTitlebar, Titlebar1);
  VCL_FIELD(vcl::TPopupMenu, PopupMenu1);
  VCL_FIELD(vcl::TLabel, Label6);
  VCL_FIELD(vcl::TLabel, Label5);
  VCL_FIELD(vcl::TLabel, Label2);
  VCL_FIELD(vcl::TLabel, Label1);
  VCL_FIELD(components::TAsUrlLabel, AsUrlLabel2);
  VCL_FIELD(components::TAsUrlLabel, AsUrlLabel3);
  VCL_FIELD(vcl::TLabel, Label4);
  VCL_FIELD(components::TTextFader, TextFader1);
  VCL_FIELD(components::TTitlebar, Titlebar2);
  VCL_FIELD(components::TGradPan, GradPan2);
  VCL_FIELD(components::TGradPan, GradPan1);
  VCL_FIELD(vcl::TImage, Image1);

  VCL_METHOD(PopupMenu1Popup);
  VCL_METHOD(Button1Click);
};

extern TProposForm* ProposForm;

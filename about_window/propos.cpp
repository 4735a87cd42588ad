#include "about_window/propos.h"

using namespace vcl;

TProposForm* ProposForm = nullptr;

TProposForm::TProposForm(TComponent* owner) : TForm(owner) {
  Field("Titlebar1", Titlebar1);
  Field("PopupMenu1", PopupMenu1);
  Field("Label6", Label6);
  Field("Label5", Label5);
  Field("Label2", Label2);
  Field("Label1", Label1);
  Field("AsUrlLabel2", AsUrlLabel2);
  Field("AsUrlLabel3", AsUrlLabel3);
  Field("Label4", Label4);
  Field("TextFader1", TextFader1);
  Field("Titlebar2", Titlebar2);
  Field("GradPan2", GradPan2);
  Field("GradPan1", GradPan1);
  Field("Image1", Image1);

  Method("PopupMenu1Popup", [this](TObject* s) { PopupMenu1Popup(s); });
  Method("Button1Click", [this](TObject* s) { Button1Click(s); });

  CreateFromResource("TProposForm");
}

void TProposForm::PopupMenu1Popup(TObject*) { Close(); }

void TProposForm::Button1Click(TObject*) { Close(); }

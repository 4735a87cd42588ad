/*
 * Builds the form from its "TProposForm" resource and closes it from either event handler.
 */
#include "about_window/propos.h"

using namespace vcl;

TProposForm* ProposForm = nullptr;

TProposForm::TProposForm(TComponent* owner) : TForm(owner) { CreateFromResource("TProposForm"); }

void TProposForm::PopupMenu1Popup(TObject*) { Close(); }

void TProposForm::Button1Click(TObject*) { Close(); }

#include "score_window/principal.h"

#include "about_window/propos.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace vcl;

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  Field("Chart1", Chart1);
  Field("AsUrlLabel2", AsUrlLabel2);
  Field("Titlebar1", Titlebar1);
  Field("Series1", Series1);
  Field("GradPan1", GradPan1);
  Field("Image1", Image1);
  Field("GradPan2", GradPan2);
  Field("Label1", Label1);
  Field("AsUrlLabel1", AsUrlLabel1);
  Field("GradPan3", GradPan3);
  Field("XiButton5", XiButton5);
  Field("XiButton2", XiButton2);
  Field("XiButton4", XiButton4);
  Field("XiButton3", XiButton3);
  Field("Label3", Label3);
  Field("Panel2", Panel2);
  Field("Panel3", Panel3);
  Field("FlatGroupBox7", FlatGroupBox7);
  Field("RadioButton10", RadioButton10);
  Field("FlatGroupBox1", FlatGroupBox1);
  Field("RadioButton1", RadioButton1);
  Field("Panel4", Panel4);
  Field("XPThemeAPI1", XPThemeAPI1);
  Field("FlatGroupBox2", FlatGroupBox2);
  Field("FlatGroupBox4", FlatGroupBox4);
  Field("RadioButton3", RadioButton3);
  Field("FlatGroupBox5", FlatGroupBox5);
  Field("RadioButton4", RadioButton4);
  Field("FlatGroupBox6", FlatGroupBox6);
  Field("RadioButton5", RadioButton5);
  Field("FlatGroupBox8", FlatGroupBox8);
  Field("FlatGroupBox9", FlatGroupBox9);
  Field("FlatGroupBox10", FlatGroupBox10);
  Field("RadioButton6", RadioButton6);
  Field("FlatGroupBox11", FlatGroupBox11);
  Field("RadioButton7", RadioButton7);
  Field("FlatGroupBox13", FlatGroupBox13);
  Field("RadioButton9", RadioButton9);
  Field("FlatGroupBox14", FlatGroupBox14);
  Field("RadioButton11", RadioButton11);
  Field("BlinkLabel1", BlinkLabel1);
  Field("RadioButton2", RadioButton2);
  Field("RadioButton8", RadioButton8);

  Method("Image7Click", [this](TObject* s) { Image7Click(s); });
  Method("FormCreate", [this](TObject* s) { FormCreate(s); });
  Method("XiButton2Click", [this](TObject* s) { XiButton2Click(s); });
  Method("XiButton3Click", [this](TObject* s) { XiButton3Click(s); });
  Method("XiButton4Click", [this](TObject* s) { XiButton4Click(s); });
  Method("XiButton5Click", [this](TObject* s) { XiButton5Click(s); });
  Method("RadioButton1Click", [this](TObject* s) { RadioButton1Click(s); });
  Method("RadioButton2Click", [this](TObject* s) { RadioButton2Click(s); });
  Method("RadioButton3Click", [this](TObject* s) { RadioButton3Click(s); });
  Method("RadioButton4Click", [this](TObject* s) { RadioButton4Click(s); });
  Method("RadioButton5Click", [this](TObject* s) { RadioButton5Click(s); });
  Method("RadioButton6Click", [this](TObject* s) { RadioButton6Click(s); });
  Method("RadioButton7Click", [this](TObject* s) { RadioButton7Click(s); });
  Method("RadioButton8Click", [this](TObject* s) { RadioButton8Click(s); });
  Method("RadioButton9Click", [this](TObject* s) { RadioButton9Click(s); });
  Method("RadioButton10Click", [this](TObject* s) { RadioButton10Click(s); });
  Method("RadioButton11Click", [this](TObject* s) { RadioButton11Click(s); });

  CreateFromResource("TForm1");
}

TForm1::ScoreRecord TForm1::Record() const {
  return {PointsParalysie, PointsPlatre, PointsChirurgie, PointsAlitement, PointsCancer, PointsDouleur,
          PointsOedeme, PointsGodet, PointsVeines, PointsDiagnostic, Score};
}

void TForm1::Image7Click(TObject*) { ProposForm->ShowModal(); }

// Orange: red 255, green 128, blue 0.
constexpr TColor ScoreBarColour = 0x0080FF;

void TForm1::FormCreate(TObject*) {
  Series1->EmptySeries();
  Score = 0;
  Series1->AppendPoint(double(Score), "Wells", ScoreBarColour);
}

void TForm1::XiButton2Click(TObject*) {
  RadioButton1->SetChecked(false);
  RadioButton2->SetChecked(false);
  RadioButton3->SetChecked(false);
  RadioButton4->SetChecked(false);
  RadioButton5->SetChecked(false);
  RadioButton6->SetChecked(false);
  RadioButton7->SetChecked(false);
  RadioButton8->SetChecked(false);
  RadioButton9->SetChecked(false);
  RadioButton10->SetChecked(false);
  RadioButton11->SetChecked(false);

  PointsParalysie = 0;
  PointsPlatre = 0;
  PointsChirurgie = 0;
  PointsAlitement = 0;
  PointsCancer = 0;
  PointsDouleur = 0;
  PointsOedeme = 0;
  PointsGodet = 0;
  PointsVeines = 0;
  PointsDiagnostic = 0;

  Series1->EmptySeries();
  Score = 0;
  Series1->AppendPoint(double(Score), "Wells", ScoreBarColour);
  Chart1->Title.Text.Put(0, "Probabilité");
}

void TForm1::XiButton3Click(TObject*) {
  if (MessageDlg("Voulez-vous vraiment quitter le programme ?           ", mtConfirmation, mbYes | mbNo, 0) == mrYes)
    Application->Terminate();
}

void TForm1::XiButton4Click(TObject*) { ProposForm->ShowModal(); }

void TForm1::XiButton5Click(TObject*) {
  Score = PointsParalysie + PointsPlatre + PointsChirurgie + PointsAlitement + PointsCancer + PointsDouleur +
          PointsOedeme + PointsGodet + PointsVeines + PointsDiagnostic;

  Series1->EmptySeries();
  Series1->AppendPoint(double(Score), "Wells", ScoreBarColour);

  if (Score < 1) Chart1->Title.Text.Put(0, "Faible");
  if (Score >= 1) Chart1->Title.Text.Put(0, "Moyenne");
  if (Score >= 3) Chart1->Title.Text.Put(0, "Forte");
}

void TForm1::RadioButton1Click(TObject*) {
  if (RadioButton1->Checked()) PointsParalysie = 1;
}

void TForm1::RadioButton2Click(TObject*) {
  if (RadioButton2->Checked()) PointsPlatre = 1;
}

void TForm1::RadioButton3Click(TObject*) {
  if (RadioButton3->Checked()) PointsChirurgie = 1;
}

void TForm1::RadioButton4Click(TObject*) {
  if (RadioButton4->Checked()) PointsAlitement = 1;
}

void TForm1::RadioButton5Click(TObject*) {
  if (RadioButton5->Checked()) PointsCancer = 1;
}

void TForm1::RadioButton6Click(TObject*) {
  if (RadioButton6->Checked()) PointsDouleur = 1;
}

void TForm1::RadioButton7Click(TObject*) {
  if (RadioButton7->Checked()) PointsOedeme = 1;
}

void TForm1::RadioButton8Click(TObject*) {
  if (RadioButton8->Checked()) PointsOedeme = 1;
}

void TForm1::RadioButton9Click(TObject*) {
  if (RadioButton9->Checked()) PointsGodet = 1;
}

void TForm1::RadioButton10Click(TObject*) {
  if (RadioButton10->Checked()) PointsVeines = 1;
}

void TForm1::RadioButton11Click(TObject*) {
  if (RadioButton11->Checked()) PointsDiagnostic = -2;
}

/*
 * Adds up the Wells score from the criteria the user ticks and shows it as one bar, with a verdict
 * as the chart's title. Ticking a radio button stores its points in a field and changes nothing on
 * the chart; XiButton5Click sums the fields into Score, redraws the bar and picks the title.
 * XiButton2Click takes the window back to a score of 0, the bar FormCreate starts with. The
 * remaining handlers open the about window or ask before quitting.
 */
#include "score_window/principal.h"

#include "about_window/propos.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

using namespace vcl;

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner) { CreateFromResource("TForm1"); }

TForm1::ScoreRecord TForm1::Record() const {
  // Filled by position, so the order must follow ScoreRecord's.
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

  // The radio handlers store points when a button is checked but never take them back, so
  // unchecking alone would leave the old points in the next score.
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

  // Later lines overwrite earlier ones, so their order matters: 4 writes Moyenne, then Forte; 2
  // stops at Moyenne; 0 and -2 give Faible.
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

// The one criterion that lowers the score: with nothing else ticked the sum is -2.
void TForm1::RadioButton11Click(TObject*) {
  if (RadioButton11->Checked()) PointsDiagnostic = -2;
}

// The main window: the eleven criteria of the Wells score, the chart that shows the score, and
// the four commands.
#pragma once

#include <cstdint>

#include "platform/chart/bar_series.h"
#include "platform/chart/chart.h"
#include "platform/components/asurllabel.h"
#include "platform/components/blinklbl.h"
#include "platform/components/flatgroupbox.h"
#include "platform/components/gradpan.h"
#include "platform/components/titlebar.h"
#include "platform/components/xibutton.h"
#include "platform/components/xptheme.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image.h"
#include "platform/vcl/label.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/radio_button.h"

class TForm1 : public vcl::TForm {
 public:
  explicit TForm1(vcl::TComponent* owner);

  chart::TChart* Chart1 = nullptr;
  components::TAsUrlLabel* AsUrlLabel2 = nullptr;
  components::TTitlebar* Titlebar1 = nullptr;
  chart::TBarSeries* Series1 = nullptr;
  components::TGradPan* GradPan1 = nullptr;
  vcl::TImage* Image1 = nullptr;
  components::TGradPan* GradPan2 = nullptr;
  vcl::TLabel* Label1 = nullptr;
  components::TAsUrlLabel* AsUrlLabel1 = nullptr;
  components::TGradPan* GradPan3 = nullptr;
  components::TXiButton* XiButton5 = nullptr;
  components::TXiButton* XiButton2 = nullptr;
  components::TXiButton* XiButton4 = nullptr;
  components::TXiButton* XiButton3 = nullptr;
  vcl::TLabel* Label3 = nullptr;
  vcl::TPanel* Panel2 = nullptr;
  vcl::TPanel* Panel3 = nullptr;
  components::TFlatGroupBox* FlatGroupBox7 = nullptr;
  vcl::TRadioButton* RadioButton10 = nullptr;
  components::TFlatGroupBox* FlatGroupBox1 = nullptr;
  vcl::TRadioButton* RadioButton1 = nullptr;
  vcl::TPanel* Panel4 = nullptr;
  components::TXPThemeAPI* XPThemeAPI1 = nullptr;
  components::TFlatGroupBox* FlatGroupBox2 = nullptr;
  components::TFlatGroupBox* FlatGroupBox4 = nullptr;
  vcl::TRadioButton* RadioButton3 = nullptr;
  components::TFlatGroupBox* FlatGroupBox5 = nullptr;
  vcl::TRadioButton* RadioButton4 = nullptr;
  components::TFlatGroupBox* FlatGroupBox6 = nullptr;
  vcl::TRadioButton* RadioButton5 = nullptr;
  components::TFlatGroupBox* FlatGroupBox8 = nullptr;
  components::TFlatGroupBox* FlatGroupBox9 = nullptr;
  components::TFlatGroupBox* FlatGroupBox10 = nullptr;
  vcl::TRadioButton* RadioButton6 = nullptr;
  components::TFlatGroupBox* FlatGroupBox11 = nullptr;
  vcl::TRadioButton* RadioButton7 = nullptr;
  components::TFlatGroupBox* FlatGroupBox13 = nullptr;
  vcl::TRadioButton* RadioButton9 = nullptr;
  components::TFlatGroupBox* FlatGroupBox14 = nullptr;
  vcl::TRadioButton* RadioButton11 = nullptr;
  components::TBlinkLabel* BlinkLabel1 = nullptr;
  vcl::TRadioButton* RadioButton2 = nullptr;
  vcl::TRadioButton* RadioButton8 = nullptr;

  void Image7Click(vcl::TObject* Sender);
  void FormCreate(vcl::TObject* Sender);
  void XiButton2Click(vcl::TObject* Sender);
  void XiButton3Click(vcl::TObject* Sender);
  void XiButton4Click(vcl::TObject* Sender);
  void XiButton5Click(vcl::TObject* Sender);
  void RadioButton1Click(vcl::TObject* Sender);
  void RadioButton2Click(vcl::TObject* Sender);
  void RadioButton3Click(vcl::TObject* Sender);
  void RadioButton4Click(vcl::TObject* Sender);
  void RadioButton5Click(vcl::TObject* Sender);
  void RadioButton6Click(vcl::TObject* Sender);
  void RadioButton7Click(vcl::TObject* Sender);
  void RadioButton8Click(vcl::TObject* Sender);
  void RadioButton9Click(vcl::TObject* Sender);
  void RadioButton10Click(vcl::TObject* Sender);
  void RadioButton11Click(vcl::TObject* Sender);

  // The score record, read by the tests.
  struct ScoreRecord {
    std::int32_t PointsParalysie, PointsPlatre, PointsChirurgie, PointsAlitement, PointsCancer,
        PointsDouleur, PointsOedeme, PointsGodet, PointsVeines, PointsDiagnostic, Score;
  };
  ScoreRecord Record() const;

 private:
  std::int32_t PointsParalysie = 0;
  std::int32_t PointsPlatre = 0;
  std::int32_t PointsChirurgie = 0;
  std::int32_t PointsAlitement = 0;
  std::int32_t PointsCancer = 0;
  std::int32_t PointsDouleur = 0;
  std::int32_t PointsOedeme = 0;
  std::int32_t PointsGodet = 0;
  std::int32_t PointsVeines = 0;
  std::int32_t PointsDiagnostic = 0;
  std::int32_t Score = 0;
};

extern TForm1* Form1;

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

// Joins the window's components, its event handlers and the points behind the score. The radio
// handlers fill the points fields, XiButton5Click sums them, and XiButton2Click clears both
// buttons and points, so a new criterion has to be added in each of those places and in Record().
class TForm1 : public vcl::TForm {
 public:
  explicit TForm1(vcl::TComponent* owner);

  VCL_FIELD(chart::TChart, Chart1);
  VCL_FIELD(components::TAsUrlLabel, AsUrlLabel2);
  VCL_FIELD(components::TTitlebar, Titlebar1);
  // Holds the single bar: each redraw empties the series and appends one point, so it does not
  // grow.
  VCL_FIELD(chart::TBarSeries, Series1);
  VCL_FIELD(components::TGradPan, GradPan1);
  VCL_FIELD(vcl::TImage, Image1);
  VCL_FIELD(components::TGradPan, GradPan2);
  VCL_FIELD(vcl::TLabel, Label1);
  VCL_FIELD(components::TAsUrlLabel, AsUrlLabel1);
  VCL_FIELD(components::TGradPan, GradPan3);
  VCL_FIELD(components::TXiButton, XiButton5);
  VCL_FIELD(components::TXiButton, XiButton2);
  VCL_FIELD(components::TXiButton, XiButton4);
  VCL_FIELD(components::TXiButton, XiButton3);
  VCL_FIELD(vcl::TLabel, Label3);
  VCL_FIELD(vcl::TPanel, Panel2);
  VCL_FIELD(vcl::TPanel, Panel3);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox7);
  VCL_FIELD(vcl::TRadioButton, RadioButton10);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox1);
  VCL_FIELD(vcl::TRadioButton, RadioButton1);
  VCL_FIELD(vcl::TPanel, Panel4);
  VCL_FIELD(components::TXPThemeAPI, XPThemeAPI1);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox2);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox4);
  VCL_FIELD(vcl::TRadioButton, RadioButton3);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox5);
  VCL_FIELD(vcl::TRadioButton, RadioButton4);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox6);
  VCL_FIELD(vcl::TRadioButton, RadioButton5);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox8);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox9);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox10);
  VCL_FIELD(vcl::TRadioButton, RadioButton6);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox11);
  VCL_FIELD(vcl::TRadioButton, RadioButton7);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox13);
  VCL_FIELD(vcl::TRadioButton, RadioButton9);
  VCL_FIELD(components::TFlatGroupBox, FlatGroupBox14);
  VCL_FIELD(vcl::TRadioButton, RadioButton11);
  VCL_FIELD(components::TBlinkLabel, BlinkLabel1);
  VCL_FIELD(vcl::TRadioButton, RadioButton2);
  VCL_FIELD(vcl::TRadioButton, RadioButton8);

  // These handlers are defined in principal.cpp; each is given the sender, which none of them
  // reads.
  VCL_METHOD(Image7Click);
  VCL_METHOD(FormCreate);
  VCL_METHOD(XiButton2Click);
  VCL_METHOD(XiButton3Click);
  VCL_METHOD(XiButton4Click);
  VCL_METHOD(XiButton5Click);
  VCL_METHOD(RadioButton1Click);
  VCL_METHOD(RadioButton2Click);
  VCL_METHOD(RadioButton3Click);
  VCL_METHOD(RadioButton4Click);
  VCL_METHOD(RadioButton5Click);
  VCL_METHOD(RadioButton6Click);
  VCL_METHOD(RadioButton7Click);
  VCL_METHOD(RadioButton8Click);
  VCL_METHOD(RadioButton9Click);
  VCL_METHOD(RadioButton10Click);
  VCL_METHOD(RadioButton11Click);

  // The score record, read by the tests.
  struct ScoreRecord {
    // Record() fills these by position, so a field moved or added here has to be moved or added
    // there too. They share one type, so the compiler would not notice a swap.
    std::int32_t PointsParalysie, PointsPlatre, PointsChirurgie, PointsAlitement, PointsCancer,
        PointsDouleur, PointsOedeme, PointsGodet, PointsVeines, PointsDiagnostic, Score;
  };
  // Returns a copy, with Score as last computed or reset: points ticked since then show in their
  // own fields but not yet in Score.
  ScoreRecord Record() const;

 private:
  // Each points field is 0 until its criterion is ticked and 1 after, save PointsDiagnostic, which
  // goes to -2. The sum therefore runs from -2 to 9.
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
  // Written by XiButton5Click and set to 0 by FormCreate and XiButton2Click; between those it is
  // not kept in step with the fields above.
  std::int32_t Score = 0;
};

extern TForm1* Form1;

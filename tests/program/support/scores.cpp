/*
 * Turns a score into the radio buttons that add up to it and checks them, and calls the form's
 * click handlers directly for the two commands.
 */
#include "tests/program/support/scores.h"

#include <stdexcept>
#include <string>

namespace testing_support {

std::vector<vcl::TRadioButton*> CriteriaFor(TForm1& form, int score) {
  if (score < kLowestScore || score > kHighestScore) throw std::out_of_range("score " + std::to_string(score));
  // Nine one-point criteria for a highest score of 9, so the index in the loop below stays in
  // range. RadioButton8 is left out because it shares its points field with RadioButton7.
  std::vector<vcl::TRadioButton*> onePoint = {form.RadioButton1, form.RadioButton2, form.RadioButton3,
                                              form.RadioButton4, form.RadioButton5, form.RadioButton6,
                                              form.RadioButton7, form.RadioButton9, form.RadioButton10};
  std::vector<vcl::TRadioButton*> criteria;
  // RadioButton11 brings -2, and single points fill the rest: -1 gives 1, so RadioButton11 and
  // RadioButton1; -2 gives 0, so RadioButton11 alone.
  int positive = score < 0 ? score + 2 : score;
  if (score < 0) criteria.push_back(form.RadioButton11);
  for (int i = 0; i < positive; ++i) criteria.push_back(onePoint[std::size_t(i)]);
  return criteria;
}

void CheckCriteriaFor(TForm1& form, int score) {
  for (vcl::TRadioButton* criterion : CriteriaFor(form, score)) criterion->SetChecked(true);
}

void CheckEveryCriterion(TForm1& form, vcl::TRadioButton* swelling) {
  vcl::TRadioButton* other = swelling == form.RadioButton7 ? form.RadioButton8 : form.RadioButton7;
  for (vcl::TRadioButton* criterion :
       {form.RadioButton1, form.RadioButton2, form.RadioButton3, form.RadioButton4, form.RadioButton5,
        form.RadioButton6, other, swelling, form.RadioButton9, form.RadioButton10, form.RadioButton11})
    criterion->SetChecked(true);
}

void Validate(TForm1& form) { form.XiButton5Click(form.XiButton5); }
void Reset(TForm1& form) { form.XiButton2Click(form.XiButton2); }

}  // namespace testing_support

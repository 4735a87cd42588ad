// Scores set up the way a user sets them: by checking the criteria that add up to them.
#pragma once

#include <vector>

#include "score_window/principal.h"

namespace testing_support {

constexpr int kLowestScore = -2, kHighestScore = 9;

// The criteria that add up to `score` (-2 to 9): 1-point criteria, with the alternative diagnosis
// (-2) for a negative score; at most one of the two swelling criteria.
std::vector<vcl::TRadioButton*> CriteriaFor(TForm1& form, int score);
// Checks them with SetChecked(true), which runs their click handlers.
void CheckCriteriaFor(TForm1& form, int score);
// Checks all eleven criteria; of the two swelling criteria, `swelling` is checked last and stays so.
void CheckEveryCriterion(TForm1& form, vcl::TRadioButton* swelling);
// "Valider" and "Annuler", as their buttons call them.
void Validate(TForm1& form);
void Reset(TForm1& form);

}  // namespace testing_support

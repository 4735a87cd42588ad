// TROMALIX: the clinical probability of a deep venous thrombosis by the Wells score.
#include "app/startup.h"

int main() { return RunTromalix(); }

#pragma once

namespace zilmarin {

class TForm1;

// Asks for the grille's rule and gives the window the one chosen.
void ChooseGrilleRule(TForm1& form);

}  // namespace zilmarin

#pragma once

class QMenuBar;

namespace zilmarin {

// The menus' Cyrillic mnemonics work whatever the keyboard's layout: with a
// Latin layout, Alt and the key that carries the mnemonic's letter on the
// Russian layout open that menu (Alt+A, the key of «Ф», opens «Файл»), as
// desktop programs in other scripts do. Latin mnemonics need nothing more.
void ReachMenusInEveryLayout(QMenuBar& bar);

}  // namespace zilmarin

#pragma once

#include <string_view>

namespace zilmarin {

// The opaque mark: a cell holding exactly this text is covered by the stencil.
inline constexpr std::u16string_view kOpaqueMark = u"\u2588\u2588\u2588";

// A space of the text is written as this character.
inline constexpr char16_t kSpaceMark = u'_';

// The characters that fill a short text up to a whole board. "к" stands twice
// (11th and 22nd place), so it is drawn twice as often as each other character.
inline constexpr std::u16string_view kFillerAlphabet = u"Абвгдеёжзиклмнопрстуфкцчшщэюя0123456789";

// The fill of the English interface: Latin letters and digits, which a student
// can copy by hand and type on any keyboard.
inline constexpr std::u16string_view kLatinFillerAlphabet = u"abcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace zilmarin

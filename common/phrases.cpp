// The one catalogue, Russian and English side by side.
//
// Written here rather than in each front end's translation files: the command
// line's gettext, the window's Qt Linguist and the page's own table would each
// need a copy, and the copies drifted apart.
#include <array>
#include <cstdio>

#include "common/phrases.h"
#include "common/utf8.h"

namespace zilmarin {

namespace {

struct Entry {
    Phrase phrase;
    const char* russian;
    const char* english;
};

// clang-format off
constexpr std::array kCatalogue{
    Entry{Phrase::kNothing, "", ""},
    Entry{Phrase::kConfident,
          "Уверенность %1: текст, вероятно, прочитан верно.",
          "Confidence %1: the text probably reads right."},
    Entry{Phrase::kNotConfident,
          "Уверенность низкая (%1): текст, возможно, прочитан неверно.",
          "Low confidence (%1): the text may read wrong."},
    Entry{Phrase::kUnreadable,
          "Текст не читается ни на одном языке: за %1 с ни один трафарет не дал ничего похожего "
          "на речь. Возможно, это не решётка или криптограмма искажена; можно искать дольше.",
          "The text reads as no language: in %1 s no stencil gave anything like speech. It may "
          "not be a grille, or the cryptogram may be damaged; the search can go on for longer."},
    Entry{Phrase::kMissingKnown,
          "В тексте нет того, что известно о сообщении: «%1».",
          "The text lacks what is known of the message: “%1”."},
    Entry{Phrase::kConvention,
          "Решётка: сторона %1, %2%3%4.",
          "The grille: side %1, %2%3%4."},
    Entry{Phrase::kTurnClockwise, "поворот по часовой стрелке", "turned clockwise"},
    Entry{Phrase::kTurnCounterClockwise, "поворот против часовой стрелки",
          "turned counter-clockwise"},
    Entry{Phrase::kWrittenBackwards, ", текст вписан задом наперёд", ", the text written backwards"},
    Entry{Phrase::kCentreEmpty, ", центр пуст", ", the centre left empty"},
    Entry{Phrase::kCentreLetter, ", в центре последний знак блока",
          ", the block's last character in the centre"},
    Entry{Phrase::kMessageWithoutSigns,
          "Сообщение — весь текст (%1 знаков): признаков дополнения не найдено.",
          "The message is the whole text (%1 characters): no sign of fill was found."},
    Entry{Phrase::kMessageWhole,
          "Сообщение — весь текст (%1 знаков), дополнения нет.",
          "The message is the whole text (%1 characters), with no fill."},
    Entry{Phrase::kMessageThenFill,
          "Сообщение — первые %1 из %2 знаков, дальше дополнение: %3.",
          "The message is the first %1 of %2 characters, then fill: %3."},
    Entry{Phrase::kMessageThenNullLetter,
          "Сообщение — первые %1 из %2 знаков, дальше дополнение: одна и та же буква «%3».",
          "The message is the first %1 of %2 characters, then fill: one letter repeated, “%3”."},
    Entry{Phrase::kFillProgram, "случайные буквы и цифры, как дополняет эта программа",
          "random letters and digits, as this program fills"},
    Entry{Phrase::kFillOwnLetters, "буквы, взятые из самого текста",
          "letters drawn from the text's own"},
    Entry{Phrase::kTooShort,
          "Сообщение слишком короткое, чтобы ответ был единственным (нужно знаков: %1): так же "
          "могут читаться и другие трафареты.",
          "The message is too short for its answer to be the only one (it takes %1 characters): "
          "other stencils may read as well."},
    Entry{Phrase::kWarningLifted,
          "Предупреждение перед поиском не подтвердилось: знаков в сообщении — %1, а для "
          "единственного трафарета хватает %2.",
          "The warning before the search does not hold: the message has %1 characters, and %2 "
          "are enough for the stencil to be the only one."},
    Entry{Phrase::kAlternatives,
          "Ответ не единственный: другие трафареты (%1) читаются почти так же; ближайший отстаёт "
          "на %2 нат: «%3».",
          "The answer is not the only one: other stencils (%1) read about as well; the closest "
          "is %2 nats behind: “%3”."},
    Entry{Phrase::kStopExhausted,
          "Поиск окончен за %1 с: перебраны все трафареты.",
          "The search ended after %1 s: every stencil was tried."},
    Entry{Phrase::kStopConfirmed,
          "Поиск окончен за %1 с: перезапуски сошлись на одном трафарете (%2 из %3).",
          "The search ended after %1 s: restarts agreed on one stencil (%2 of %3)."},
    Entry{Phrase::kStopHeld,
          "Поиск окончен за %1 с: лучший трафарет больше не улучшался (перезапусков: %2).",
          "The search ended after %1 s: the best stencil no longer improved (%2 restarts)."},
    Entry{Phrase::kStopRestartLimit,
          "Поиск окончен за %1 с: исчерпан предел перезапусков (%2).",
          "The search ended after %1 s: the limit of restarts was reached (%2)."},
    Entry{Phrase::kStopTimeLimit,
          "Внимание: поиск остановлен по времени (%1 с). Ключ — лучший из найденных и может быть "
          "неверным.",
          "Note: the search stopped at its time limit (%1 s). The key is the best one found and "
          "may be wrong."},
    Entry{Phrase::kStopCancelled,
          "Поиск прерван через %1 с.",
          "The search was cancelled after %1 s."},
    Entry{Phrase::kOrderClose,
          "Порядок четырёх частей текста выбран с малым перевесом (%1 нат): проверьте, не "
          "читается ли текст лучше при другом повороте трафарета.",
          "The order of the text's four parts was a close choice (%1 nats): check whether the "
          "text reads better with the stencil turned otherwise."},
    Entry{Phrase::kShortMessage,
          "Внимание: около %1 знаков блока похожи на дополнение, и на сообщение остаётся около "
          "%2 — меньше %3, при которых трафарет N = %4 можно узнать единственным образом. "
          "Найденный текст может оказаться не тем; известное слово поможет.",
          "Warning: about %1 characters of the block look like fill, which leaves about %2 for "
          "the message, fewer than the %3 that a stencil of N = %4 takes to be told apart. The "
          "text found may be the wrong one; a known word helps."},
    Entry{Phrase::kElapsed, "Прошло %1 с", "%1 s elapsed"},
    Entry{Phrase::kElapsedAndLeft, "Прошло %1 с, осталось не больше %2 с",
          "%1 s elapsed, at most %2 s left"},
    Entry{Phrase::kRefuseEmpty,
          "Ошибка! Поле \"Криптограмма\" пустое.\rВведите текст криптограммы",
          "Error! The \"Cryptogram\" field is empty.\rEnter the cryptogram text"},
    Entry{Phrase::kRefuseLength,
          "Ошибка! Криптограмма неверной длины (%1).\rВзломать можно целые блоки решётки со "
          "стороной от 4 до 30: по 4N² знаков при чётной стороне 2N (16, 36, 64, …), по S² или "
          "S² − 1 при нечётной S (25 или 24, 49 или 48, …)",
          "Error! The cryptogram has a wrong length (%1).\rOnly whole blocks of a grille of side "
          "4 to 30 can be broken: 4N² characters for an even side 2N (16, 36, 64, …), S² or "
          "S² − 1 for an odd side S (25 or 24, 49 or 48, …)"},
    Entry{Phrase::kRefuseLengthWindow,
          "Ошибка! Криптограмма неверной длины (%1).\rВзломать можно целые блоки решётки со "
          "стороной 2N: по 4N² знаков при N от 2 до 15 (16, 36, 64, …, 900)",
          "Error! The cryptogram has a wrong length (%1).\rOnly whole blocks of a grille of side "
          "2N can be broken: 4N² characters with N from 2 to 15 (16, 36, 64, …, 900)"},
    Entry{Phrase::kRefuseModelNotFound,
          "Ошибка! Языковая модель «%1» не найдена.\rУстановите программу заново или укажите "
          "папку моделей в ZILMARIN_MODEL_DIR",
          "Error! The language model “%1” was not found.\rReinstall the program or name the "
          "models folder in ZILMARIN_MODEL_DIR"},
    Entry{Phrase::kRefuseModelCannotOpen,
          "Ошибка! Файл языковой модели «%1» не открывается.\rПроверьте права на чтение или "
          "укажите другую папку моделей в ZILMARIN_MODEL_DIR",
          "Error! The language model file “%1” cannot be opened.\rCheck that it may be read, or "
          "name another models folder in ZILMARIN_MODEL_DIR"},
    Entry{Phrase::kRefuseModelNotAModel,
          "Ошибка! Файл «%1» — не языковая модель.\rУстановите программу заново или укажите "
          "папку моделей в ZILMARIN_MODEL_DIR",
          "Error! The file “%1” is not a language model.\rReinstall the program or name the "
          "models folder in ZILMARIN_MODEL_DIR"},
    Entry{Phrase::kRefuseModelOtherVersion,
          "Ошибка! Языковая модель «%1» сделана для другой версии программы.\rУстановите "
          "программу заново или укажите папку моделей в ZILMARIN_MODEL_DIR",
          "Error! The language model “%1” was made for another version of the program.\r"
          "Reinstall the program or name the models folder in ZILMARIN_MODEL_DIR"},
    Entry{Phrase::kRefuseModelDamaged,
          "Ошибка! Языковая модель «%1» повреждена.\rУстановите программу заново или укажите "
          "папку моделей в ZILMARIN_MODEL_DIR",
          "Error! The language model “%1” is damaged.\rReinstall the program or name the "
          "models folder in ZILMARIN_MODEL_DIR"},
    Entry{Phrase::kRefuseModelOtherLanguage,
          "Ошибка! В файле «%1» модель другого языка или письма.\rУстановите программу заново "
          "или укажите папку моделей в ZILMARIN_MODEL_DIR",
          "Error! The file “%1” holds the model of another language or writing.\rReinstall the "
          "program or name the models folder in ZILMARIN_MODEL_DIR"},
    Entry{Phrase::kRefuseWord,
          "«%1»: ни один трафарет не прочтёт это слово — в криптограмме нет всех его знаков.",
          "“%1”: no stencil can read this word — the cryptogram lacks some of its characters."},
    Entry{Phrase::kSheetStencil, "Трафарет поворотной решётки", "Turning grille stencil"},
    Entry{Phrase::kSheetBoard, "Доска для криптограммы", "Board for the cryptogram"},
    Entry{Phrase::kSheetHeadingHalf, "%1 · N = %2", "%1 · N = %2"},
    Entry{Phrase::kSheetHeadingSide, "%1 · сторона %2", "%1 · side %2"},
    Entry{Phrase::kSheetTitleHalf, "Трафарет поворотной решётки, N = %1",
          "Turning grille stencil, N = %1"},
    Entry{Phrase::kSheetTitleSide, "Трафарет поворотной решётки, сторона %1",
          "Turning grille stencil, side %1"},
    Entry{Phrase::kSheetKeyHalf, "Ключ (N = %1, отверстий: %2):", "Key (N = %1, holes: %2):"},
    Entry{Phrase::kSheetKeySide, "Ключ (сторона %1, отверстий: %2):",
          "Key (side %1, holes: %2):"},
    Entry{Phrase::kSheetHowWindow,
          "Вырежьте трафарет по внешней рамке и вырежьте белые клетки — отверстия. Положите "
          "трафарет на доску цифрой 1 вверх и впишите в отверстия первые N² знаков текста по "
          "строкам; затем поверните его на четверть оборота по часовой стрелке, так что вверху "
          "окажется 2, и впишите следующие N² знаков, и так до 4. Доска, прочитанная по "
          "строкам, — криптограмма.",
          "Cut the stencil out along its outer frame and cut out the white cells: they are the "
          "holes. Lay the stencil on the board with 1 at the top and write the first N² "
          "characters of the text into the holes row by row; then turn it a quarter turn "
          "clockwise, so that 2 is at the top, and write the next N² characters, and so on up to "
          "4. The board, read row by row, is the cryptogram."},
    Entry{Phrase::kSheetHow,
          "Вырежьте трафарет по внешней рамке и вырежьте белые клетки — отверстия. Положите "
          "трафарет на доску цифрой 1 вверх и впишите в отверстия первые %1 знаков текста по "
          "строкам; затем поверните его на четверть оборота %2, так что вверху окажется 2, и "
          "впишите следующие %1 знаков, и так до 4.",
          "Cut the stencil out along its outer frame and cut out the white cells, the holes. Lay "
          "the stencil on the board with 1 at the top and write the first %1 characters of the "
          "text into the holes, row by row; then turn it a quarter turn %2, so that 2 comes to "
          "the top, write the next %1 characters, and so on to 4."},
    Entry{Phrase::kSheetClockwise, "по часовой стрелке", "clockwise"},
    Entry{Phrase::kSheetCounterClockwise, "против часовой стрелки", "counter-clockwise"},
    Entry{Phrase::kSheetCentre,
          "Зачёркнутую центральную клетку не открывает ни один поворот: её оставляют пустой или "
          "вписывают в неё последний знак блока.",
          "No turn opens the crossed-out centre cell: it is left empty or holds the block's last "
          "character."},
    Entry{Phrase::kSheetBoardRead, "Доска, прочитанная по строкам, — криптограмма.",
          "The board read row by row is the cryptogram."},
};
// clang-format on

constexpr bool InCatalogueOrder() {
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (static_cast<std::size_t>(kCatalogue[i].phrase) != i) {
            return false;
        }
    }
    return kCatalogue.size() == static_cast<std::size_t>(Phrase::kCount);
}
static_assert(InCatalogueOrder(), "one entry for every phrase, in the enum's order");

// Characters that would act rather than show: C0 and C1 controls, DEL, and
// the marks that override or isolate the direction of the text around them.
bool Acts(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || (unit >= 0x202A && unit <= 0x202E) ||
           (unit >= 0x2066 && unit <= 0x2069) || unit == 0x200E || unit == 0x200F;
}

std::string QuoteWords(std::u16string_view text) {
    std::u16string shown;
    for (const char16_t unit : text) {
        if (!Acts(unit)) {
            shown += unit;
            continue;
        }
        char code[8];
        if (unit < 0x100) {
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(unit));
        } else {
            std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned>(unit));
        }
        for (const char* c = code; *c != '\0'; ++c) {
            shown += static_cast<char16_t>(*c);
        }
    }
    return EncodeUtf8(shown);
}

std::string ValueWords(const PhraseValue& value, InterfaceLanguage language) {
    if (const auto* number = std::get_if<long long>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* decimal = std::get_if<Decimal>(&value)) {
        return DecimalWords(decimal->value, decimal->places, language);
    }
    if (const auto* quote = std::get_if<Quote>(&value)) {
        return QuoteWords(quote->text);
    }
    return std::string(PhrasePattern(std::get<Phrase>(value), language));
}

}  // namespace

std::string ShownText(std::u16string_view text) {
    return QuoteWords(text);
}

std::string_view PhrasePattern(Phrase phrase, InterfaceLanguage language) {
    const Entry& entry = kCatalogue.at(static_cast<std::size_t>(phrase));
    return language == InterfaceLanguage::kEnglish ? entry.english : entry.russian;
}

std::string DecimalWords(double value, int places, InterfaceLanguage language) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    std::string text = buffer;
    // The window's toolkit sets the C library's locale from the environment,
    // under which printf may write a comma; without grouping, a comma here can
    // only be the decimal sign.
    if (const std::size_t comma = text.find(','); comma != std::string::npos) {
        text[comma] = '.';
    }
    if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);  // no "−0,0"
    }
    if (language == InterfaceLanguage::kRussian) {
        if (const std::size_t point = text.find('.'); point != std::string::npos) {
            text[point] = ',';
        }
        if (text.starts_with("-")) {
            text.replace(0, 1, "\u2212");
        }
    }
    return text;
}

std::string Words(const PhraseLine& line, InterfaceLanguage language) {
    const std::string_view pattern = PhrasePattern(line.phrase, language);
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
            pattern[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
            if (index < line.values.size()) {
                text += ValueWords(line.values[index], language);
            }
            ++at;
            continue;
        }
        text += pattern[at];
    }
    return text;
}

std::vector<std::string> Words(const std::vector<PhraseLine>& lines, InterfaceLanguage language) {
    std::vector<std::string> words;
    words.reserve(lines.size());
    for (const PhraseLine& line : lines) {
        words.push_back(Words(line, language));
    }
    return words;
}

}  // namespace zilmarin

#include "cli/messages.h"

#include "cli/translation.h"
#include "common/quoting.h"
#include "common/utf8.h"
#include "grille/blocks.h"

namespace zilmarin::cli::messages {

namespace {
std::string Source(const std::string& path) {
    return path.empty() || path == "-" ? Tr("стандартный ввод")
                                       : Format(Tr("«%1»"), {QuotedBytes(path)});
}
std::string Number(std::size_t value) {
    return std::to_string(value);
}
}  // namespace

std::string CannotOpen(const std::string& path, const std::string& reason) {
    return Format(Tr("не удаётся открыть «%1»: %2"), {QuotedBytes(path), reason});
}
std::string CannotRead(const std::string& path, const std::string& reason) {
    return Format(Tr("не удаётся прочитать %1: %2"), {Source(path), reason});
}
std::string CannotWrite(const std::string& path, const std::string& reason) {
    return path == "-" ? Format(Tr("не удаётся записать результат: %1"), {reason})
                       : Format(Tr("не удаётся записать «%1»: %2"), {QuotedBytes(path), reason});
}
std::string CannotCreate(const std::string& path, const std::string& reason) {
    return Format(Tr("не удаётся создать «%1»: %2"), {QuotedBytes(path), reason});
}
std::string TooLarge(const std::string& path, std::size_t megabytes) {
    return Format(Tr("%1 больше %2 МБ: столько не читается"), {Source(path), Number(megabytes)});
}
std::string NotUtf8(const std::string& source, std::size_t byte_offset) {
    return Format(Tr("%1: не UTF-8, неверный байт на смещении %2"),
                  {Source(source), Number(byte_offset)});
}

std::string EmptyText() {
    return Tr("текст пуст: шифровать нечего");
}
std::string EmptyCryptogram() {
    return Tr("криптограмма пуста: расшифровывать нечего");
}
std::string KeyBadCharacter(const std::string& character, std::size_t position) {
    return Format(Tr("ключ: знак «%1» на месте %2 — в ключе бывают только 0, 1 и пробелы"),
                  {character, Number(position)});
}
std::string KeyWrongLength(std::size_t digits) {
    return Format(Tr("ключ: цифр %1, а нужно квадрат стороны от 2 до 30: 4, 9, 16, …, 900 "
                     "(окно берёт 16, 36, 64, …, 900)"),
                  {Number(digits)});
}
std::string NotTurningGrille(const OrbitFault& fault) {
    if (fault.orbit < 0) {  // the centre of an odd side
        return Format(Tr("ключ — не поворотная решётка: центральная клетка (строка %1 столбец %2) "
                         "не может быть отверстием"),
                      {Number(static_cast<std::size_t>(fault.cells[0].row + 1)),
                       Number(static_cast<std::size_t>(fault.cells[0].column + 1))});
    }
    std::string cells;
    for (const CellPosition cell : fault.cells) {
        cells +=
            (cells.empty() ? "" : ", ") +
            Format(Tr("строка %1 столбец %2"), {Number(static_cast<std::size_t>(cell.row + 1)),
                                                Number(static_cast<std::size_t>(cell.column + 1))});
    }
    return Format(Tr("ключ — не поворотная решётка: в орбите %1 (%2) отверстий: %3, а нужно ровно "
                     "одно"),
                  {Number(static_cast<std::size_t>(fault.orbit + 1)), cells,
                   Number(static_cast<std::size_t>(fault.holes))});
}
std::string DecryptingNonGrille(const OrbitFault& fault) {
    return Format(Tr("предупреждение: %1; текст прочитан, как его читает доска: по четыре знака на "
                     "каждое отверстие"),
                  {NotTurningGrille(fault)});
}
std::string CryptogramNotWholeBlocks(std::size_t length, int size) {
    const std::size_t block = BlockLength(size);
    return Format(Tr("длина криптограммы (%1) не кратна длине блока (%2 = 4N², N = %3): до целого "
                     "блока не хватает %4"),
                  {Number(length), Number(block), Number(static_cast<std::size_t>(size)),
                   Number(block - length % block)});
}
std::string SizeDiffersFromKey(int size, int key_size) {
    return Format(
        Tr("--size %1 не совпадает с размером ключа (N = %2)"),
        {Number(static_cast<std::size_t>(size)), Number(static_cast<std::size_t>(key_size))});
}
std::string KeyFileWithoutKey(const std::string& path) {
    return Format(Tr("«%1»: в файле нет ключа"), {QuotedBytes(path)});
}

namespace {
std::string CharacterText(char32_t character) {
    std::u16string text;
    if (character > 0xFFFF) {
        text += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
        text += static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
    } else {
        text += static_cast<char16_t>(character);
    }
    return QuotedText(text);
}

std::string FormName(KeyForm form) {
    switch (form) {
        case KeyForm::kDrawing:
            return Tr("рисунок ключа");
        case KeyForm::kPositions:
            return Tr("список отверстий (строка,столбец)");
        case KeyForm::kNumbers:
            return Tr("список номеров отверстий");
        case KeyForm::kTurns:
            return Tr("ключ по поворотам (в каждой клетке — положение, в котором она открыта)");
        case KeyForm::kQuarters:
            return Tr("ключ по четвертям (для каждой клетки четверти — четверть её отверстия)");
        case KeyForm::kDigits:
            break;
    }
    return Tr("ключ");
}
}  // namespace

std::string KeyRefused(const KeyFormProblem& problem) {
    using Fault = KeyFormProblem::Fault;
    const std::string form = FormName(problem.form);
    const std::string entry = QuotedText(problem.entry);
    const std::string side = Number(static_cast<std::size_t>(problem.side));
    switch (problem.fault) {
        case Fault::kEmpty:
            return Tr("ключ пуст");
        case Fault::kBadCharacter:
            if (problem.form == KeyForm::kDigits) {
                return KeyBadCharacter(CharacterText(problem.character), problem.position);
            }
            return Format(Tr("%1: знак «%2» на месте %3 — в рисунке бывают только #, X, ○ "
                             "(отверстие), ., O, █ (закрытая клетка) и пробелы"),
                          {form, CharacterText(problem.character), Number(problem.position)});
        case Fault::kWrongCount:
            return KeyWrongLength(problem.count);
        case Fault::kRaggedRow:
            return Format(Tr("%1: в строке %2 клеток %3, а нужно столько, сколько строк"),
                          {form, Number(problem.count), Number(problem.cells)});
        case Fault::kSideOutOfRange:
            return Format(Tr("%1: сторона %2, а бывает от 2 до 30"), {form, Number(problem.count)});
        case Fault::kBadEntry:
            return Format(problem.form == KeyForm::kPositions
                              ? Tr("%1: «%2» на месте %3 — не пара «строка,столбец» чисел от 1")
                              : Tr("%1: «%2» на месте %3 — не номер клетки от 1"),
                          {form, entry, Number(problem.position)});
        case Fault::kOutside:
            return Format(Tr("%1: «%2» на месте %3 — за краем доски %4 × %4"),
                          {form, entry, Number(problem.position), side});
        case Fault::kRepeated:
            return Format(Tr("%1: «%2» на месте %3 — это отверстие уже названо"),
                          {form, entry, Number(problem.position)});
        case Fault::kSideDiffers:
            return SideDiffersFromKey(problem.side, static_cast<int>(problem.count));
        case Fault::kTurnsDisagree:
            return Format(Tr("%1: цифра в клетке %2 доски %3 × %3 — не то положение трафарета, в "
                             "котором эта клетка открыта"),
                          {form, Number(problem.position), side});
        case Fault::kAmbiguous:
            return Format(Tr("цифры ключа — не ключ по поворотам доски %1 × %1 (в нём каждая "
                             "клетка открыта ровно в одном положении), но может быть ключом по "
                             "четвертям доски %2 × %2 или ключом по поворотам с опиской; укажите "
                             "сторону: --side %2 или --side %1"),
                          {Number(problem.count), side});
    }
    return form;
}

std::string SideDiffersFromKey(int side, int key_side) {
    return Format(
        Tr("--side %1 не совпадает со стороной ключа (%2)"),
        {Number(static_cast<std::size_t>(side)), Number(static_cast<std::size_t>(key_side))});
}

std::string KeyTurnDiffers(TurnDirection key_turn) {
    return key_turn == TurnDirection::kCounterClockwise
               ? Tr("ключ записан для трафарета, который поворачивают против часовой стрелки: "
                    "укажите --turn ccw")
               : Tr("ключ записан для трафарета, который поворачивают по часовой стрелке: "
                    "укажите --turn cw");
}

std::string SizeAndSideDiffer(int size, int side) {
    return Format(
        Tr("--size %1 — это сторона %2, а --side %3"),
        {Number(static_cast<std::size_t>(size)), Number(static_cast<std::size_t>(2 * size)),
         Number(static_cast<std::size_t>(side))});
}

std::string CryptogramNotWholeBlocksOfSide(std::size_t length, std::size_t block, int side) {
    return Format(Tr("длина криптограммы (%1) не кратна длине блока (%2 при стороне %3): до целого "
                     "блока не хватает %4"),
                  {Number(length), Number(block), Number(static_cast<std::size_t>(side)),
                   Number(block - length % block)});
}

std::string NoLetters() {
    return Tr("в тексте нет букв: шифровать нечего");
}

std::string BadChoice(const std::string& option, const std::string& value,
                      const std::string& choices) {
    return Format(Tr("%1: «%2» — можно только %3"), {option, QuotedBytes(value), choices});
}

}  // namespace zilmarin::cli::messages

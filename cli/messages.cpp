#include "cli/messages.h"

#include "cli/translation.h"
#include "grille/blocks.h"

namespace zilmarin::cli::messages {

namespace {
std::string Source(const std::string& path) {
    return path.empty() || path == "-" ? Tr("стандартный ввод") : Format(Tr("«%1»"), {path});
}
std::string Number(std::size_t value) {
    return std::to_string(value);
}
}  // namespace

std::string CannotOpen(const std::string& path, const std::string& reason) {
    return Format(Tr("не удаётся открыть «%1»: %2"), {path, reason});
}
std::string CannotRead(const std::string& path, const std::string& reason) {
    return Format(Tr("не удаётся прочитать %1: %2"), {Source(path), reason});
}
std::string CannotWrite(const std::string& path, const std::string& reason) {
    return path == "-" ? Format(Tr("не удаётся записать результат: %1"), {reason})
                       : Format(Tr("не удаётся записать «%1»: %2"), {path, reason});
}
std::string CannotCreate(const std::string& path, const std::string& reason) {
    return Format(Tr("не удаётся создать «%1»: %2"), {path, reason});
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
    return Format(Tr("ключ: цифр %1, а нужно 4N² при N от 2 до 15: 16, 36, 64, …, 900"),
                  {Number(digits)});
}
std::string NotTurningGrille(const OrbitFault& fault) {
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
    return Format(Tr("«%1»: в файле нет ключа"), {path});
}

}  // namespace zilmarin::cli::messages

#include "cli/messages.h"

#include "grille/blocks.h"

namespace zilmarin::cli::messages {

namespace {
std::string Quoted(const std::string& text) {
    return "«" + text + "»";
}
std::string Source(const std::string& path) {
    return path.empty() || path == "-" ? std::string("стандартный ввод") : Quoted(path);
}
std::string Number(std::size_t value) {
    return std::to_string(value);
}
}  // namespace

std::string CannotOpen(const std::string& path, const std::string& reason) {
    return "не удаётся открыть " + Quoted(path) + ": " + reason;
}
std::string CannotRead(const std::string& path, const std::string& reason) {
    return "не удаётся прочитать " + Source(path) + ": " + reason;
}
std::string CannotWrite(const std::string& path, const std::string& reason) {
    return "не удаётся записать " + (path == "-" ? std::string("результат") : Quoted(path)) + ": " +
           reason;
}
std::string CannotCreate(const std::string& path, const std::string& reason) {
    return "не удаётся создать " + Quoted(path) + ": " + reason;
}
std::string NotUtf8(const std::string& source, std::size_t byte_offset) {
    return Source(source) + ": не UTF-8, неверный байт на смещении " + Number(byte_offset);
}

std::string EmptyText() {
    return "текст пуст: шифровать нечего";
}
std::string EmptyCryptogram() {
    return "криптограмма пуста: расшифровывать нечего";
}
std::string KeyBadCharacter(const std::string& character, std::size_t position) {
    return "ключ: знак " + Quoted(character) + " на месте " + Number(position) +
           " — в ключе бывают только 0, 1 и пробелы";
}
std::string KeyWrongLength(std::size_t digits) {
    return "ключ: цифр " + Number(digits) + ", а нужно 4N² при N от 2 до 15: 16, 36, 64, …, 900";
}
std::string NotTurningGrille(const OrbitFault& fault) {
    std::string cells;
    for (const CellPosition cell : fault.cells) {
        cells += (cells.empty() ? "" : ", ") + std::string("строка ") + Number(cell.row + 1) +
                 " столбец " + Number(cell.column + 1);
    }
    return "ключ — не поворотная решётка: в орбите " + Number(fault.orbit + 1) + " (" + cells +
           ") отверстий: " + Number(fault.holes) + ", а нужно ровно одно";
}
std::string DecryptingNonGrille(const OrbitFault& fault) {
    return "предупреждение: " + NotTurningGrille(fault) +
           "; текст прочитан, как его читает доска: по четыре знака на каждое отверстие";
}
std::string CryptogramNotWholeBlocks(std::size_t length, int size) {
    const std::size_t block = BlockLength(size);
    return "длина криптограммы (" + Number(length) + ") не кратна длине блока (" + Number(block) +
           " = 4N², N = " + Number(static_cast<std::size_t>(size)) +
           "): до целого блока не хватает " + Number(block - length % block);
}
std::string SizeDiffersFromKey(int size, int key_size) {
    return "--size " + Number(static_cast<std::size_t>(size)) +
           " не совпадает с размером ключа (N = " + Number(static_cast<std::size_t>(key_size)) +
           ")";
}
std::string KeyFileWithoutKey(const std::string& path) {
    return Quoted(path) + ": в файле нет ключа";
}

}  // namespace zilmarin::cli::messages

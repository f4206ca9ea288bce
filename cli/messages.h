#pragma once

#include <cstddef>
#include <string>

#include "grille/stencil.h"

// What zilmarin-cli tells its user on standard error, each without the program's
// name in front and without a final line break.
namespace zilmarin::cli::messages {

std::string CannotOpen(const std::string& path, const std::string& reason);
std::string CannotRead(const std::string& path, const std::string& reason);
std::string CannotWrite(const std::string& path, const std::string& reason);
std::string CannotCreate(const std::string& path, const std::string& reason);
std::string NotUtf8(const std::string& source, std::size_t byte_offset);

std::string EmptyText();
std::string EmptyCryptogram();
std::string KeyBadCharacter(const std::string& character, std::size_t position);
std::string KeyWrongLength(std::size_t digits);
std::string NotTurningGrille(const OrbitFault& fault);
std::string DecryptingNonGrille(const OrbitFault& fault);
std::string CryptogramNotWholeBlocks(std::size_t length, int size);
std::string SizeDiffersFromKey(int size, int key_size);
std::string KeyFileWithoutKey(const std::string& path);

}  // namespace zilmarin::cli::messages

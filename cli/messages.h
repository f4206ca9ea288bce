#pragma once

#include <cstddef>
#include <string>

#include "grille/key_forms.h"
#include "grille/stencil.h"

// What zilmarin-cli tells its user on standard error, each without the program's
// name in front and without a final line break.
namespace zilmarin::cli::messages {

std::string CannotOpen(const std::string& path, const std::string& reason);
std::string CannotRead(const std::string& path, const std::string& reason);
std::string CannotWrite(const std::string& path, const std::string& reason);
std::string CannotCreate(const std::string& path, const std::string& reason);
std::string TooLarge(const std::string& path, std::size_t megabytes);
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

// A key text refused: the form it has and what is wrong with it.
std::string KeyRefused(const KeyFormProblem& problem);
std::string SideDiffersFromKey(int side, int key_side);
// A key written by its turns for a stencil turned the other way than asked.
std::string KeyTurnDiffers(TurnDirection key_turn);
std::string SizeAndSideDiffer(int size, int side);
std::string CryptogramNotWholeBlocksOfSide(std::size_t length, std::size_t block, int side);
std::string NoLetters();
std::string BadChoice(const std::string& option, const std::string& value,
                      const std::string& choices);

}  // namespace zilmarin::cli::messages

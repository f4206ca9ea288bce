#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/interface_language.h"

namespace zilmarin::cli {

// Makes Tr() answer in that language: English from the installed catalogue
// (share/locale beside the program's folder), Russian as written.
void SetUpTranslation(InterfaceLanguage language);

// The language chosen: what the words shared with the window are given.
InterfaceLanguage ChosenLanguage();

// A message in the chosen language; `russian` is the text as the source has it.
std::string Tr(const char* russian);

// The pattern with %1 .. %9 replaced by the arguments, so that a translation may
// put the numbers where its language wants them.
std::string Format(std::string_view pattern, std::initializer_list<std::string> arguments);

}  // namespace zilmarin::cli

#pragma once

#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"

namespace zilmarin::analysis {

// Builds a model from documents (each a piece of text such as one fortune).
// Every twentieth document is kept out of the counts and only measures the
// model (ModelCalibration). Runs of white space count as one space, and
// documents are joined by one space. A letters-only model counts the same
// documents with everything but the language's letters dropped, run together.
//
// Smoothing: interpolated Witten-Bell from quadgrams down to unigrams, with
// add-one unigrams, so that every quadgram has a probability above zero that
// falls back on what the shorter contexts know.
LanguageModel BuildModel(Language language, const std::vector<std::u16string>& documents,
                         Writing writing = Writing::kProse);

// The documents of a fortune file: the pieces between lines holding only "%".
std::vector<std::u16string> SplitFortunes(std::u16string_view file_text);

// The prose paragraphs of a plain-text manual: the pieces between blank lines
// that are written in the language (French: hold an accented letter, so none
// left untranslated from English; Russian: at most one Latin letter to ten
// Cyrillic ones) and are mostly letters and spaces (no commands, tables or
// lists of contents).
std::vector<std::u16string> ProseParagraphs(Language language, std::u16string_view file_text);

}  // namespace zilmarin::analysis

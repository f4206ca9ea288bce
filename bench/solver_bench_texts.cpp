/*
 * Prepares the plain texts for the bench: long prose with its sentence starts, short messages cut
 * from it and filled, and files of single sentences. SentenceStart picks a place in what ReadProse
 * returns, and ShortMessage can cut from such a place. Spaces are "_" throughout, so word and
 * sentence boundaries are found by looking for that character.
 */
#include "bench/solver_bench_texts.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "analysis/language/alphabet.h"
#include "grille/blocks.h"
#include "grille/letters.h"

namespace zilmarin::bench {

using namespace zilmarin::analysis;

Prose ReadProse(const std::string& path, bool letters_only) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::u16string text = utf8::utf8to16(bytes.str());
    std::replace(text.begin(), text.end(), u'\n', u' ');
    text = MarkSpaces(text);
    Prose prose;
    for (std::size_t p = 0; p < text.size(); ++p) {
        // A sentence starts at the very beginning or after ".", "?" or "!" and a space. The offset
        // stored is that in prose.text, not in text, because letters-only drops characters and the
        // two drift apart. Offsets are stored in ascending order, which SentenceStart's binary
        // search needs.
        if (p == 0 || (p >= 2 && text[p - 1] == u'_' &&
                       (text[p - 2] == u'.' || text[p - 2] == u'?' || text[p - 2] == u'!'))) {
            prose.sentence_starts.push_back(prose.text.size());
        }
        prose.text += letters_only ? LettersOnly(std::u16string_view(&text[p], 1))
                                   : std::u16string(1, text[p]);
    }
    return prose;
}

std::size_t SentenceStart(const Prose& prose, std::size_t from, std::size_t block) {
    // The prose must be at least one block long, or this unsigned subtraction wraps. With 1000
    // characters and a block of 64, last is 936, and a from of 940 becomes 940 % 937 = 3.
    const std::size_t last = prose.text.size() - block;
    const auto room = [&](std::size_t start) { return start <= last; };
    const auto at = std::find_if(std::lower_bound(prose.sentence_starts.begin(),
                                                  prose.sentence_starts.end(), from % (last + 1)),
                                 prose.sentence_starts.end(), room);
    // When no start from there on leaves room, the text begins at 0.
    return at != prose.sentence_starts.end() ? *at : 0;
}

std::u16string ShortMessage(const std::u16string& prose, std::size_t start, std::size_t block,
                            double share, bool own_letters_fill, RandomSource& random,
                            std::size_t* message_length) {
    std::u16string message = prose.substr(start, static_cast<std::size_t>(share * block));
    // The cut may fall inside a word, so everything from the last "_" on goes; a cut without "_"
    // stays whole.
    if (const std::size_t space = message.rfind(u'_'); space != std::u16string::npos) {
        message.resize(space);
    }
    *message_length = message.size();
    if (!own_letters_fill) {
        FillToLength(message, block, random);
        return message;
    }
    // Repeated letters are kept, so the fill follows the message's own letter frequencies. The
    // message must hold at least one letter if there is anything to fill.
    std::u16string letters;
    for (const char16_t unit : message) {
        if (IsCyrillicLetter(unit) || IsLatinLetter(unit)) {
            letters += unit;
        }
    }
    while (message.size() < block) {
        message +=
            letters[static_cast<std::size_t>(random.Uniform(static_cast<int>(letters.size())))];
    }
    return message;
}

std::vector<std::u16string> ClassSentences(const std::string& path, std::size_t block) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::u16string> sentences;
    for (std::string line; std::getline(in, line);) {
        const std::u16string sentence = MarkSpaces(utf8::utf8to16(line));
        // Multiplying avoids rounding: a block of 64 admits 11 to 32 characters, since 6 * 10 = 60
        // falls short.
        if (6 * sentence.size() >= block && 2 * sentence.size() <= block) {
            sentences.push_back(sentence);
        }
    }
    return sentences;
}

std::vector<std::u16string> HeldOutSentences(const std::string& path, std::size_t block) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::u16string> sentences;
    for (std::string line; std::getline(in, line);) {
        const std::u16string sentence = MarkSpaces(utf8::utf8to16(line));
        if (sentence.size() >= 15 && sentence.size() <= std::min<std::size_t>(60, block)) {
            sentences.push_back(sentence);
        }
    }
    return sentences;
}

std::u16string FirstLongWord(std::u16string_view text) {
    std::size_t start = 0;
    // Runs one past the end so that a word ending the text is closed too. In "we_walked_home" the
    // "_" at 9 closes a word begun at 3, and 9 - 3 = 6 is enough. Without such a word the first
    // six characters serve.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const bool letter =
            at < text.size() && (IsCyrillicLetter(text[at]) || IsLatinLetter(text[at]));
        if (!letter) {
            if (at - start >= 6) {
                return std::u16string(text.substr(start, at - start));
            }
            start = at + 1;
        }
    }
    return std::u16string(text.substr(0, 6));
}

}  // namespace zilmarin::bench

#pragma once

#include <string>
#include <vector>

namespace zilmarin::analysis {

// Known words of the message (cribs), and a known start of it. They are written
// as the text is prepared: a space as "_".
struct Cribs {
    std::vector<std::u16string> words;
    std::u16string start;

    bool empty() const { return words.empty() && start.empty(); }
};

}  // namespace zilmarin::analysis

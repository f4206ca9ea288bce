// The manual pages hold every option of every command that the programs' own
// help gives, with every choice of it, and nothing the program does not take.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zilmarin::cli {
namespace {

struct HelpOption {
    std::set<std::string> names;       // "-o" and "--output"
    std::vector<std::string> choices;  // the words of "cw|ccw" or "{auto,ru}"
};

std::string Output(const std::string& command) {
    std::string bytes;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t count; (count = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            bytes.append(buffer, count);
        }
        pclose(pipe);
    }
    return bytes;
}

std::vector<std::string> Split(const std::string& text, const std::string& separators) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (separators.find(c) != std::string::npos) {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// The options of a command as its --help lists them (but --help and
// --version, which the synopsis gives on their own).
std::vector<HelpOption> HelpOptions(const std::string& program, const std::string& command) {
    const std::string help = Output("LANGUAGE=en QT_QPA_PLATFORM=offscreen '" + program + "' " +
                                    command + " --help 2>/dev/null");
    // "  -o,--output TEXT", "  --lang <ru|en>", "  -h, --help".
    static const std::regex line(R"(^  ((?:-[a-z], ?)?--[a-z-]+)(?: <?([^\s>]+)>?)?)");
    std::vector<HelpOption> options;
    std::istringstream lines(help);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        if (!std::regex_search(text, match, line) || match[1].str().ends_with("--help") ||
            match[1].str().ends_with("--version")) {
            continue;
        }
        HelpOption option;
        for (const std::string& name : Split(match[1], ", ")) {
            option.names.insert(name);
        }
        std::string type = match[2];
        if (const auto brace = type.find(":{"); brace != std::string::npos) {
            option.choices = Split(type.substr(brace + 2), ",}");
        } else if (type.find('|') != std::string::npos) {
            option.choices = Split(type, "|");
        }
        options.push_back(option);
    }
    return options;
}

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path).rdbuf();
    return bytes.str();
}

// Each command's part of the page's synopsis (its second section), with the
// page's escapes undone: "\-\-key\-file" reads "--key-file". A line
// ".B zilmarin-cli encrypt" begins the part of "encrypt"; ".B zilmarin-cli"
// alone, the part of the program's own options.
std::map<std::string, std::string> SynopsisParts(const std::string& page,
                                                 const std::string& program) {
    const std::string start = ".B " + program;
    std::istringstream lines(page);
    std::map<std::string, std::string> parts;
    std::string current;
    int section = 0;
    for (std::string text; std::getline(lines, text);) {
        if (text.starts_with(".SH")) {
            ++section;
            continue;
        }
        if (section != 2) {
            continue;
        }
        if (text == start || text.starts_with(start + " ")) {
            current = text.size() > start.size() ? text.substr(start.size() + 1) : "";
            continue;
        }
        for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) {
            text.replace(at, 2, "-");
        }
        // Font changes (\fB, \fR, \fI) part words as spaces do.
        for (std::size_t at; (at = text.find("\\f")) != std::string::npos;) {
            text.replace(at, 3, " ");
        }
        parts[current] += text + "\n";
    }
    return parts;
}

std::set<std::string> OptionNames(const std::string& text) {
    static const std::regex name(R"((^|[^-\w])(--[a-z][a-z-]*|-[a-z])\b)");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name);
         it != std::sregex_iterator(); ++it) {
        names.insert((*it)[2]);
    }
    return names;
}

struct Page {
    const char* file;
    std::string program_name;
    std::string program;
    std::vector<std::string> commands;  // "": the program's own options
    friend std::ostream& operator<<(std::ostream& out, const Page& page) {
        return out << page.file;
    }
};

class ManualPage : public ::testing::TestWithParam<Page> {};

TEST_P(ManualPage, HoldsEveryOptionOfTheHelpAndNoOther) {
    const Page& tested = GetParam();
    const char* const file = tested.file;
    const std::string page = ReadFile(std::string(ZILMARIN_SOURCE_DIR) + "/" + file);
    ASSERT_FALSE(page.empty()) << file;
    const std::map<std::string, std::string> parts = SynopsisParts(page, tested.program_name);
    for (const std::string& command : tested.commands) {
        ASSERT_TRUE(parts.contains(command)) << file << ": no synopsis of " << command;
        const std::string& synopsis = parts.at(command);
        const std::vector<HelpOption> options = HelpOptions(tested.program, command);
        ASSERT_FALSE(options.empty()) << command;
        std::set<std::string> known = {"--help", "--version"};
        for (const HelpOption& option : options) {
            known.insert(option.names.begin(), option.names.end());
            std::size_t at = std::string::npos;
            for (const std::string& name : option.names) {
                const std::regex whole("(^|[^-\\w])" + name + "\\b");
                std::smatch match;
                if (std::regex_search(synopsis, match, whole)) {
                    at = static_cast<std::size_t>(match.position(0) + match.length(0));
                }
            }
            ASSERT_NE(at, std::string::npos)
                << file << ": " << command << " lacks " << *option.names.rbegin();
            // Its choices follow it, before the next option.
            const std::string after = synopsis.substr(at, synopsis.find("--", at) - at);
            for (const std::string& choice : option.choices) {
                EXPECT_NE(after.find(choice), std::string::npos)
                    << file << ": " << command << " " << *option.names.rbegin()
                    << " lacks the choice " << choice;
            }
        }
        for (const std::string& name : OptionNames(synopsis)) {
            EXPECT_TRUE(known.contains(name)) << file << ": " << command << " takes no " << name;
        }
    }
    ASSERT_TRUE(parts.contains("")) << file;
    EXPECT_TRUE(OptionNames(parts.at("")).contains("--help")) << file;
    EXPECT_TRUE(OptionNames(parts.at("")).contains("--version")) << file;
}

const std::vector<std::string> kCliCommands = {"encrypt", "decrypt",   "keygen", "show",
                                               "solve",   "worksheet", "check"};

INSTANTIATE_TEST_SUITE_P(CommandLine, ManualPage,
                         ::testing::Values(Page{"cli/zilmarin-cli.1", "zilmarin-cli",
                                                ZILMARIN_CLI_PATH, kCliCommands},
                                           Page{"cli/ru/zilmarin-cli.1", "zilmarin-cli",
                                                ZILMARIN_CLI_PATH, kCliCommands}));

#ifdef ZILMARIN_WINDOW_PATH
INSTANTIATE_TEST_SUITE_P(
    Window, ManualPage,
    ::testing::Values(Page{"data/zilmarin.1", "zilmarin", ZILMARIN_WINDOW_PATH, {""}},
                      Page{"data/ru/zilmarin.1", "zilmarin", ZILMARIN_WINDOW_PATH, {""}}));
#endif

}  // namespace
}  // namespace zilmarin::cli

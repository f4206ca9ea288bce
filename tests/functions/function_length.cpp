// Lists the functions of a C++ tree longer than a limit, from the line of
// their name to their closing brace, and fails when one is not allowed.
//
//   function_length --limit 80 [--allow NAME]... ROOT FOLDER_OR_FILE...
//
// Why a checker of its own: clang-tidy's readability-function-size measures the
// same, but it compiles every file again with Qt's headers, which would cost
// the suite minutes for one figure. Braces are enough here: every file is laid
// out by clang-format, and comments, strings, character literals and the
// preprocessor's lines are blanked before the braces are read.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The line is that of the first parenthesis after the name, and the count runs from there to the
// closing brace, both lines included.
struct LongFunction {
    std::string file;
    int line = 0;
    std::string name;
    int lines = 0;
};

// The cast matters for bytes above 127, as in UTF-8 text: isalnum is undefined for negative
// values.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The end of a raw string that starts at `at` (R"delimiter( … )delimiter").
std::size_t RawStringEnd(const std::string& text, std::size_t at) {
    // The index at is that of the R, so the delimiter starts two characters on. For R"x(a)x" it is
    // x, and the search is for )x". Without an opening parenthesis or a matching end, the rest of
    // the text counts as the literal.
    const std::size_t open = text.find('(', at);
    if (open == std::string::npos) {
        return text.size();
    }
    const std::string close = ")" + text.substr(at + 2, open - at - 2) + "\"";
    const std::size_t end = text.find(close, open);
    return end == std::string::npos ? text.size() : end + close.size();
}

// The end of a quoted literal that starts at `at`, its escapes skipped.
std::size_t QuotedEnd(const std::string& text, std::size_t at) {
    // Stops at the same kind of quote that opened the literal, or at the line's end, so an
    // unclosed quote cannot swallow the lines below.
    std::size_t i = at + 1;
    while (i < text.size() && text[i] != text[at] && text[i] != '\n') {
        i += text[i] == '\\' ? 2 : 1;
    }
    // The result lies one past the closing quote; the minimum is needed because skipping an escape
    // can step beyond the text.
    return std::min(i + 1, text.size());
}

// Overwrites in place and spares line breaks, so every later character keeps its index and its
// line number.
void Blank(std::string& code, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < code.size(); ++i) {
        if (code[i] != '\n') {
            code[i] = ' ';
        }
    }
}

// The text with every comment, literal and preprocessor line turned to spaces,
// its line breaks kept.
std::string CodeOnly(const std::string& text) {
    // Tokens are recognised in the untouched text and blanked in the copy; both have the same
    // length, so one index serves both.
    std::string code = text;
    // True while only spaces and tabs have been seen on the line, the one place where # starts a
    // preprocessor line.
    bool line_start = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        std::size_t end = i + 1;
        if (line_start && c == '#') {
            end = i;
            // A backslash before the line break carries the directive on, so a macro's further
            // lines, with their braces, are blanked too.
            while (end < text.size() && (text[end] != '\n' || text[end - 1] == '\\')) {
                ++end;
            }
        } else if (text.compare(i, 2, "//") == 0) {
            // The end is the line break itself, left for the next round, which then sets
            // line_start again for the line below.
            end = text.find('\n', i);
            end = end == std::string::npos ? text.size() : end;
        } else if (text.compare(i, 2, "/*") == 0) {
            end = text.find("*/", i + 2);
            end = end == std::string::npos ? text.size() : end + 2;
        } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
                   (i == 0 || !IsWordChar(text[i - 1]) || text[i - 1] == 'u' ||
                    text[i - 1] == 'U' || text[i - 1] == 'L' || text[i - 1] == '8')) {
            // An R at the end of a longer name does not count, but u, U, L and 8 before it do, for
            // the prefixes uR, UR, LR and u8R. This has to be tried at the R, before its quote is
            // reached: a plain literal would end at the first quote inside.
            end = RawStringEnd(text, i);
        } else if (c == '"' ||
                   (c == '\'' &&
                    (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1]))))) {
            // A quote after a digit separates digits (1'000), it opens nothing.
            end = QuotedEnd(text, i);
        } else {
            line_start = c == '\n' || (line_start && (c == ' ' || c == '\t'));
            ++i;
            continue;
        }
        Blank(code, i, end);
        line_start = false;
        i = end;
    }
    return code;
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\n");
    return std::string(text.substr(first, last - first + 1));
}

// Gives an empty string when the text, once trimmed, starts with something other than a word
// character.
std::string FirstWord(std::string_view text) {
    std::string trimmed = Trimmed(text);
    std::size_t end = 0;
    while (end < trimmed.size() && IsWordChar(trimmed[end])) {
        ++end;
    }
    return trimmed.substr(0, end);
}

// What a brace opens, told from the text before it in its scope.
enum class Opens { kScope, kFunction, kMemberInit, kOther };

// Both members grow together, one entry a character, so an index found in the text also gives its
// line when a head spans several lines.
struct Head {
    std::string text;
    std::vector<int> lines;  // the line of each character of `text`
};

// Where the head's first parenthesis at depth 0 opens and closes.
std::optional<std::pair<std::size_t, std::size_t>> FirstParentheses(const std::string& text) {
    const std::size_t open = text.find('(');
    if (open == std::string::npos) {
        return std::nullopt;
    }
    // Counting the depth finds the partner of the first parenthesis, not just the next closing
    // one: f(int (*g)(int)) gives 1 and 15.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
        if (depth == 0) {
            return std::pair(open, i);
        }
    }
    return std::nullopt;
}

bool HasSingleColon(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ':') {
            if (i + 1 < text.size() && text[i + 1] == ':') {
                // Steps over the second colon of a pair, so A::B has no single colon while the
                // start of an initializer list has one.
                ++i;
            } else {
                return true;
            }
        }
    }
    return false;
}

// The head with `operator=` and the like made one word, and leading labels
// (public:, signals:) dropped.
std::string Plain(std::string text) {
    // Turns operator=(…) into operator_(…), since an equals sign before the parenthesis would make
    // Classify take the head for a variable. The 8 is the length of the word operator.
    for (std::size_t at = text.find("operator"); at != std::string::npos;
         at = text.find("operator", at + 8)) {
        for (std::size_t i = at + 8; i < text.size() && text[i] != '(' && text[i] != ' '; ++i) {
            text[i] = '_';
        }
    }
    // Without this, the first word of "public: struct A" would be public and the struct's scope
    // would go unrecognised. Dropping a label shortens the text, so indexes into the result do not
    // fit Head::lines.
    for (const std::string_view label : {"public", "protected", "private", "signals", "slots"}) {
        std::string trimmed = Trimmed(text);
        if (trimmed.starts_with(label)) {
            const std::size_t colon = trimmed.find_first_not_of(" \t\n", label.size());
            if (colon != std::string::npos && trimmed[colon] == ':' &&
                trimmed.compare(colon, 2, "::") != 0) {
                // Reached only when a lone colon follows the label; a qualified name such as
                // signals::Run keeps its beginning.
                text = trimmed.substr(colon + 1);
            }
        }
    }
    return text;
}

Opens Classify(const std::string& raw_head) {
    const std::string head = Plain(raw_head);
    std::string first = FirstWord(head);
    if (first == "template") {
        // What follows the first closing angle bracket decides: template <typename T> struct A
        // counts as a struct.
        const std::size_t close = head.find('>');
        first = close == std::string::npos ? first : FirstWord(head.substr(close + 1));
    }
    if (first == "namespace" || first == "extern" || first == "class" || first == "struct" ||
        first == "union") {
        // A class, struct or union head with a parenthesis is a function returning that type, as
        // in struct tm Now().
        return first == "namespace" || first == "extern" || head.find('(') == std::string::npos
                   ? Opens::kScope
                   : Opens::kFunction;
    }
    const auto parentheses = FirstParentheses(head);
    // Only an equals sign before the parenthesis counts: auto f = [](int x) is refused here, while
    // void f(int a = 1) passes.
    if (!parentheses || head.substr(0, parentheses->first).find('=') != std::string::npos) {
        return Opens::kOther;  // an enum, an array, a variable's initial value
    }
    const std::string after = head.substr(parentheses->second + 1);
    const std::string trimmed = Trimmed(head);
    const char last = trimmed.empty() ? ' ' : trimmed.back();
    if (HasSingleColon(after) && (IsWordChar(last) || last == '>')) {
        return Opens::kMemberInit;  // a member's braces in a constructor's list
    }
    // A head such as int f() const also ends in a word, but has no lone colon after its
    // parentheses, so it arrives here.
    return Opens::kFunction;
}

// Reads back from the first parenthesis over word characters, colons and tildes, so the name keeps
// the qualifier written in the head. Plain has been applied, so an assignment operator is called
// A::operator_, and a test body is simply TEST, whatever the test's own name.
std::string NameOf(const std::string& head) {
    const std::string plain = Plain(head);
    const auto parentheses = FirstParentheses(plain);
    std::size_t end = parentheses ? parentheses->first : plain.size();
    while (end > 0 && plain[end - 1] == ' ') {
        --end;
    }
    std::size_t begin = end;
    while (begin > 0 &&
           (IsWordChar(plain[begin - 1]) || plain[begin - 1] == ':' || plain[begin - 1] == '~')) {
        --begin;
    }
    return plain.substr(begin, end - begin);
}

// One open brace on the stack of LongFunctionsIn; the name is filled in for functions only.
struct Block {
    Opens opens = Opens::kOther;
    int start_line = 0;
    std::string name;
};

// Goes through the blanked text once, with a stack of open braces and the head gathered since the
// last boundary at scope level. A head is read only at the top level or directly inside a
// namespace or class.
std::vector<LongFunction> LongFunctionsIn(const std::string& file, const std::string& text,
                                          int limit) {
    const std::string code = CodeOnly(text);
    std::vector<LongFunction> found;
    std::vector<Block> open;
    Head head;
    int line = 1;
    const auto at_scope = [&] { return open.empty() || open.back().opens == Opens::kScope; };
    for (const char c : code) {
        if (c == '{') {
            // Inside a function every brace is kOther, pushed only to keep the pairs matched.
            // Lambdas and local types therefore count towards the enclosing function and are not
            // listed themselves.
            const Opens opens = at_scope() ? Classify(head.text) : Opens::kOther;
            Block block{opens, line, {}};
            if (opens == Opens::kFunction) {
                const auto parentheses = FirstParentheses(head.text);
                // Looked up in the raw head, whose indexes match its lines. A template line or
                // return type standing above the name is not counted.
                block.start_line = parentheses ? head.lines[parentheses->first] : line;
                block.name = NameOf(head.text);
            }
            open.push_back(block);
            if (opens != Opens::kMemberInit) {
                head = {};
            }
        } else if (c == '}' && !open.empty()) {
            const Block block = open.back();
            open.pop_back();
            const int lines = line - block.start_line + 1;
            if (block.opens == Opens::kFunction && lines > limit) {
                found.push_back({file, block.start_line, block.name, lines});
            }
            if (block.opens != Opens::kMemberInit) {
                head = {};
            }
        } else if (c == ';' && at_scope()) {
            // A semicolon at scope level ends a declaration, whose text must not run into the next
            // head.
            head = {};
        } else if (at_scope()) {
            // Line breaks and tabs become spaces because Plain and NameOf look for spaces alone.
            head.text.push_back(c == '\n' || c == '\t' ? ' ' : c);
            head.lines.push_back(line);
        }
        // Counted after the character is handled, so a line break still belongs to the line it
        // ends.
        line += c == '\n' ? 1 : 0;
    }
    return found;
}

bool IsSource(const fs::path& path) {
    return path.extension() == ".cpp" || path.extension() == ".h";
}

std::vector<fs::path> SourcesUnder(const fs::path& place) {
    std::vector<fs::path> sources;
    // A file named directly is taken whatever its extension; IsSource filters only what a folder
    // holds. A place that is neither gives an empty list.
    if (fs::is_regular_file(place)) {
        sources.push_back(place);
    } else if (fs::is_directory(place)) {
        for (const auto& entry : fs::recursive_directory_iterator(place)) {
            if (entry.is_regular_file() && IsSource(entry.path())) {
                sources.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(sources.begin(), sources.end());
    return sources;
}

}  // namespace

int main(int argc, char** argv) {
    int limit = 80;
    std::vector<std::string> allowed;
    std::vector<std::string> places;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An option standing last, with no value after it, falls through and is taken as a place.
        if (argument == "--limit" && i + 1 < argc) {
            limit = std::stoi(argv[++i]);
        } else if (argument == "--allow" && i + 1 < argc) {
            allowed.emplace_back(argv[++i]);
        } else {
            places.emplace_back(argument);
        }
    }
    // The first place is the root, so at least one more is needed. The status 64 keeps wrong usage
    // apart from 1, which reports a refused function.
    if (places.size() < 2) {
        std::cerr << "usage: function_length [--limit N] [--allow NAME]... ROOT PLACE...\n";
        return 64;
    }
    const fs::path root = places.front();
    int refused = 0;
    for (std::size_t p = 1; p < places.size(); ++p) {
        for (const fs::path& source : SourcesUnder(root / places[p])) {
            std::ifstream in(source, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // Paths are printed relative to the root and with forward slashes, the same on every
            // platform.
            const std::string file = fs::relative(source, root).generic_string();
            for (const LongFunction& function : LongFunctionsIn(file, text.str(), limit)) {
                // The whole name has to match, qualifier included, and the exception then holds in
                // every file.
                const bool allow =
                    std::find(allowed.begin(), allowed.end(), function.name) != allowed.end();
                std::cout << function.file << ':' << function.line << ": " << function.name
                          << " is " << function.lines << " lines"
                          << (allow ? " (a known exception)" : "") << '\n';
                // Known exceptions are still printed, but only the others make the run fail.
                refused += allow ? 0 : 1;
            }
        }
    }
    if (refused > 0) {
        std::cout << refused << " function(s) over " << limit << " lines\n";
        return 1;
    }
    std::cout << "No function over " << limit << " lines but the known exceptions\n";
    return 0;
}

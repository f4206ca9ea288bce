#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zilmarin::cli {

// What a command gives back: its exit code, the bytes of its result (written only
// when the code is 0) and its messages for standard error.
struct Outcome {
    int exit_code = 0;
    std::string output;
    std::vector<std::string> messages;
};

struct EncryptOptions {
    std::string input;  // a file, or "-" / empty for standard input
    int size = 0;       // 0: the smallest that holds the text in one block, at most 15
    std::string key;
    std::string key_file;
    std::optional<std::uint64_t> seed;
    bool json = false;
};

struct DecryptOptions {
    std::string input;  // empty: the key file's cryptogram if it has one, else standard input
    std::string key;
    std::string key_file;
    bool spaces = false;
    bool json = false;
};

struct KeygenOptions {
    int size = 5;
    std::optional<std::uint64_t> seed;
    int count = 1;
    bool grid = false;
    bool json = false;
};

struct ShowOptions {
    std::string key;
    bool json = false;
};

Outcome Encrypt(const EncryptOptions& options);
Outcome Decrypt(const DecryptOptions& options);
Outcome Keygen(const KeygenOptions& options);
Outcome Show(const ShowOptions& options);

}  // namespace zilmarin::cli

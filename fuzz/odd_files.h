#pragma once

// What a fuzz target's bytes read as when they come from a file that is not
// a plain file at rest: a named pipe written in pieces, and a file cut short
// and written again while it is read. A reader may refuse either, but must
// never hang, never crash, and never give bytes the file did not hold.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "common/file_bytes.h"
#include "common/input_bounds.h"

namespace zilmarin::fuzzing {

inline void RequireRead(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A private folder with a named pipe in it, made once.
inline const std::string& OddFilesFolder() {
    static const std::string folder = [] {
        std::signal(SIGPIPE, SIG_IGN);  // a reader that stops early is no crash
        std::string pattern = "/tmp/zilmarin-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern.data());
        RequireRead(made != nullptr);
        RequireRead(mkfifo((pattern + "/pipe").c_str(), 0600) == 0);
        return pattern;
    }();
    return folder;
}

// The bytes written into the pipe in pieces whose sizes the bytes choose.
inline void WriteInPieces(int descriptor, std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t piece = std::min<std::size_t>(
            1 + static_cast<unsigned char>(bytes[at]) % 97, bytes.size() - at);
        const ssize_t written = write(descriptor, bytes.data() + at, piece);
        if (written <= 0) {
            return;
        }
        at += static_cast<std::size_t>(written);
    }
}

inline void CheckPipe(std::string_view bytes) {
    const std::string pipe = OddFilesFolder() + "/pipe";
    std::atomic<bool> reader_done{false};
    std::thread writer([&] {
        int descriptor = -1;
        // Opened without waiting, so that a reader which never opens the pipe
        // leaves no writer waiting for it.
        while (!reader_done && descriptor < 0) {
            descriptor = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor < 0) {
                std::this_thread::yield();
            }
        }
        if (descriptor < 0) {
            return;
        }
        fcntl(descriptor, F_SETFL, 0);
        WriteInPieces(descriptor, bytes);
        close(descriptor);
    });
    const FileReading read = ReadFileBytes(pipe, ReadingRules{kTextInputBound});
    reader_done = true;
    writer.join();
    // Whole, or refused; or nothing at all, when the reader looked before any
    // writer had come.
    RequireRead(read.problem || read.bytes.View() == bytes || read.bytes.View().empty());
}

inline void CheckChangingFile(std::string_view bytes) {
    const std::string path = OddFilesFolder() + "/file";
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    RequireRead(descriptor >= 0);
    RequireRead(write(descriptor, bytes.data(), bytes.size()) ==
                static_cast<ssize_t>(bytes.size()));
    const FileReading quiet = ReadFileBytes(path, ReadingRules{kTextInputBound});
    RequireRead(!quiet.problem && quiet.bytes.View() == bytes);
    // Cut to half and written again while read: what is read whole is never
    // more than the file held, nor other bytes.
    const std::size_t half = bytes.size() / 2;
    std::thread changer([&] {
        RequireRead(ftruncate(descriptor, static_cast<off_t>(half)) == 0);
        const auto rest = static_cast<ssize_t>(bytes.size() - half);
        RequireRead(pwrite(descriptor, bytes.data() + half, static_cast<std::size_t>(rest),
                           static_cast<off_t>(half)) == rest);
    });
    const FileReading changing = ReadFileBytes(path, ReadingRules{kTextInputBound});
    changer.join();
    close(descriptor);
    RequireRead(changing.problem || bytes.starts_with(changing.bytes.View()));
}

// Both, for one input in eight (chosen by its last byte, so that a finding
// reproduces): each costs a thread and a few system calls.
inline void CheckOddFiles(std::string_view bytes) {
    if (bytes.empty() || static_cast<unsigned char>(bytes.back()) % 8 != 0) {
        return;
    }
    CheckPipe(bytes);
    CheckChangingFile(bytes);
}

}  // namespace zilmarin::fuzzing

#pragma once

#include <signal.h>

#include <string>

namespace zilmarin {

// A file removed should SIGINT, SIGTERM or SIGHUP end the process while this
// lives: a temporary file that would otherwise stay behind, hidden and as large
// as what was being written. The signal then does what it did before (most
// often it ends the process). A signal the process ignores stays ignored.
// At most a few such files at once are kept track of; beyond them a file is
// simply not removed on a signal.
class RemovedOnSignal {
public:
    explicit RemovedOnSignal(const std::string& path);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

private:
    int slot_ = -1;
};

// SIGINT, SIGTERM and SIGHUP held back in this thread while this lives, then
// let through: so that none arrives between a file's creation and its
// RemovedOnSignal.
class SignalsHeldBack {
public:
    SignalsHeldBack();
    ~SignalsHeldBack();
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t previous_{};
};

}  // namespace zilmarin

#pragma once


#include <string>

namespace zilmarin {

// A file removed should SIGINT, SIGTERM or SIGHUP end the process while this
// lives: a temporary file that would otherwise stay behind, hidden and as large
// as what was being written. The signal then does what it did before (most
// often it ends the process). A signal the process ignores stays ignored.
// At most a few such files at once are kept track of; beyond them a file is
// simply not removed on a signal. A path may be given before its file is made:
// removing a file not yet there does nothing.
class RemovedOnSignal {
public:
    explicit RemovedOnSignal(const std::string& path);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

private:
    int slot_ = -1;
};

}  // namespace zilmarin

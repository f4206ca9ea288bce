#include "common/removed_on_signal.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <mutex>

namespace zilmarin {

namespace {

// The handler may only call async-signal-safe functions (unlink, sigaction,
// raise) and read what was prepared before: each slot's path is written whole
// before the slot is marked taken, and a slot is marked free before its path
// is written again.
struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<bool> ready{false};
    std::array<char, PATH_MAX> path{};
};
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP};
std::array<Slot, 16> slots;
std::array<struct sigaction, kSignals.size()> previous{};

void RemoveThenRaise(int signal_number) {
    for (Slot& slot : slots) {
        if (slot.ready.load(std::memory_order_acquire)) {
            unlink(slot.path.data());
        }
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (kSignals[i] == signal_number) {
            sigaction(signal_number, &previous[i], nullptr);
        }
    }
    // Blocked while this handler runs: it arrives, to what came before, on return.
    raise(signal_number);
}

void InstallHandlersOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], nullptr, &previous[i]);
            if (previous[i].sa_handler == SIG_IGN) {
                continue;  // nohup, or the process's own choice
            }
            struct sigaction action {};
            action.sa_handler = RemoveThenRaise;
            sigemptyset(&action.sa_mask);
            for (const int other : kSignals) {
                sigaddset(&action.sa_mask, other);
            }
            sigaction(kSignals[i], &action, nullptr);
        }
    });
}

}  // namespace

RemovedOnSignal::RemovedOnSignal(const std::string& path) {
    if (path.size() >= PATH_MAX) {
        return;
    }
    InstallHandlersOnce();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        bool expected = false;
        if (slots[i].taken.compare_exchange_strong(expected, true)) {
            std::memcpy(slots[i].path.data(), path.c_str(), path.size() + 1);
            slots[i].ready.store(true, std::memory_order_release);
            slot_ = static_cast<int>(i);
            return;
        }
    }
}

RemovedOnSignal::~RemovedOnSignal() {
    if (slot_ >= 0) {
        Slot& slot = slots[static_cast<std::size_t>(slot_)];
        slot.ready.store(false, std::memory_order_release);
        slot.taken.store(false, std::memory_order_release);
    }
}

}  // namespace zilmarin

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

#include "analysis/search/solver.h"
#include "analysis/shared/turns.h"

// The restarts of an annealing solve: what the workers share with the thread
// that called Solve, and the rule that stops them.
namespace zilmarin::analysis::restarts {

struct Candidate {
    std::vector<std::uint8_t> turns;
    std::int64_t score = std::numeric_limits<std::int64_t>::min();
};

// What the workers share with the thread that called Solve.
struct SharedSearch {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::optional<Candidate>> finished;  // by restart number
    Candidate best_seen;                             // over every state met
    bool best_seen_changed = false;
    std::atomic<std::int64_t> best_seen_score{std::numeric_limits<std::int64_t>::min()};
    int workers_running = 0;

    void Offer(const std::vector<std::uint8_t>& turns, std::int64_t score) {
        if (score <= best_seen_score.load(std::memory_order_relaxed)) {
            return;
        }
        const std::lock_guard lock(mutex);
        if (score > best_seen.score) {
            best_seen = {turns, score};
            best_seen_score.store(score, std::memory_order_relaxed);
            best_seen_changed = true;
        }
    }

    void Finish(int restart, Candidate candidate) {
        {
            const std::lock_guard lock(mutex);
            if (finished.size() <= static_cast<std::size_t>(restart)) {
                finished.resize(static_cast<std::size_t>(restart) + 1);
            }
            finished[static_cast<std::size_t>(restart)] = std::move(candidate);
        }
        changed.notify_all();
    }
};

// The stopping rule, fed the restarts' outcomes in the order of their numbers.
//
// Restarts that agree on a text that reads poorly prove only that the search
// keeps falling into the same trap: then it goes on, to the time limit or the
// restart limit.
class StoppingRule {
public:
    static constexpr int kMoreConfirmationsOfFill = 2;
    // How a candidate reads: whether well, and whether it leaves part of the
    // text to fill (a short message read well may yet be the trap's work, and
    // only restarts that agree on it are trusted).
    struct Reading {
        bool reads_well = false;
        bool claims_fill = false;
        // A message amid its fill shorter than what is unique: no number of
        // restarts makes it sure.
        bool too_short = false;
    };
    using ReadsWell = std::function<Reading(const Candidate&)>;
    StoppingRule(const SolveOptions& options, ReadsWell reads_well)
        : options_(options), reads_well_(std::move(reads_well)) {}

    std::optional<StopReason> Add(const Candidate& candidate) {
        ++restarts_;
        std::vector<std::uint8_t> canonical = CanonicalTurns(candidate.turns);
        if (candidate.score > best_.score) {
            best_ = candidate;
            best_canonical_ = std::move(canonical);
            agreeing_ = 1;
            since_best_ = 0;
            best_reading_ = reads_well_(best_);
        } else {
            if (candidate.score == best_.score && canonical == best_canonical_) {
                ++agreeing_;
            }
            ++since_best_;
        }
        const bool persist = options_.keep_searching_while_unreadable;
        const bool may_stop = best_reading_.reads_well || !persist;
        // Restarts that agree on a short message are easily caught by one trap
        // (the fill's letters spell the language too): it takes more of them.
        const int needed =
            options_.confirmations + (best_reading_.claims_fill ? kMoreConfirmationsOfFill : 0);
        if (may_stop && agreeing_ >= needed) {
            return StopReason::kConfirmed;
        }
        if (may_stop && (!best_reading_.claims_fill || !persist) &&
            since_best_ >= options_.patience) {
            return StopReason::kHeld;
        }
        if (restarts_ >= options_.max_restarts) {
            return StopReason::kRestartLimit;
        }
        return std::nullopt;
    }

    const Candidate& best() const { return best_; }
    bool BestTooShort() const { return best_reading_.too_short; }
    int agreeing() const { return agreeing_; }
    int restarts() const { return restarts_; }

private:
    const SolveOptions& options_;
    ReadsWell reads_well_;
    Reading best_reading_;
    Candidate best_;
    std::vector<std::uint8_t> best_canonical_;
    int agreeing_ = 0;
    int since_best_ = 0;
    int restarts_ = 0;
};

}  // namespace zilmarin::analysis::restarts

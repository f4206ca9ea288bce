#pragma once

// One break of a cryptogram, from «Взломать криптограмму…» to the user's
// decision, as every face goes through it: asking what is known of the
// message, searching, the verdict (or a cancel, or a failure), then the
// result put into the fields only when asked, and the fields put back.
// A face shows each phase and does what the flow tells it; the flow decides
// which step is allowed and what goes into which field.

#include <optional>
#include <string>
#include <string_view>

#include "common/break_flow/break_verdict.h"
#include "grille/convention.h"

namespace zilmarin {

enum class BreakPhase {
    kClosed,     // nothing shown
    kAsking,     // what is known of the message: words, its start
    kSearching,  // the search runs, its best text so far shown
    kDone,       // the verdict, for the user to take or leave
    kCancelled,  // stopped by the user: the fields and the board as they were
    kFailed,     // the search could not be made (a model lost, a worker gone)
};

// What a break may change in the window or the page.
struct BreakFields {
    int size = 0;  // N
    GrilleRule rule;
    std::u16string key;
    std::u16string source;
    std::u16string cryptogram;
    friend bool operator==(const BreakFields&, const BreakFields&) = default;
};

// «Вставить в поля»: the fields as a decryption with the key found leaves them
// (its N and rule, the key, the whole text with its fill), and the cryptogram
// as it should have been written when a mistake was read around, else
// `cryptogram_now` as it stands.
BreakFields InsertedFields(const BreakVerdict& verdict, std::u16string_view cryptogram_now);

class BreakFlow {
public:
    BreakPhase Phase() const { return phase_; }
    // Asking or searching: the face keeps its other commands locked.
    bool UnderWay() const {
        return phase_ == BreakPhase::kAsking || phase_ == BreakPhase::kSearching;
    }

    // Each step returns whether it was allowed from the phase the flow is in;
    // one that is not changes nothing.
    bool Ask();       // from any phase but searching: a new break, the last forgotten
    bool Search();    // asking → searching
    bool AskAgain();  // searching → asking: what was typed cannot be searched
    bool Finish(BreakVerdict verdict);  // searching → done
    bool Fail();                        // asking or searching → failed
    bool Cancel();                      // asking or searching → cancelled
    // After a verdict that nothing reads, before anything was inserted: the
    // same search again, to its time limit.
    bool SearchLonger();
    void Close();  // → closed: the verdict and the fields before it forgotten

    const BreakVerdict* Verdict() const { return verdict_ ? &*verdict_ : nullptr; }

    bool CanInsert() const;
    bool CanRestore() const { return phase_ == BreakPhase::kDone && before_.has_value(); }
    bool CanSearchLonger() const;
    bool Inserted() const { return before_.has_value(); }

    // «Вставить в поля»: InsertedFields; `now` is kept for Restore. Nothing
    // when not allowed.
    std::optional<BreakFields> Insert(const BreakFields& now);
    // «Вернуть прежние поля»: what Insert was given, exactly.
    std::optional<BreakFields> Restore();

private:
    BreakPhase phase_ = BreakPhase::kClosed;
    std::optional<BreakVerdict> verdict_;
    std::optional<BreakFields> before_;
};

}  // namespace zilmarin

#include "common/break_flow/break_flow.h"

#include <utility>

namespace zilmarin {

BreakFields InsertedFields(const BreakVerdict& verdict, std::u16string_view cryptogram_now) {
    BreakFields fields;
    fields.size = verdict.size;
    fields.rule = RuleOf(verdict.convention);
    fields.key = verdict.key;
    fields.source = verdict.text;
    fields.cryptogram = verdict.repaired_cryptogram.value_or(std::u16string(cryptogram_now));
    return fields;
}

bool BreakFlow::Ask() {
    if (phase_ == BreakPhase::kSearching) {
        return false;
    }
    Close();
    phase_ = BreakPhase::kAsking;
    return true;
}

bool BreakFlow::Search() {
    if (phase_ != BreakPhase::kAsking) {
        return false;
    }
    phase_ = BreakPhase::kSearching;
    return true;
}

bool BreakFlow::AskAgain() {
    if (phase_ != BreakPhase::kSearching) {
        return false;
    }
    phase_ = BreakPhase::kAsking;
    return true;
}

bool BreakFlow::Finish(BreakVerdict verdict) {
    if (phase_ != BreakPhase::kSearching) {
        return false;
    }
    verdict_ = std::move(verdict);
    phase_ = BreakPhase::kDone;
    return true;
}

bool BreakFlow::Fail() {
    if (!UnderWay()) {
        return false;
    }
    phase_ = BreakPhase::kFailed;
    return true;
}

bool BreakFlow::Cancel() {
    if (!UnderWay()) {
        return false;
    }
    phase_ = BreakPhase::kCancelled;
    return true;
}

bool BreakFlow::SearchLonger() {
    if (!CanSearchLonger()) {
        return false;
    }
    verdict_.reset();
    phase_ = BreakPhase::kSearching;
    return true;
}

void BreakFlow::Close() {
    phase_ = BreakPhase::kClosed;
    verdict_.reset();
    before_.reset();
}

bool BreakFlow::CanInsert() const {
    return phase_ == BreakPhase::kDone && verdict_ && verdict_->fits_the_window && !before_;
}

bool BreakFlow::CanSearchLonger() const {
    return phase_ == BreakPhase::kDone && verdict_ && verdict_->reads_as_nothing && !before_;
}

std::optional<BreakFields> BreakFlow::Insert(const BreakFields& now) {
    if (!CanInsert()) {
        return std::nullopt;
    }
    before_ = now;
    return InsertedFields(*verdict_, now.cryptogram);
}

std::optional<BreakFields> BreakFlow::Restore() {
    if (!CanRestore()) {
        return std::nullopt;
    }
    BreakFields before = std::move(*before_);
    before_.reset();
    return before;
}

}  // namespace zilmarin

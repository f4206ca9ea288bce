#include "web/cpp/break_flow_table.h"

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "common/break_flow/break_flow.h"

namespace zilmarin::web {

namespace {

constexpr std::array<std::pair<const char*, BreakPhase>, 6> kPhases{{
    {"closed", BreakPhase::kClosed},
    {"asking", BreakPhase::kAsking},
    {"searching", BreakPhase::kSearching},
    {"done", BreakPhase::kDone},
    {"cancelled", BreakPhase::kCancelled},
    {"failed", BreakPhase::kFailed},
}};

enum class Step {
    kAsk,
    kSearch,
    kAskAgain,
    kFinish,
    kFail,
    kCancel,
    kSearchLonger,
    kInsert,
    kRestore,
    kClose
};
constexpr std::array<std::pair<const char*, Step>, 10> kSteps{{
    {"ask", Step::kAsk},
    {"search", Step::kSearch},
    {"askAgain", Step::kAskAgain},
    {"finish", Step::kFinish},
    {"fail", Step::kFail},
    {"cancel", Step::kCancel},
    {"searchLonger", Step::kSearchLonger},
    {"insert", Step::kInsert},
    {"restore", Step::kRestore},
    {"close", Step::kClose},
}};

// What the flow asks of a verdict, as the page numbers it for the step
// "finish": 1 when it fits the window, plus 2 when nothing reads.
constexpr int kVerdictKinds = 4;

BreakVerdict VerdictOfKind(int kind) {
    BreakVerdict verdict;
    verdict.fits_the_window = (kind & 1) != 0;
    verdict.reads_as_nothing = (kind & 2) != 0;
    return verdict;
}

int KindOf(const BreakVerdict& verdict) {
    return (verdict.fits_the_window ? 1 : 0) + (verdict.reads_as_nothing ? 2 : 0);
}

// What tells two states of the flow apart.
using StateKey = std::tuple<BreakPhase, bool, int>;

StateKey KeyOf(const BreakFlow& flow) {
    const BreakVerdict* verdict = flow.Verdict();
    return {flow.Phase(), flow.Inserted(), verdict != nullptr ? KindOf(*verdict) : -1};
}

// The step taken on a copy of the flow; nothing when the flow refuses it.
std::optional<BreakFlow> Took(BreakFlow flow, Step step, int verdict_kind) {
    bool allowed = true;
    switch (step) {
        case Step::kAsk:
            allowed = flow.Ask();
            break;
        case Step::kSearch:
            allowed = flow.Search();
            break;
        case Step::kAskAgain:
            allowed = flow.AskAgain();
            break;
        case Step::kFinish:
            allowed = flow.Finish(VerdictOfKind(verdict_kind));
            break;
        case Step::kFail:
            allowed = flow.Fail();
            break;
        case Step::kCancel:
            allowed = flow.Cancel();
            break;
        case Step::kSearchLonger:
            allowed = flow.SearchLonger();
            break;
        case Step::kInsert:
            allowed = flow.Insert(BreakFields{}).has_value();
            break;
        case Step::kRestore:
            allowed = flow.Restore().has_value();
            break;
        case Step::kClose:
            flow.Close();
            break;
    }
    return allowed ? std::optional<BreakFlow>(std::move(flow)) : std::nullopt;
}

const char* PhaseName(BreakPhase phase) {
    for (const auto& [name, value] : kPhases) {
        if (value == phase) {
            return name;
        }
    }
    return "closed";
}

}  // namespace

nlohmann::json BreakFlowTable() {
    // Every state reached from a closed flow, numbered as met: 0 is the first.
    std::vector<BreakFlow> states{BreakFlow{}};
    std::map<StateKey, int> numbers{{KeyOf(states.front()), 0}};
    const auto number = [&](const std::optional<BreakFlow>& flow) -> nlohmann::json {
        if (!flow) {
            return nullptr;
        }
        const auto [place, added] =
            numbers.try_emplace(KeyOf(*flow), static_cast<int>(states.size()));
        if (added) {
            states.push_back(*flow);
        }
        return place->second;
    };
    nlohmann::json table = nlohmann::json::array();
    for (std::size_t i = 0; i < states.size(); ++i) {
        nlohmann::json next = nlohmann::json::object();
        for (const auto& [name, step] : kSteps) {
            if (step == Step::kFinish) {
                for (int kind = 0; kind < kVerdictKinds; ++kind) {
                    next[name].push_back(number(Took(states[i], step, kind)));
                }
            } else {
                next[name] = number(Took(states[i], step, 0));
            }
        }
        const BreakFlow& flow = states[i];
        table.push_back({{"phase", PhaseName(flow.Phase())},
                         {"underWay", flow.UnderWay()},
                         {"canInsert", flow.CanInsert()},
                         {"canRestore", flow.CanRestore()},
                         {"canSearchLonger", flow.CanSearchLonger()},
                         {"next", std::move(next)}});
    }
    nlohmann::json phases = nlohmann::json::array();
    for (const auto& phase : kPhases) {
        phases.push_back(phase.first);
    }
    nlohmann::json steps = nlohmann::json::array();
    for (const auto& step : kSteps) {
        steps.push_back(step.first);
    }
    return {{"phases", phases}, {"steps", steps}, {"states", table}};
}

}  // namespace zilmarin::web

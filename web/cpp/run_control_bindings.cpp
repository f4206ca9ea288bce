// What the page asks of the run control: the state of the run under way, the
// commands given to it, which of the page's commands it allows, and the status
// line. States and commands cross as indices into the name tables below, which
// the page reads once, so that it keeps no list of its own.
#include <emscripten/emscripten.h>

#include <array>
#include <string_view>

#include "common/phrases.h"
#include "common/utf8.h"
#include "web/cpp/page_run_control.h"
#include "web/cpp/text_io.h"

namespace zilmarin::web {

RunControl& PageRunControl() {
    static RunControl control;
    return control;
}

}  // namespace zilmarin::web

namespace {

using zilmarin::FormCommand;
using zilmarin::RunCommand;
using zilmarin::RunState;
using zilmarin::web::PageRunControl;

// In the order of each enum.
constexpr std::array<std::u16string_view, 5> kStateNames{u"idle", u"running", u"held", u"one-step",
                                                         u"finishing"};
constexpr std::array<std::u16string_view, 5> kCommandNames{u"start", u"pause-or-continue",
                                                           u"next-step", u"finish", u"stop"};
constexpr std::array<std::u16string_view, static_cast<std::size_t>(FormCommand::kCount)>
    kFormCommandNames{
        u"encrypt",      u"decrypt",       u"table-width",    u"grille-rule",       u"open-text",
        u"save",         u"print-stencil", u"export-stencil", u"worksheets",        u"crack",
        u"check-answer", u"about",         u"how-it-works",   u"animation-speed",   u"zoom",
        u"full-screen",  u"language",      u"exit",           u"pause-or-continue", u"next-step",
        u"finish"};

// An index the page gives, within its table.
bool InTable(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

template <std::size_t kSize>
int Names(const std::array<std::u16string_view, kSize>& names) {
    std::u16string joined;
    for (const std::u16string_view name : names) {
        joined.append(name);
        joined += u'\n';
    }
    zilmarin::web::SetResult(std::move(joined));
    return static_cast<int>(kSize);
}

}  // namespace

extern "C" {

// The name tables, one name a line: 0 states, 1 run commands, 2 the page's commands.
EMSCRIPTEN_KEEPALIVE int zl_run_names(int table) {
    switch (table) {
        case 0:
            return Names(kStateNames);
        case 1:
            return Names(kCommandNames);
        default:
            return Names(kFormCommandNames);
    }
}

EMSCRIPTEN_KEEPALIVE int zl_run_state() {
    return static_cast<int>(PageRunControl().State());
}

EMSCRIPTEN_KEEPALIVE int zl_run_steps_shown() {
    return PageRunControl().StepsShown();
}

// A command to the run; 1 when its state changed.
EMSCRIPTEN_KEEPALIVE int zl_run_command(int command) {
    if (!InTable(command, kCommandNames.size())) {
        return 0;
    }
    return PageRunControl().Apply(static_cast<RunCommand>(command)) ? 1 : 0;
}

// Shown as held: the pause button reads «Продолжить», the title names the step.
EMSCRIPTEN_KEEPALIVE int zl_run_shown_as_held() {
    return zilmarin::ShownAsHeld(PageRunControl().State()) ? 1 : 0;
}

// Whether the page's command can be given in the run's state now.
EMSCRIPTEN_KEEPALIVE int zl_run_command_enabled(int command) {
    if (!InTable(command, kFormCommandNames.size())) {
        return 0;
    }
    return zilmarin::CommandEnabled(static_cast<FormCommand>(command), PageRunControl().State())
               ? 1
               : 0;
}

// Whether the page's command waits while the page is busy (a run or a solve).
EMSCRIPTEN_KEEPALIVE int zl_run_locked_while_busy(int command) {
    if (!InTable(command, kFormCommandNames.size())) {
        return 0;
    }
    return zilmarin::LockedWhileBusy(static_cast<FormCommand>(command)) ? 1 : 0;
}

// The status line in the page's language (1: English); empty before the first run.
EMSCRIPTEN_KEEPALIVE void zl_run_status(int english) {
    const std::optional<zilmarin::PhraseLine> line = PageRunControl().StatusLine();
    const zilmarin::InterfaceLanguage language = english != 0
                                                     ? zilmarin::InterfaceLanguage::kEnglish
                                                     : zilmarin::InterfaceLanguage::kRussian;
    zilmarin::web::SetResult(line ? zilmarin::DecodeUtf8(zilmarin::Words(*line, language)).text
                                  : std::u16string{});
}

}  // extern "C"

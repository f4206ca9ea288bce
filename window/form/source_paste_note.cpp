/*
 * Puts a notice of a shortened paste into the status bar and later removes it, leaving the bar
 * visible only while the rule label has text.
 */
#include "window/form/source_paste_note.h"

#include <QLabel>
#include <QStatusBar>

#include "common/phrases.h"
#include "grille/key_size.h"
#include "window/text/interface_language.h"

namespace zilmarin {

void SourcePasteNote::Show(qsizetype pasted, qsizetype taken, int size) {
    // At the largest size there is no bigger N to suggest.
    const Phrase phrase = size >= kMaxGrilleSize ? Phrase::kSourceCutLargest : Phrase::kSourceCut;
    const PhraseLine line{phrase,
                          {static_cast<long long>(pasted), static_cast<long long>(taken),
                           static_cast<long long>(size)}};
    bar_.show();
    bar_.showMessage(QString::fromStdString(Words(line, LanguageOf())));
}

void SourcePasteNote::Clear() {
    // With no message showing, the bar's visibility is left alone.
    if (bar_.currentMessage().isEmpty()) {
        return;
    }
    bar_.clearMessage();
    bar_.setVisible(!rule_summary_.text().isEmpty());
}

}  // namespace zilmarin

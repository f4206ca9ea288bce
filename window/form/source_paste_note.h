#pragma once

#include <QtGlobal>

class QLabel;
class QStatusBar;

namespace zilmarin {

class SourceLineEdit;

// A paste that the source field's limit cut is said in the status bar, with
// the way to more (a larger N, or the command line), until the field's text
// next changes; the rule's line, if any, comes back then. `size` is the N the
// size slider shows.
class SourcePasteNote {
public:
    SourcePasteNote(QStatusBar& bar, const QLabel& rule_summary)
        : bar_(bar), rule_summary_(rule_summary) {}

    void Show(qsizetype pasted, qsizetype taken, int size);
    // The field's text changed: the note, if shown, is no longer true.
    void Clear();

private:
    QStatusBar& bar_;
    const QLabel& rule_summary_;
};

}  // namespace zilmarin

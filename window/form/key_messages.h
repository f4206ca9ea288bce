#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "grille/convention.h"

#include "grille/key_format.h"
#include "grille/stencil.h"

namespace zilmarin {

// Why a key text is refused, as a warning of two lines (a carriage return
// between them).
class KeyMessages {
    Q_DECLARE_TR_FUNCTIONS(KeyMessages)

public:
    static QString Describe(const KeyProblem& problem);
    static QString Describe(const OrbitFault& fault);
};

// A key read as a turning grille: the stencil, or the warning that refuses it.
struct GrilleKeyReading {
    std::optional<Stencil> stencil;
    QString refusal;
};
// Digits 0 and 1 in any layout (spaces and line breaks between them are
// ignored), one hole in every orbit: 4N² of them under the window's rule, the
// square of any side from 2 to 30 under another.
GrilleKeyReading ReadGrilleKey(const QString& text, const GrilleRule& rule = {});

}  // namespace zilmarin

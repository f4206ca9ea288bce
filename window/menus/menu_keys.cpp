#include "window/menus/menu_keys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <optional>
#include <string_view>

namespace zilmarin {

namespace {
// The Russian layout's letters on the keys of the Latin layout's A to Z.
constexpr std::u16string_view kRussianOnLatinKeys = u"фисвуапршолдьтщзйкыегмцчня";

std::optional<Qt::Key> LatinKeyOf(QChar letter) {
    const auto at = kRussianOnLatinKeys.find(letter.toLower().unicode());
    if (at == std::u16string_view::npos) {
        return std::nullopt;
    }
    return static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(at));
}

// The letter after the title's "&", if it marks one.
std::optional<QChar> MnemonicOf(const QString& title) {
    for (qsizetype at = 0; at + 1 < title.size(); ++at) {
        if (title[at] == u'&') {
            if (title[at + 1] != u'&') {
                return title[at + 1];
            }
            ++at;  // "&&" is an ampersand
        }
    }
    return std::nullopt;
}
}  // namespace

void ReachMenusInEveryLayout(QMenuBar& bar) {
    for (QAction* const menu : bar.actions()) {
        const std::optional<QChar> letter = MnemonicOf(menu->text());
        const std::optional<Qt::Key> key = letter ? LatinKeyOf(*letter) : std::nullopt;
        if (!key) {
            continue;
        }
        auto* const shortcut = new QShortcut(QKeySequence(Qt::ALT | *key), bar.window());
        QMenuBar* const menus = &bar;
        QObject::connect(shortcut, &QShortcut::activated, menus, [menus, menu] {
            if (menu->isEnabled()) {
                menus->setActiveAction(menu);
            }
        });
    }
}

}  // namespace zilmarin

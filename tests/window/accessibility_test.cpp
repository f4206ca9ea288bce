#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <QTest>
#include <cmath>

#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"
#include "tests/window/window_test_support.h"
#include "window/controls/graphite_style.h"

using namespace zilmarin;
using zilmarin::testing::CloseBy;
using zilmarin::testing::CloseNextBox;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::MakeForm;
using zilmarin::testing::NamedControls;

namespace {
// What a screen reader announces for the widget.
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

bool IsRussian(const QString& text) {
    bool cyrillic = false;
    for (const QChar ch : text) {
        if (ch.isLetter()) {
            if (ch.script() != QChar::Script_Cyrillic) {
                return false;
            }
            cyrillic = true;
        }
    }
    return cyrillic;
}

void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
}  // namespace

void AccessibilityTest::everyControlHasARussianName() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    // Sliders, fields and buttons are named after what their captions say, so
    // a listener hears the same words a reader sees.
    const std::pair<QWidget*, QString> named[] = {
        {c.settings_table_width, QStringLiteral(u"Размерность малой решётки")},
        {c.settings_animation_speed, QStringLiteral(u"Скорость анимации")},
        {c.edit_source_text, QStringLiteral(u"Исходный текст")},
        {c.edit_key_text, QStringLiteral(u"Ключ криптограммы")},
        {c.edit_kriptogramma_text, QStringLiteral(u"Криптограмма")},
        {c.Button1, QStringLiteral(u"Шифровать")},
        {c.Button2, QStringLiteral(u"Расшифровать")},
    };
    for (const auto& [widget, name] : named) {
        QCOMPARE(SpokenName(widget), name);
    }

    // The rest only need a name of their own: the board and the two pictures
    // would otherwise be announced as nothing at all.
    QWidget* const all[] = {c.Label1,
                            c.table_block,
                            c.settings_table_width,
                            c.label_table_width,
                            c.settings_animation_speed,
                            c.label_animation_speed,
                            c.edit_source_text,
                            c.label_source_text,
                            c.Button1,
                            c.Button2,
                            c.Label_key_text,
                            c.Label_kriptogramma_text,
                            c.edit_kriptogramma_text,
                            c.edit_key_text,
                            c.Image_author_copyright,
                            c.Image_program_version};
    QStringList names;
    for (QWidget* widget : all) {
        const QString name = SpokenName(widget);
        const QString what = QString::fromLatin1(widget->metaObject()->className()) + u' ' + name;
        QVERIFY2(IsRussian(name), qPrintable(what));
        QVERIFY2(!names.contains(name), qPrintable(what + QStringLiteral(" is not the only one")));
        names << name;
    }
}

void AccessibilityTest::tabWalksTheControlsInTheirOrder() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    QWidget* const order[] = {c.table_block,
                              c.settings_table_width,
                              c.settings_animation_speed,
                              c.edit_source_text,
                              c.Button1,
                              c.Button2,
                              c.edit_kriptogramma_text,
                              c.edit_key_text};
    const int count = static_cast<int>(std::size(order));
    c.table_block->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), c.table_block);

    // Once round and back to the board, then the same way backwards.
    for (int i = 1; i <= count; ++i) {
        PressOnFocus(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i % count]);
    }
    for (int i = count - 1; i >= 0; --i) {
        PressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    // Tab moves on rather than typing into a field.
    QVERIFY(c.edit_key_text->Text().isEmpty());
    QVERIFY(c.edit_kriptogramma_text->Text().isEmpty());
    QVERIFY(c.edit_source_text->Text().isEmpty());
}

void AccessibilityTest::slidersMoveWithArrowAndPageKeys() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_table_width->setFocus(Qt::TabFocusReason);
    QCOMPARE(c.settings_table_width->value(), 5);
    PressOnFocus(Qt::Key_Right);
    QCOMPARE(c.settings_table_width->value(), 6);
    PressOnFocus(Qt::Key_PageUp);
    QCOMPARE(c.settings_table_width->value(), 8);
    PressOnFocus(Qt::Key_Left);
    QCOMPARE(c.settings_table_width->value(), 7);
    // The keys run the same handler as the mouse: the board follows.
    QCOMPARE(form->TableModel().RowCount(), 7);
    QCOMPARE(c.label_table_width->text(), QStringLiteral(u"Размерность малой решётки (7)"));

    PressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.settings_animation_speed);
    PressOnFocus(Qt::Key_PageUp);
    QCOMPARE(c.settings_animation_speed->value(), 95);
    PressOnFocus(Qt::Key_Left);
    QCOMPARE(c.settings_animation_speed->value(), 94);
    PressOnFocus(Qt::Key_PageDown);
    QCOMPARE(c.settings_animation_speed->value(), 92);
    QCOMPARE(c.label_animation_speed->text(), QStringLiteral(u"Скорость анимации (92)"));
    QCOMPARE(c.settings_table_width->value(), 7);
}

void AccessibilityTest::spaceOnAFocusedButtonClicksIt() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.Button1->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), c.Button1);

    const auto seen = CloseNextBox(CloseBy::kOkButton);
    PressOnFocus(Qt::Key_Space);
    QCOMPARE(seen->text,
             QStringLiteral(u"Ошибка! Поле \"Исходный текст\" пустое.\nВведите исходный текст"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

namespace {
// What a screen reader hears of the board's cell in that row and column.
QString CellSpoken(QWidget* board, int row, int column) {
    QAccessibleInterface* const table = QAccessible::queryAccessibleInterface(board);
    QAccessibleInterface* const cell = table->tableInterface()->cellAt(row, column);
    return cell == nullptr ? QStringLiteral("(none)") : cell->text(QAccessible::Name);
}

}  // namespace

void AccessibilityTest::boardReadsAsATableOfItsCells() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_table_width->setValue(2);
    c.settings_animation_speed->setValue(100);
    c.edit_source_text->SetText(QStringLiteral("read me"));
    QTest::mouseClick(c.Button1, Qt::LeftButton);

    QAccessibleInterface* const table = QAccessible::queryAccessibleInterface(c.table_block);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral(u"Доска шифрования"));
    QAccessibleTableInterface* const cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), 4);
    QCOMPARE(cells->columnCount(), 4);
    QCOMPARE(table->childCount(), 16);
    // The board ends an encryption holding the cryptogram, row by row.
    const QString cryptogram = c.edit_kriptogramma_text->toPlainText();
    QCOMPARE(cryptogram.size(), 16);
    QString heard;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            heard += CellSpoken(c.table_block, row, column);
        }
    }
    QCOMPARE(heard, cryptogram);
    QAccessibleInterface* const third = cells->cellAt(0, 2);
    QCOMPARE(third->role(), QAccessible::Cell);
    QCOMPARE(table->indexOfChild(third), 2);
    QCOMPARE(table->child(6)->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(table->child(6)->tableCellInterface()->columnIndex(), 2);
    QCOMPARE(third->text(QAccessible::Description), QStringLiteral(u"строка 1, столбец 3"));
    // A plate of the stencil and an empty cell are said in words.
    form->TableModel().SetCell(1, 0, u"\u2588\u2588\u2588");
    form->TableModel().SetCell(2, 0, u"");
    QCOMPARE(CellSpoken(c.table_block, 0, 1), QStringLiteral(u"закрыто"));
    QCOMPARE(CellSpoken(c.table_block, 0, 2), QStringLiteral(u"пусто"));
    // A smaller board has no cells beyond it.
    c.settings_table_width->setValue(3);
    c.settings_table_width->setValue(2);
    QCOMPARE(cells->rowCount(), 2);
    QVERIFY(cells->cellAt(3, 3) == nullptr);
}

void AccessibilityTest::arrowKeysAnnounceEachCell() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_table_width->setValue(3);  // a board of 3 × 3
    QAccessibleInterface* const table = QAccessible::queryAccessibleInterface(c.table_block);
    QTest::mouseClick(c.table_block->viewport(), Qt::LeftButton, {},
                      c.table_block->CellRect(0, 0).center());
    QVERIFY(c.table_block->hasFocus());
    // What a screen reader asks for when it hears of a move: the focused cell.
    const auto focused_child = [table] {
        QAccessibleInterface* const focused = table->focusChild();
        return focused != nullptr && focused->state().focused ? table->indexOfChild(focused) : -1;
    };
    QCOMPARE(focused_child(), 0);
    QList<int> heard;
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
        PressOnFocus(key);
        heard << focused_child();
    }
    // (0, 1), (1, 1), (2, 1) of rows of three, then the edge, where it stays.
    QCOMPARE(heard, (QList<int>{1, 4, 7, 7}));
    // Away from the board, no cell has the focus.
    PressOnFocus(Qt::Key_Tab);
    QVERIFY(!c.table_block->hasFocus());
    QVERIFY(table->focusChild() == nullptr);
}

namespace {
// The contrast ratio of two colours as the accessibility guidelines define it:
// (L1 + 0.05) / (L2 + 0.05) of their relative luminances, the lighter first.
double ContrastRatio(const QColor& one, const QColor& other) {
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
}  // namespace

void AccessibilityTest::everyTextStandsOutFourAndAHalfToOne() {
    const QPalette palette = GraphitePalette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> texts[] = {
        {QPalette::Text, QPalette::Base},
        {QPalette::PlaceholderText, QPalette::Base},
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::Link, QPalette::Window},
    };
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto& [ink, ground] : texts) {
            const double ratio =
                ContrastRatio(palette.color(group, ink), palette.color(group, ground));
            QVERIFY2(
                ratio >= 4.5,
                qPrintable(QStringLiteral("roles %1 on %2: %3").arg(ink).arg(ground).arg(ratio)));
        }
    }
    // The fill beside a solved message, set apart from it and still legible.
    const QColor fill = SubduedText(palette);
    QVERIFY(ContrastRatio(fill, palette.color(QPalette::Base)) >= 4.5);
    QVERIFY(ContrastRatio(fill, palette.color(QPalette::Text)) >= 1.5);
    // The guidelines' own figures: black on white 21, a colour on itself 1.
    QVERIFY(qAbs(ContrastRatio(Qt::black, Qt::white) - 21.0) < 1e-9);
    QCOMPARE(ContrastRatio(QColor(0x4f, 0x74, 0x99), QColor(0x4f, 0x74, 0x99)), 1.0);
}

void AccessibilityTest::captionsLabelTheirFieldsAndPicturesSayWhatTheyShow() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    c.edit_source_text->SetText(QStringLiteral("abc"));
    // The caption a screen reader gives a field, with its counter.
    const auto caption = [](QWidget* field) {
        QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(field);
        for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
            return other->text(QAccessible::Name);
        }
        return QString();
    };
    const std::pair<QWidget*, QLabel*> captioned[] = {
        {c.settings_table_width, c.label_table_width},
        {c.settings_animation_speed, c.label_animation_speed},
        {c.edit_source_text, c.label_source_text},
        {c.edit_key_text, c.Label_key_text},
        {c.edit_kriptogramma_text, c.Label_kriptogramma_text},
    };
    for (const auto& [field, label] : captioned) {
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(caption(field), label->text());
    }
    QVERIFY(caption(c.edit_source_text).contains(u'3'));  // three characters typed
    // The version picture reads as it shows: «Версия» and the number.
    const QString version = SpokenName(c.Image_program_version);
    QVERIFY2(version.startsWith(QStringLiteral(u"Версия ")) && version.back().isDigit(),
             qPrintable(version));
}

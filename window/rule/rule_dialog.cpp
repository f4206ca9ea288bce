#include "window/rule/rule_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "window/text/rule_words.h"

namespace zilmarin {

namespace {

// Two choices in a frame of their own, the first for the window's rule.
QGroupBox* Choice(const QString& title, QRadioButton* first, QRadioButton* second,
                  QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    // Each frame is its own group, so that arrow keys move within it.
    auto* group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    return box;
}

QRadioButton* Option(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

GrilleRuleDialog::GrilleRuleDialog(const GrilleRule& rule, int size, QWidget* parent)
    : QDialog(parent), size_(size) {
    setObjectName(QStringLiteral("rule_dialog"));
    setWindowTitle(tr("Правило решётки"));
    clockwise_ = Option(tr("по &часовой стрелке"), "rule_clockwise", this);
    counter_clockwise_ = Option(tr("&против часовой стрелки"), "rule_counter_clockwise", this);
    forwards_ = Option(tr("пишется с &начала"), "rule_forwards", this);
    backwards_ = Option(tr("пишется &задом наперёд целиком"), "rule_backwards", this);
    even_ = Option(tr("ч&ётная, 2N"), "rule_even", this);
    odd_ = Option(tr("н&ечётная, 2N + 1"), "rule_odd", this);
    centre_empty_ = Option(tr("остаётся п&устым"), "rule_centre_empty", this);
    centre_letter_ = Option(tr("в нём после&дний знак блока"), "rule_centre_letter", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Choice(tr("Поворот трафарета"), clockwise_, counter_clockwise_, this));
    layout->addWidget(Choice(tr("Сообщение"), forwards_, backwards_, this));
    layout->addWidget(Choice(tr("Сторона доски"), even_, odd_, this));
    QGroupBox* centre = Choice(tr("Центр нечётной доски"), centre_empty_, centre_letter_, this);
    centre->setObjectName(QStringLiteral("rule_centre"));
    layout->addWidget(centre);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("rule_summary"));
    summary_->setWordWrap(true);
    summary_->setMinimumWidth(360);
    layout->addWidget(summary_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("rule_ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("rule_cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    (rule.turn == TurnDirection::kClockwise ? clockwise_ : counter_clockwise_)->setChecked(true);
    (rule.backwards ? backwards_ : forwards_)->setChecked(true);
    (rule.odd_side ? odd_ : even_)->setChecked(true);
    (rule.centre == CentreCell::kEmpty ? centre_empty_ : centre_letter_)->setChecked(true);
    for (QRadioButton* option : {clockwise_, counter_clockwise_, forwards_, backwards_, even_, odd_,
                                 centre_empty_, centre_letter_}) {
        connect(option, &QRadioButton::toggled, this, &GrilleRuleDialog::ShowChoice);
    }
    ShowChoice();
}

GrilleRule GrilleRuleDialog::Chosen() const {
    GrilleRule rule;
    rule.turn = counter_clockwise_->isChecked() ? TurnDirection::kCounterClockwise
                                                : TurnDirection::kClockwise;
    rule.backwards = backwards_->isChecked();
    rule.odd_side = odd_->isChecked();
    rule.centre = rule.odd_side && centre_letter_->isChecked() ? CentreCell::kLastCharacter
                                                               : CentreCell::kEmpty;
    return rule;
}

void GrilleRuleDialog::ShowChoice() {
    findChild<QGroupBox*>(QStringLiteral("rule_centre"))->setEnabled(odd_->isChecked());
    const GrilleRule rule = Chosen();
    summary_->setText(rule.IsWindows() ? tr("Решётка окна: сторона 2N, поворот по часовой "
                                            "стрелке, сообщение пишется с начала.")
                                       : RuleSummary(rule, size_));
}

}  // namespace zilmarin

// The solve's verdict in words, as its dialog shows it.
#include <QLocale>
#include <QStringList>

#include "window/form/text_convert.h"
#include "window/solve/solve_dialog.h"

namespace zilmarin {

namespace {

QString FillWords(const SolveVerdict& verdict) {
    switch (*verdict.padding) {
        case analysis::PaddingKind::kProgramFill:
            return SolveDialog::tr("случайные буквы и цифры, как дополняет эта программа");
        case analysis::PaddingKind::kOwnLetters:
            return SolveDialog::tr("буквы, взятые из самого текста");
        case analysis::PaddingKind::kNullLetter:
            // The letter repeated is the fill's first character.
            return SolveDialog::tr("одна и та же буква «%1»")
                .arg(verdict.text.mid(verdict.message_length, 1));
    }
    return {};
}

QString StopWords(const SolveVerdict& verdict, const QLocale& locale) {
    const QString seconds = locale.toString(verdict.seconds, 'f', 1);
    switch (verdict.stop_reason) {
        case analysis::StopReason::kExhausted:
            return SolveDialog::tr("Поиск окончен за %1 с: перебраны все трафареты.").arg(seconds);
        case analysis::StopReason::kConfirmed:
            return SolveDialog::tr(
                       "Поиск окончен за %1 с: перезапуски сошлись на одном трафарете (%2 из %3).")
                .arg(seconds, QString::number(verdict.agreeing_restarts),
                     QString::number(verdict.restarts));
        case analysis::StopReason::kHeld:
            return SolveDialog::tr(
                       "Поиск окончен за %1 с: лучший трафарет больше не улучшался "
                       "(перезапусков: %2).")
                .arg(seconds, QString::number(verdict.restarts));
        case analysis::StopReason::kRestartLimit:
            return SolveDialog::tr("Поиск окончен за %1 с: исчерпан предел перезапусков (%2).")
                .arg(seconds, QString::number(verdict.restarts));
        case analysis::StopReason::kTimeLimit:
            return SolveDialog::tr(
                       "Внимание: поиск остановлен по времени (%1 с). Ключ — лучший из "
                       "найденных и может быть неверным.")
                .arg(seconds);
        case analysis::StopReason::kCancelled:
            return SolveDialog::tr("Поиск прерван через %1 с.").arg(seconds);
    }
    return {};
}

QString ConventionWords(const GrilleConvention& convention) {
    QString words = SolveDialog::tr("Решётка не та, что в окне: сторона %1, %2")
                        .arg(QString::number(convention.side),
                             convention.turn == TurnDirection::kClockwise
                                 ? SolveDialog::tr("поворот по часовой стрелке")
                                 : SolveDialog::tr("поворот против часовой стрелки"));
    if (convention.backwards) {
        words += SolveDialog::tr(", текст вписан задом наперёд");
    }
    if (convention.side % 2 == 1) {
        words += convention.centre == CentreCell::kEmpty
                     ? SolveDialog::tr(", центр пуст")
                     : SolveDialog::tr(", в центре последний знак блока");
    }
    return words + SolveDialog::tr(
                       ". Окно шифрует и расшифровывает решётки со стороной 2N, повёрнутые по "
                       "часовой стрелке, поэтому ключ и текст в поля не вставляются: ключ "
                       "нарисован ниже («#» — отверстие), их можно скопировать.");
}

// The start of a text, a whole character at its end, and "…".
QString QuotedStart(const QString& text, qsizetype length) {
    const bool splits_a_pair = text.at(length - 1).isHighSurrogate();
    return text.left(splits_a_pair ? length - 1 : length) + QStringLiteral("…");
}

QString AlternativesWords(const SolveVerdict& verdict, const QLocale& locale) {
    const analysis::Alternative& closest = verdict.alternatives.front();
    constexpr qsizetype kQuoted = 40;
    const QString message =
        ToQString(closest.text).left(static_cast<qsizetype>(closest.message_length));
    return SolveDialog::tr(
               "Ответ не единственный: другие трафареты (%1) читаются почти так же; ближайший "
               "отстаёт на %2 нат: «%3»")
        .arg(QString::number(verdict.alternatives.size()), locale.toString(closest.behind, 'f', 1),
             message.size() > kQuoted ? QuotedStart(message, kQuoted) : message);
}

}  // namespace

QString SolveDialog::VerdictWords(const SolveVerdict& verdict, const QLocale& locale) {
    QStringList lines;
    const QString confidence = locale.toString(verdict.confidence, 'f', 2);
    lines << (verdict.Convincing()
                  ? tr("Уверенность %1: текст, вероятно, прочитан верно.").arg(confidence)
                  : tr("Уверенность низкая (%1): текст, вероятно, прочитан неверно. Вставляйте "
                       "его в поля, только если он читается.")
                        .arg(confidence));
    if (!verdict.missing_cribs.empty()) {
        lines << tr("В тексте нет того, что известно о сообщении: «%1».")
                     .arg(ToQString(verdict.missing_cribs.front()));
    }
    if (!verdict.FitsTheWindow()) {
        lines << ConventionWords(verdict.convention);
    }
    if (!verdict.padding) {
        lines << tr("Сообщение — весь текст: признаков дополнения не найдено.");
    } else if (verdict.HasFill()) {
        lines << tr("Сообщение — первые %1 из %2 знаков, дальше дополнение: %3.")
                     .arg(QString::number(verdict.message_length),
                          QString::number(verdict.text.size()), FillWords(verdict));
    } else {
        lines << tr("Сообщение — весь текст, дополнения нет.");
    }
    if (verdict.message_length < verdict.shortest_unique_message) {
        lines << tr("Сообщение слишком короткое, чтобы ответ был единственным (нужно знаков: %1): "
                    "так же могут читаться и другие трафареты.")
                     .arg(verdict.shortest_unique_message);
    }
    if (!verdict.alternatives.empty()) {
        lines << AlternativesWords(verdict, locale);
    }
    lines << StopWords(verdict, locale);
    if (verdict.order_close) {
        lines << tr(
            "Порядок четырёх частей текста выбран с малым перевесом: проверьте, не "
            "читается ли текст лучше при другом повороте трафарета.");
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace zilmarin

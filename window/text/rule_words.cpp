#include "window/text/rule_words.h"

#include "common/rule_words.h"
#include "window/text/interface_language.h"

namespace zilmarin {

QString RuleSummary(const GrilleRule& rule, int size) {
    if (rule.IsWindows()) {
        return {};
    }
    return QString::fromStdString(Words(ConventionLine(rule.ForSize(size)), LanguageOf()));
}

QString RuleRefusalWords(InputRefusal refusal, qsizetype key_length, qsizetype cryptogram_length,
                         const GrilleRule& rule, int size) {
    const std::optional<PhraseLine> line =
        RuleRefusalLine(refusal, static_cast<std::size_t>(key_length),
                        static_cast<std::size_t>(cryptogram_length), rule, size);
    return line ? QString::fromStdString(Words(*line, LanguageOf())) : QString();
}

}  // namespace zilmarin

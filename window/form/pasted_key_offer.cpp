#include "window/form/pasted_key_offer.h"

#include "common/pasted_key.h"
#include "window/controls/memo_field.h"
#include "window/form/messages.h"
#include "window/form/warning_box.h"
#include "window/text/interface_language.h"
#include "window/text/text_convert.h"

namespace zilmarin {

namespace {
void PutApart(const PastedKey& pasted, MemoField& key_field, MemoField& cryptogram_field) {
    key_field.SetText(ToQString(pasted.key));
    if (pasted.cause == PastedKey::Cause::kCryptogramAfterKey) {
        cryptogram_field.SetText(ToQString(pasted.cryptogram));
    }
}

QString CommandWords(const PastedKey& pasted) {
    return QString::fromStdString(Words(PastedKeyCommand(pasted), LanguageOf()));
}
}  // namespace

void RefuseKeyLength(QWidget* parent, MemoField& key_field, MemoField& cryptogram_field) {
    const QString key = key_field.Text();
    const std::optional<PastedKey> pasted = ReadPastedKey(ToU16(key));
    if (!pasted) {
        ShowWarning(parent, messages::KeyWrongLength(key.size()));
        return;
    }
    const QString refusal = QString::fromStdString(
        Words(PastedKeyRefusal(*pasted, static_cast<std::size_t>(key.size())), LanguageOf()));
    if (ShowWarningWithCommand(parent, refusal, CommandWords(*pasted))) {
        PutApart(*pasted, key_field, cryptogram_field);
    }
}

void RefuseCryptogramEmpty(QWidget* parent, MemoField& key_field, MemoField& cryptogram_field) {
    const std::optional<PastedKey> pasted = ReadPastedKey(ToU16(key_field.Text()));
    if (!pasted || pasted->cause != PastedKey::Cause::kCryptogramAfterKey) {
        ShowWarning(parent, messages::KriptogrammaEmpty());
        return;
    }
    if (ShowWarningWithCommand(parent, messages::KriptogrammaEmpty(), CommandWords(*pasted))) {
        PutApart(*pasted, key_field, cryptogram_field);
    }
}

}  // namespace zilmarin

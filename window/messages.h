#pragma once

#include <QString>

namespace zilmarin::messages {

// The commands' warnings: two lines separated by a carriage return.
inline QString SourceEmpty() {
    return QStringLiteral(u"Ошибка! Поле \"Исходный текст\" пустое.\rВведите исходный текст");
}
inline QString KeyEmpty() {
    return QStringLiteral(u"Ошибка! Поле \"Ключ криптограммы\" пустое.\rВведите ключ криптограммы");
}
inline QString KriptogrammaEmpty() {
    return QStringLiteral(u"Ошибка! Поле \"Криптограмма\" пустое.\rВведите текст криптограммы");
}
inline QString KeyWrongLength(qsizetype key_length) {
    return QStringLiteral(
               u"Ошибка! Ключ криптограммы неверной длины (%1).\r"
               u"Длина ключа должна быть 4N² при N от 2 до 15: 16, 36, 64, …, 900")
        .arg(key_length);
}
inline QString KriptogrammaShorterThanKey(qsizetype kriptogramma_length, qsizetype key_length) {
    return QStringLiteral(
               u"Ошибка! Криптограмма короче ключа (%1 из %2).\r"
               u"Введите криптограмму полностью")
        .arg(kriptogramma_length)
        .arg(key_length);
}

// Counter captions.
inline QString TableWidthCaption(int size) {
    return QStringLiteral(u"Размерность малой решётки (") + QString::number(size) + u')';
}
inline QString AnimationSpeedCaption(int speed) {
    return QStringLiteral(u"Скорость анимации (") + QString::number(speed) + u')';
}
inline QString SourceCaption(qsizetype length, int limit) {
    return QStringLiteral(u"Исходный текст (") + QString::number(length) + QStringLiteral(u" из ") +
           QString::number(limit) + u')';
}
inline QString KeyCaption(qsizetype length) {
    return QStringLiteral(u"Ключ криптограммы (") + QString::number(length) + u')';
}
inline QString KriptogrammaCaption(qsizetype length) {
    return QStringLiteral(u"Криптограмма (") + QString::number(length) + u')';
}

}  // namespace zilmarin::messages

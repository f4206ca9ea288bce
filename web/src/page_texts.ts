// The captions and counters of the page, in the current language.
import { tr } from './texts';

export const messages = {
  sourceEmpty: () => tr('Ошибка! Поле "Исходный текст" пустое.\rВведите исходный текст'),
  keyEmpty: () => tr('Ошибка! Поле "Ключ криптограммы" пустое.\rВведите ключ криптограммы'),
  cryptogramEmpty: () => tr('Ошибка! Поле "Криптограмма" пустое.\rВведите текст криптограммы'),
  keyWrongLength: (length: number) =>
    tr(
      'Ошибка! Ключ криптограммы неверной длины (%1).\rДлина ключа должна быть 4N² при N от 2 до 15: 16, 36, 64, …, 900',
      length,
    ),
  cryptogramShorterThanKey: (cryptogram: number, key: number) =>
    tr('Ошибка! Криптограмма короче ключа (%1 из %2).\rВведите криптограмму полностью', cryptogram, key),
  notUtf8: (name: string, offset: number) =>
    tr('Ошибка! Файл «%1» — не текст в кодировке UTF-8.\rНеверный байт на смещении %2', name, offset),
  modelMissing: (name: string) =>
    tr(
      'Ошибка! Языковая модель «%1» не найдена или повреждена.\rПроверьте связь с сервером страницы и попробуйте снова',
      name,
    ),
  solverUnavailable: () =>
    tr(
      'Ошибка! Взлом в этом браузере недоступен.\rСтранице нужны общая память и Web Worker: откройте её через scripts/web.sh или с сервера, который шлёт заголовки COOP и COEP',
    ),
};

export const captions = {
  tableWidth: (size: number) => tr('Размерность малой решётки (%1)', size),
  animationSpeed: (speed: number) => tr('Скорость анимации (%1)', speed),
  source: (length: number, limit: number) => tr('Исходный текст (%1 из %2)', length, limit),
  key: (length: number) => tr('Ключ криптограммы (%1)', length),
  cryptogram: (length: number) => tr('Криптограмма (%1)', length),
};

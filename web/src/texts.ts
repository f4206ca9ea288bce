// The page's words: Russian, the program's own language, and the English of
// the window's translation. A message's two lines are separated by "\r", as in
// the window's warnings.

export type Language = 'ru' | 'en';

const english: Record<string, string> = {
  'Зильмарин': 'Зильмарин',
  'Шифратор «Зильмарин»': 'Zilmarin Cipher',
  'Доска шифрования': 'Encryption board',
  'Размерность малой решётки': 'Small grille size',
  'Размерность малой решётки (%1)': 'Small grille size (%1)',
  'Скорость анимации': 'Animation speed',
  'Скорость анимации (%1)': 'Animation speed (%1)',
  'Исходный текст': 'Source text',
  'Исходный текст (%1 из %2)': 'Source text (%1 of %2)',
  'Ключ криптограммы': 'Cryptogram key',
  'Ключ криптограммы (%1)': 'Cryptogram key (%1)',
  'Криптограмма': 'Cryptogram',
  'Криптограмма (%1)': 'Cryptogram (%1)',
  'Шифровать': 'Encrypt',
  'Расшифровать': 'Decrypt',
  'Пауза': 'Pause',
  'Продолжить': 'Continue',
  'Следующий шаг': 'Next Step',
  'Завершить без пауз': 'Finish Without Pauses',
  'Открыть текст…': 'Open Text…',
  'Сохранить ключ и криптограмму…': 'Save Key and Cryptogram…',
  'Экспорт трафарета…': 'Export Stencil…',
  'Взломать криптограмму…': 'Break the Cryptogram…',
  'Взлом криптограммы': 'Breaking the Cryptogram',
  'Лучший текст на сейчас:': 'Best text so far:',
  'Найденный текст:': 'Text found:',
  'Прошло %1 с': '%1 s elapsed',
  'Отмена': 'Cancel',
  'Вставить в поля': 'Put into the fields',
  'Закрыть': 'Close',
  'Предупреждение': 'Warning',
  'Учебный шифратор': 'Teaching cipher machine',
  'Версия %1': 'Version %1',
  '%1 — пауза, шаг %2': '%1 — paused, step %2',
  'криптограмма.txt': 'cryptogram.txt',
  'трафарет.svg': 'stencil.svg',
  'Загрузка языковых моделей…': 'Loading the language models…',
  'Загрузка программы…': 'Loading the program…',
  'пауза и продолжение': 'pause and continue',
  'следующий шаг': 'next step',
  'завершить без пауз': 'finish without pauses',
  'Программа не загрузилась (%1).\rПроверьте соединение и обновите страницу':
    'The program did not load (%1).\rCheck the connection and reload the page',
  'Ошибка! Поле "Исходный текст" пустое.\rВведите исходный текст':
    'Error! The "Source text" field is empty.\rEnter the source text',
  'Ошибка! Поле "Ключ криптограммы" пустое.\rВведите ключ криптограммы':
    'Error! The "Cryptogram key" field is empty.\rEnter the cryptogram key',
  'Ошибка! Поле "Криптограмма" пустое.\rВведите текст криптограммы':
    'Error! The "Cryptogram" field is empty.\rEnter the cryptogram text',
  'Ошибка! Ключ криптограммы неверной длины (%1).\rДлина ключа должна быть 4N² при N от 2 до 15: 16, 36, 64, …, 900':
    'Error! The cryptogram key has a wrong length (%1).\rThe key must be 4N² long with N from 2 to 15: 16, 36, 64, …, 900',
  'Ошибка! Криптограмма короче ключа (%1 из %2).\rВведите криптограмму полностью':
    'Error! The cryptogram is shorter than the key (%1 of %2).\rEnter the whole cryptogram',
  'Ошибка! Файл «%1» — не текст в кодировке UTF-8.\rНеверный байт на смещении %2':
    'Error! The file “%1” is not UTF-8 text.\rInvalid byte at offset %2',
  'Ошибка! Языковая модель «%1» не найдена или повреждена.\rПроверьте связь с сервером страницы и попробуйте снова':
    'Error! The language model “%1” is missing or damaged.\rCheck the connection to the page’s server and try again',
  'Ошибка! Взлом в этом браузере недоступен.\rСтранице нужны общая память и Web Worker: откройте её через scripts/web.sh или с сервера, который шлёт заголовки COOP и COEP':
    'Error! Breaking is not available in this browser.\rThe page needs shared memory and Web Workers: open it through scripts/web.sh or from a server that sends the COOP and COEP headers',
  'Начать': 'Start',
  'Искать дольше': 'Search Longer',
  'Известные слова (необязательно):': 'Known words (optional):',
  'Начало сообщения (необязательно):': 'Start of the message (optional):',
  'Вернуть прежние поля': 'Put the Fields Back',
  'Найденный текст (серым — дополнение):': 'Text found (fill in grey):',
  'Найденный ключ': 'Key found',
  'Решётку окна — чётной стороны 2N, с поворотом по часовой стрелке и текстом с начала — поля принимают одним блоком, а в этой криптограмме их несколько, поэтому ключ и текст в поля не вставляются: ключ нарисован ниже («#» — отверстие), их можно скопировать.':
    'The fields take the window’s own grille (an even side 2N, turned clockwise, the text written from its start) as one block only, and this cryptogram has several, so the key and the text do not go into the fields: the key is drawn below (“#” is a hole), and both can be copied.',
  'English': 'English',
  'Русский': 'Русский',
  'Задания для класса…': 'Exercises for a Class…',
  'Задания для класса': 'Exercises for a Class',
  'Задание:': 'Exercise:',
  'Зашифровать': 'Encrypt',
  'Взломать': 'Break',
  'Размер N:': 'Size N:',
  'Учеников:': 'Students:',
  'Предложения:': 'Sentences:',
  'встроенные': 'built-in',
  'из файла': 'from a file',
  'Файл предложений': 'Sentences file',
  'Язык предложений:': 'Language of the sentences:',
  'русский': 'Russian',
  'английский': 'English',
  'Номер набора:': 'Set number:',
  'Печать…': 'Print…',
  'Сохранить набор…': 'Save the Set…',
  'набор.json': 'set.json',
  'Ошибка! Файл предложений не выбран.\rВыберите файл: UTF-8, по предложению в строке':
    'Error! No sentences file is chosen.\rChoose a file: UTF-8, one sentence a line',
  'Проверить ответ…': 'Check an Answer…',
  'Проверка ответа': 'Checking an Answer',
  'Код задания:': 'Exercise code:',
  'Ответ ученика:': "Student's answer:",
  'Файл набора (для своих предложений):': "Set file (for a teacher's own sentences):",
  'Проверить': 'Check',
  'Правило решётки…': 'Grille rule…',
  'Правило решётки': 'Grille rule',
  'Поворот трафарета': 'Turn of the stencil',
  'по часовой стрелке': 'clockwise',
  'против часовой стрелки': 'counter-clockwise',
  'Сообщение': 'Message',
  'пишется с начала': 'written from its start',
  'пишется задом наперёд целиком': 'written backwards as a whole',
  'Сторона доски': 'Board side',
  'чётная, 2N': 'even, 2N',
  'нечётная, 2N + 1': 'odd, 2N + 1',
  'Центр нечётной доски': 'Centre of an odd board',
  'остаётся пустым': 'left empty',
  'в нём последний знак блока': "takes the block's last character",
};

let current: Language = 'ru';

export function setLanguage(language: Language): void {
  current = language;
}
export function language(): Language {
  return current;
}

// The interface language: English when the browser's first language is
// English, Russian otherwise.
export function browserLanguage(languages: readonly string[]): Language {
  const first = (languages[0] ?? '').toLowerCase();
  return first === 'en' || first.startsWith('en-') ? 'en' : 'ru';
}

// The text in the current language, with %1, %2, … replaced in one pass.
export function tr(russian: string, ...numbers: Array<string | number>): string {
  const text = current === 'en' ? (english[russian] ?? russian) : russian;
  return text.replace(/%(\d)/g, (whole, digit: string) => {
    const value = numbers[Number(digit) - 1];
    return value === undefined ? whole : String(value);
  });
}

// The page's words: Russian, the program's own language, and English, both
// generated when the page is built from the window's translation and the
// core's catalogue (web/words.mjs), so that the page says what the window says.
// A message's two lines are separated by "\r", as in the window's warnings.
import { type Language, type WordName, words } from '../generated/words';

export type { Language, WordName };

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

// The words in the current language, with %1, %2, … replaced in one pass.
export function tr(name: WordName, ...numbers: Array<string | number>): string {
  return words[current][name].replace(/%(\d)/g, (whole, digit: string) => {
    const value = numbers[Number(digit) - 1];
    return value === undefined ? whole : String(value);
  });
}

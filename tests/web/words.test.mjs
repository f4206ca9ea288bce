// The page's words are the window's and the catalogue's, in both languages:
// every text and accessible name the page shows, read back in Russian and in
// English, is one message of the window's translation or of the core's
// catalogue, the English its translation; and the page's own sources type no
// Russian word that a user could see.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { pageModule } from '../../web/words.mjs';
import { openBrowser } from './support.mjs';

const root = new URL('../..', import.meta.url).pathname;
const cyrillic = /[\u0400-\u04ff]/;

// The window's translation, read here on its own: [Russian, English] for each
// message, the accelerator marks dropped as the page drops them.
function windowPairs() {
  const xml = readFileSync(join(root, 'i18n/zilmarin_en.ts'), 'utf8');
  const text = (part) =>
    part
      .replaceAll('<byte value="xd"/>', '\n')
      .replaceAll('&quot;', '"')
      .replaceAll('&apos;', "'")
      .replaceAll('&lt;', '<')
      .replaceAll('&gt;', '>')
      .replaceAll('&amp;', '&')
      .replace(/&(&?)/g, '$1');
  return [...xml.matchAll(/<source>([\s\S]*?)<\/source>\s*<translation>([\s\S]*?)<\/translation>/g)].map(
    ([, source, translation]) => [text(source), text(translation)],
  );
}

// The catalogue's entries: their Russian and English literals, joined.
function cataloguePairs() {
  const folder = join(root, 'common/catalogue');
  const literals = (part) =>
    [...part.matchAll(/"((?:[^"\\]|\\.)*)"/g)]
      .map(([, body]) => body.replaceAll('\\r', '\n').replaceAll('\\"', '"'))
      .join('');
  const pairs = [];
  for (const name of readdirSync(folder)) {
    const source = readFileSync(join(folder, name), 'utf8');
    for (const [, russian, english] of source.matchAll(
      /Entry\{Phrase::\w+,\s*((?:"(?:[^"\\]|\\.)*"\s*)+),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\}/g,
    )) {
      pairs.push([literals(russian), literals(english)]);
    }
  }
  return pairs;
}

// A message's pattern as a whole-text match: %1, %2, … stand for anything.
const matcher = (pattern) =>
  new RegExp(`^${pattern.replace(/[.*+?^${}()|[\]\\]/g, '\\$&').replace(/%\d/g, '.+')}$`, 's');

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

// Every element's own text and accessible name, by the element's id.
async function shownWords(language) {
  const page = await browser.context.newPage();
  await page.goto(`${browser.url}?lang=${language}`);
  await page.waitForSelector('body[data-ready=true]');
  const words = await page.evaluate(() => {
    const found = {};
    for (const element of document.querySelectorAll('[id]')) {
      const own = [...element.childNodes]
        .filter((node) => node.nodeType === Node.TEXT_NODE)
        .map((node) => node.textContent)
        .join('')
        .trim();
      // A separator such as " · " is no word.
      if (/\p{L}/u.test(own)) found[element.id] = own;
      const name = element.getAttribute('aria-label');
      if (name) found[`${element.id} (name)`] = name;
    }
    found.title = document.title;
    return found;
  });
  await page.close();
  return words;
}

test('every word the page shows is a message of the window or the catalogue, in both languages', async () => {
  const russian = await shownWords('ru');
  const english = await shownWords('en');
  // The window's OK buttons are Qt's own, "OK" in both languages.
  const pairs = [...windowPairs(), ...cataloguePairs(), ['OK', 'OK']];
  // Whatever drifts shows here: a word of the page's own, an English that is
  // not the window's, or one language's text missing.
  assert.deepEqual(Object.keys(english).sort(), Object.keys(russian).sort());
  const strays = Object.keys(russian).filter(
    (where) =>
      !pairs.some(([ru, en]) => matcher(ru).test(russian[where]) && matcher(en).test(english[where])),
  );
  assert.deepEqual(strays.map((where) => `${where}: ${russian[where]} / ${english[where]}`), []);
  // Those that had drifted from the window's, and words only the page says.
  for (const [where, ru, en] of [
    ['solve_restore', 'Вернуть прежние поля', 'Put the fields back'],
    ['action_rule', 'Правило решётки…', 'Grille Rule…'],
    ['check_title', 'Проверка ответа', 'Check an Answer'],
    ['label_check_answer', 'Ответ ученика:', "The student's answer:"],
    ['action_pause', 'Пауза', 'Pause'],
    ['label_source_text', 'Исходный текст (0 из 100)', 'Source text (0 of 100)'],
    ['language', 'English', 'Русский'],
    ['title', 'Зильмарин', 'Зильмарин'],
  ]) {
    assert.deepEqual([russian[where], english[where]], [ru, en], where);
  }
});

test("the page's sources type no Russian word, and the page's limits come from the core", async () => {
  const folders = ['web/src', 'web/static'];
  for (const folder of folders) {
    for (const name of readdirSync(join(root, folder)).filter((file) => /\.(ts|html)$/.test(file))) {
      const source = readFileSync(join(root, folder, name), 'utf8')
        .replace(/\/\/.*$/gm, '')
        .replace(/<!--[\s\S]*?-->/g, '');
      const line = source.split('\n').find((text) => cyrillic.test(text));
      assert.equal(line, undefined, `${folder}/${name}`);
    }
  }
  const page = await browser.context.newPage();
  await page.goto(browser.url);
  await page.waitForSelector('body[data-ready=true]');
  const range = (id) => page.evaluate((which) => {
    const input = document.getElementById(which);
    return [input.min, input.max];
  }, id);
  assert.deepEqual(await range('settings_table_width'), ['2', '15']);
  assert.deepEqual(await range('worksheet_size'), ['2', '8']);
  assert.deepEqual(await range('worksheet_count'), ['1', '60']);
  assert.deepEqual(await range('worksheet_seed'), ['0', '4194303']);
  await page.close();
});

test('a word the window does not say stops the build', () => {
  const contract = {
    limits: {},
    enums: { InputRefusal: ['None'] },
    opaqueMark: '#',
    phrases: {},
    breakFlow: { phases: ['closed'], steps: ['close'], states: [] },
    offlineModels: { ru: 'ru.ngrams', en: 'en.ngrams' },
  };
  const translation = new Map([['Form', new Map([['&Шифровать', '&Encrypt']])]]);
  assert.match(pageModule(contract, translation, { encrypt: ['Form', '&Шифровать'] }), /encrypt: "Encrypt"/);
  assert.throws(() => pageModule(contract, translation, { encrypt: ['Form', 'Шифровать!'] }), /no "Шифровать!" in Form/);
  assert.throws(() => pageModule(contract, translation, { encrypt: ['Menu', '&Шифровать'] }), /in Menu/);
  const clash = { ...contract, phrases: { encrypt: { ru: 'Шифр', en: 'Cipher' } } };
  assert.throws(() => pageModule(clash, translation, { encrypt: ['Form', '&Шифровать'] }), /encrypt named both/);
});

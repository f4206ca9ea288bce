// Files of the page: the stencil's sheet, the key-and-cryptogram file saved and
// opened again, a text opened into the source field.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  button, field, openBrowser, openPage, press, typeInto, warningText, windowProgram,
} from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

async function downloaded(page, command) {
  const waiting = page.waitForEvent('download');
  await press(button(page, command));
  const download = await waiting;
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

// The stencil's cells on the sheet's first page, 10 mm each: the holes white,
// the covered cells lined grey; the holes as (column, row) from the grid's corner.
function holes(svg) {
  const cells = [
    ...svg.matchAll(/<rect x="([\d.]+)" y="([\d.]+)" width="10" height="10" fill="(#ffffff|none)" stroke="(none|#808080)"/g),
  ].map(([, x, y, fill]) => ({ x: Number(x), y: Number(y), hole: fill === '#ffffff' }));
  const left = Math.min(...cells.map((cell) => cell.x));
  const top = Math.min(...cells.map((cell) => cell.y));
  return cells.filter((cell) => cell.hole).map((cell) => [(cell.x - left) / 10, (cell.y - top) / 10]);
}

describe('the stencil sheet', () => {
  const cases = [
    // N = 2: holes at places 0, 7, 9 and 11.
    ['1000000101010000', [[0, 0], [3, 1], [1, 2], [3, 2]], 'N = 2'],
    // N = 3, nine holes, one in each orbit; written as a grid of six lines.
    [
      '000000\n000010\n011001\n010001\n000000\n110010',
      [[4, 1], [1, 2], [2, 2], [5, 2], [1, 3], [5, 3], [0, 5], [1, 5], [4, 5]],
      'N = 3',
    ],
  ];
  for (const [key, expected, size] of cases) {
    test(`a hole for each 1 of ${JSON.stringify(key)}, at true size on two A4 pages`, async () => {
      const page = await openPage(browser);
      await typeInto(page, 'Ключ криптограммы', key);
      const { name, bytes } = await downloaded(page, 'Экспорт трафарета…');
      const svg = bytes.toString('utf8');
      assert.equal(name, 'трафарет.svg');
      assert.deepEqual(holes(svg), expected);
      assert.match(svg, /width="210mm" height="594mm" viewBox="0 0 210 594"/);
      assert.match(svg, new RegExp(`<title>Трафарет поворотной решётки, ${size}</title>`));
      assert.match(svg, new RegExp(`>Ключ \\(${size}, отверстий: ${expected.length}\\):</text>`));
      await page.close();
    });
  }

  test('the same file as the desktop program exports, in either language', async (t) => {
    if (!existsSync(windowProgram)) {
      t.skip(`no desktop program at ${windowProgram} (a build without the window)`);
      return;
    }
    const key = '1000000101010000';
    const folder = mkdtempSync(join(tmpdir(), 'zilmarin-sheet-'));
    for (const lang of ['ru', 'en']) {
      const desktop = join(folder, `${lang}.svg`);
      // Without a display, as the export needs none.
      const env = { ...process.env };
      delete env.DISPLAY;
      delete env.QT_QPA_PLATFORM;
      execFileSync(windowProgram, ['--lang', lang, '--export-stencil', key, desktop], { env, stdio: 'ignore' });
      const page = await openPage(browser, `?lang=${lang}`);
      await typeInto(page, lang === 'en' ? 'Cryptogram key' : 'Ключ криптограммы', key);
      const { bytes } = await downloaded(page, lang === 'en' ? 'Export Stencil…' : 'Экспорт трафарета…');
      assert.equal(bytes.toString('utf8'), readFileSync(desktop, 'utf8'), lang);
      await page.close();
    }
    rmSync(folder, { recursive: true, force: true });
  });

  test('a key of a wrong length is refused', async () => {
    const page = await openPage(browser);
    await typeInto(page, 'Ключ криптограммы', '10101');
    await press(button(page, 'Экспорт трафарета…'));
    assert.match(await warningText(page), /^Ошибка! Ключ криптограммы неверной длины \(5\)\./);
    await page.close();
  });
});

describe('key and cryptogram files', () => {
  test('saved as two lines of UTF-8 and opened back into the fields', async () => {
    const page = await openPage(browser);
    await typeInto(page, 'Ключ криптограммы', '1000000101010000');
    await typeInto(page, 'Криптограмма', 'АБВГДЕЁЖЗИЙКЛМНО');
    const { name, bytes } = await downloaded(page, 'Сохранить ключ и криптограмму…');
    assert.equal(name, 'криптограмма.txt');
    assert.equal(bytes.toString('utf8'), '1000000101010000\nАБВГДЕЁЖЗИЙКЛМНО\n');

    const fresh = await openPage(browser);
    const choosing = fresh.waitForEvent('filechooser');
    await press(button(fresh, 'Открыть текст…'));
    await (await choosing).setFiles({ name: 'криптограмма.txt', mimeType: 'text/plain', buffer: bytes });
    await fresh.waitForFunction(() => document.getElementById('edit_key_text').value !== '');
    assert.equal(await field(fresh, 'Ключ криптограммы').inputValue(), '1000000101010000');
    assert.equal(await field(fresh, 'Криптограмма').inputValue(), 'АБВГДЕЁЖЗИЙКЛМНО');
    await page.close();
    await fresh.close();
  });

  test('a text file fills the source field up to its limit; bytes that are no UTF-8 are refused', async () => {
    const page = await openPage(browser);
    const open = async (name, buffer) => {
      const choosing = page.waitForEvent('filechooser');
      await press(button(page, 'Открыть текст…'));
      await (await choosing).setFiles({ name, mimeType: 'text/plain', buffer });
    };
    // 120 letters and a line break; N = 5 takes 100.
    await open('текст.txt', Buffer.from(`${'Я'.repeat(120)}\n`, 'utf8'));
    await page.waitForFunction(() => document.getElementById('edit_source_text').value !== '');
    assert.equal(await field(page, 'Исходный текст').inputValue(), 'Я'.repeat(100));
    await open('плохой.txt', Buffer.from([0x41, 0x42, 0xff, 0x43]));
    assert.equal(
      await warningText(page),
      'Ошибка! Файл «плохой.txt» — не текст в кодировке UTF-8.\nНеверный байт на смещении 2',
    );
    await page.close();
  });
});

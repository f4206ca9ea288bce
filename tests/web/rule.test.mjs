// The grille's rule on the page: chosen in «Правило решётки…» with the mouse,
// said beside the button, played by the runs on boards of any side, refused in
// the core's words, and kept in the key file.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import {
  button, closeWarning, field, openBrowser, openPage, press, runCli, setSlider, typeInto, waitIdle, warningText,
} from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

const words = {
  ru: { open: 'Правило решётки…', dialog: 'Правило решётки', ok: 'OK', key: 'Ключ криптограммы', cryptogram: 'Криптограмма' },
  en: { open: 'Grille Rule…', dialog: 'Grille rule', ok: 'OK', key: 'Cryptogram key', cryptogram: 'Cryptogram' },
};

// Opens the dialog, clicks each choice by its words, then OK.
async function chooseRule(page, choices, lang = 'ru') {
  await press(button(page, words[lang].open));
  const dialog = page.getByRole('dialog', { name: words[lang].dialog });
  for (const choice of choices) {
    await press(dialog.getByRole('radio', { name: choice, exact: true }));
  }
  await press(dialog.getByRole('button', { name: words[lang].ok, exact: true }));
  await dialog.waitFor({ state: 'hidden' });
}

const ruleLine = async (page) => ((await page.locator('#rule_summary').isVisible()) ? page.locator('#rule_summary').textContent() : '');
const sizeCaption = (page) => page.locator('#label_table_width').textContent();
const cellText = (page, column, row) =>
  page.locator(`#table_block [role=row]:nth-child(${row + 1}) .cell:nth-child(${column + 1})`).textContent();

describe('the dialog', () => {
  test('its groups and choices; the centre only with the odd side; Cancel keeps the rule', async () => {
    const page = await openPage(browser);
    assert.equal(await ruleLine(page), '');
    await press(button(page, 'Правило решётки…'));
    const dialog = page.getByRole('dialog', { name: 'Правило решётки' });
    const groups = {
      'Поворот трафарета': ['по часовой стрелке', 'против часовой стрелки'],
      'Сообщение': ['пишется с начала', 'пишется задом наперёд целиком'],
      'Сторона доски': ['чётная, 2N', 'нечётная, 2N + 1'],
      'Центр нечётной доски': ['остаётся пустым', 'в нём последний знак блока'],
    };
    for (const [legend, [first, second]] of Object.entries(groups)) {
      const group = dialog.getByRole('group', { name: legend });
      // The window's own rule is each group's first choice.
      assert.equal(await group.getByRole('radio', { name: first, exact: true }).isChecked(), true, legend);
      assert.equal(await group.getByRole('radio', { name: second, exact: true }).isChecked(), false, legend);
    }
    const letter = dialog.getByRole('radio', { name: 'в нём последний знак блока', exact: true });
    assert.equal(await letter.isDisabled(), true);
    await press(dialog.getByRole('radio', { name: 'нечётная, 2N + 1', exact: true }));
    assert.equal(await letter.isEnabled(), true);
    await press(letter);
    await press(dialog.getByRole('radio', { name: 'чётная, 2N', exact: true }));
    assert.equal(await letter.isDisabled(), true);
    await press(dialog.getByRole('radio', { name: 'против часовой стрелки', exact: true }));
    await press(dialog.getByRole('button', { name: 'Отмена' }));
    assert.equal(await dialog.isHidden(), true);
    assert.equal(await ruleLine(page), '');
    // Opened again, it shows the rule in force, not what was cancelled.
    await press(button(page, 'Правило решётки…'));
    assert.equal(await dialog.getByRole('radio', { name: 'по часовой стрелке', exact: true }).isChecked(), true);
    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'hidden' });
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the rule is said beside the button for the side the size makes, and the source takes one block of it', async () => {
    const page = await openPage(browser, '?lang=en');
    const caption = () => page.locator('#label_source_text').textContent();
    await chooseRule(page, ['counter-clockwise', 'odd, 2N + 1', "takes the block's last character"], 'en');
    // N = 5: a side of 11, its 121 cells a block.
    assert.equal(await ruleLine(page), "The grille: side 11, turned counter-clockwise, the block's last character in the centre.");
    assert.equal(await caption(), 'Source text (0 of 121)');
    await setSlider(page, 'Small grille size', 3, 2);
    assert.equal(await ruleLine(page), "The grille: side 7, turned counter-clockwise, the block's last character in the centre.");
    await press(button(page, 'Русский'));
    assert.equal(await ruleLine(page), 'Решётка: сторона 7, поворот против часовой стрелки, в центре последний знак блока.');
    // 49 cells less the empty centre.
    await chooseRule(page, ['остаётся пустым']);
    assert.equal(await caption(), 'Исходный текст (0 из 48)');
    await typeInto(page, 'Исходный текст', 'Я'.repeat(50));
    assert.equal(await field(page, 'Исходный текст').inputValue(), 'Я'.repeat(48));
    // Back to the window's rule: nothing said, and 4N² again; a text typed is not cut by a rule.
    await chooseRule(page, ['по часовой стрелке', 'чётная, 2N']);
    assert.equal(await ruleLine(page), '');
    assert.equal(await caption(), 'Исходный текст (48 из 36)');
    await page.close();
  });
});

describe('decryption under a rule, of the grilles worked out by hand', () => {
  const key4 = '1000000101010000';
  const key5 = '0010110000000101001000000';
  const cases = [
    {
      rule: ['против часовой стрелки'], key: key4, cryptogram: 'AEFMINJBKCGDHOPL', text: 'ABCDEFGHIJKLMNOP', side: 4,
      line: 'Решётка: сторона 4, поворот против часовой стрелки.',
    },
    {
      rule: ['пишется задом наперёд целиком'], key: key4, cryptogram: 'THGPLOKSJRFQENMIDdclhkgCfBbAajie',
      text: 'abcdefghijklABCDEFGHIJKLMNOPQRST', side: 4,
      line: 'Решётка: сторона 4, поворот по часовой стрелке, сообщение вписано задом наперёд.',
    },
    {
      rule: ['нечётная, 2N + 1'], key: key5, cryptogram: 'SGAHBCMTUNVODIEJKFPQWRXL', text: 'ABCDEFGHIJKLMNOPQRSTUVWX', side: 5,
      line: 'Решётка: сторона 5, поворот по часовой стрелке, центр пуст.', centre: '',
    },
    {
      rule: ['нечётная, 2N + 1', 'в нём последний знак блока'], key: key5, cryptogram: 'SGAHBCMTUNVOYDIEJKFPQWRXL',
      text: 'ABCDEFGHIJKLMNOPQRSTUVWXY', side: 5,
      line: 'Решётка: сторона 5, поворот по часовой стрелке, в центре последний знак блока.', centre: 'Y',
    },
  ];
  for (const { rule, key, cryptogram, text, side, line, centre } of cases) {
    test(`${rule.join(', ')}: ${cryptogram} reads ${text}`, async () => {
      const page = await openPage(browser);
      await setSlider(page, 'Скорость анимации', 100, 1);
      await chooseRule(page, rule);
      await typeInto(page, 'Ключ криптограммы', key);
      await typeInto(page, 'Криптограмма', cryptogram);
      await press(button(page, 'Расшифровать'));
      await waitIdle(page);
      assert.equal(await field(page, 'Исходный текст').inputValue(), text);
      assert.equal(await sizeCaption(page), 'Размерность малой решётки (2)');
      assert.equal(await page.locator('#table_block .cell').count(), side * side);
      assert.equal(await ruleLine(page), line);
      if (centre !== undefined) {
        // An empty centre stays under the stencil; a letter centre shows the block's last one.
        assert.equal(await cellText(page, 2, 2), centre);
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test('a key of an odd side under an even rule turns the rule odd', async () => {
    const page = await openPage(browser);
    await setSlider(page, 'Скорость анимации', 100, 1);
    await chooseRule(page, ['против часовой стрелки']);
    await typeInto(page, 'Ключ криптограммы', key5);
    // Read counter-clockwise: the same holes give another order.
    await typeInto(page, 'Криптограмма', 'ABCDEFGHIJKLMNOPQRSTUVWX');
    await press(button(page, 'Расшифровать'));
    await waitIdle(page);
    assert.equal(await ruleLine(page), 'Решётка: сторона 5, поворот против часовой стрелки, центр пуст.');
    assert.equal(await field(page, 'Исходный текст').inputValue(), 'CEFMORAHIKUWGJLSTVBDNPQX');
    await press(button(page, 'Правило решётки…'));
    assert.equal(await page.getByRole('radio', { name: 'нечётная, 2N + 1', exact: true }).isChecked(), true);
    await page.close();
  });
});

describe('encryption under a rule', () => {
  // The options of zilmarin-cli that make the same grille, and that read it.
  const cases = [
    {
      rule: ['против часовой стрелки'], size: 3, text: 'ПОВОРОТ ПРОТИВ ЧАСОВОЙ', cells: 36,
      make: ['--size', '3', '--turn', 'ccw'], read: ['--turn', 'ccw'],
    },
    {
      rule: ['против часовой стрелки', 'пишется задом наперёд целиком', 'нечётная, 2N + 1', 'в нём последний знак блока'],
      size: 2, text: 'НЕЧЁТНАЯ ДОСКА', cells: 25,
      make: ['--side', '5', '--turn', 'ccw', '--backwards', '--centre', 'letter'],
      read: ['--turn', 'ccw', '--backwards', '--centre', 'letter'],
    },
  ];
  for (const { rule, size, text, cells, make, read } of cases) {
    test(`${rule.join(', ')}: the key and cryptogram of zilmarin-cli, and decrypted back`, async () => {
      const page = await openPage(browser, '?seed=2026');
      await setSlider(page, 'Скорость анимации', 100, 1);
      await setSlider(page, 'Размерность малой решётки', size, 2);
      await chooseRule(page, rule);
      await typeInto(page, 'Исходный текст', text);
      await press(button(page, 'Шифровать'));
      await waitIdle(page);
      const key = await field(page, 'Ключ криптограммы').inputValue();
      const cryptogram = await field(page, 'Криптограмма').inputValue();
      assert.equal(key.length, cells);
      assert.equal(cryptogram.length, cells);
      assert.equal(await page.locator('#table_block .cell').count(), cells);
      assert.equal(runCli(['encrypt', ...make, '--seed', '2026', '-'], text), `${key}\n${cryptogram}\n`);
      // The fill follows the message, or comes first when it is written backwards.
      const message = text.replaceAll(' ', '_');
      const decrypted = runCli(['decrypt', ...read, '--key', key, '-'], cryptogram).trimEnd();
      assert.equal(decrypted.length, cells);
      assert.ok(read.includes('--backwards') ? decrypted.endsWith(message) : decrypted.startsWith(message), decrypted);
      await typeInto(page, 'Исходный текст', '');
      await press(button(page, 'Расшифровать'));
      await waitIdle(page);
      assert.equal(await field(page, 'Исходный текст').inputValue(), decrypted);
      await page.close();
    });
  }
});

describe('refusals under a rule, in the core\'s words', () => {
  const cases = [
    {
      lang: 'ru', rule: ['против часовой стрелки'], command: 'Расшифровать', key: '1010101010', cryptogram: 'ABCDEFGHIJ',
      message: 'Ошибка! Ключ криптограммы неверной длины (10).\nКлюч — клетки доски строка за строкой: сторона от 4 до 30 в квадрате (16, 25, 36, …, 900)',
    },
    {
      lang: 'en', rule: ['counter-clockwise'], command: 'Export Stencil…', key: '1010101010', cryptogram: '',
      message: "Error! The key has a wrong length (10).\nA key is the board's cells row by row: a side from 4 to 30, squared (16, 25, 36, …, 900)",
    },
    {
      // A 5 × 5 board with its centre empty takes blocks of 24.
      lang: 'ru', rule: ['нечётная, 2N + 1'], command: 'Расшифровать', key: '0010110000000101001000000', cryptogram: 'ABCDEFGHIJKLMNOPQRST',
      message: 'Ошибка! Криптограмма неверной длины (20).\nПри ключе стороны 5 это целые блоки по 24 знаков',
    },
    {
      // N = 15 makes an odd side of 31.
      lang: 'ru', rule: ['нечётная, 2N + 1'], command: 'Шифровать', size: 15, source: 'ТЕКСТ',
      message: 'Ошибка! Нечётная сторона 31 больше наибольшей (29).\nУменьшите размерность решётки или выберите чётную сторону',
    },
  ];
  for (const { lang, rule, command, key = '', cryptogram = '', size, source = '', message } of cases) {
    test(`${command} under ${rule.join(', ')}`, async () => {
      const page = await openPage(browser, `?lang=${lang}`);
      if (size) {
        await setSlider(page, lang === 'en' ? 'Small grille size' : 'Размерность малой решётки', size, 2);
      }
      await chooseRule(page, rule, lang);
      if (source) await typeInto(page, 'Исходный текст', source);
      if (key) await typeInto(page, words[lang].key, key);
      if (cryptogram) await typeInto(page, words[lang].cryptogram, cryptogram);
      await press(button(page, command));
      assert.equal(await warningText(page), message);
      await closeWarning(page);
      assert.equal(await page.locator('#edit_source_text').inputValue(), source);
      await page.close();
    });
  }
});

describe('files under a rule', () => {
  async function downloaded(page, command) {
    const waiting = page.waitForEvent('download');
    await press(button(page, command));
    const download = await waiting;
    return readFileSync(await download.path());
  }

  test('the key file says the rule, and opened it sets the rule for the decryption', async () => {
    const page = await openPage(browser);
    await chooseRule(page, ['нечётная, 2N + 1', 'в нём последний знак блока']);
    await typeInto(page, 'Ключ криптограммы', '00101 10000 00010 10010 00000');
    await typeInto(page, 'Криптограмма', 'SGAHBCMTUNVOYDIEJKFPQWRXL');
    const bytes = await downloaded(page, 'Сохранить ключ и криптограмму…');
    assert.equal(bytes.toString('utf8'), 'rule: cw forwards centre-letter\n0010110000000101001000000\nSGAHBCMTUNVOYDIEJKFPQWRXL\n');
    await page.close();

    const fresh = await openPage(browser);
    await setSlider(fresh, 'Скорость анимации', 100, 1);
    const choosing = fresh.waitForEvent('filechooser');
    await press(button(fresh, 'Открыть текст…'));
    await (await choosing).setFiles({ name: 'криптограмма.txt', mimeType: 'text/plain', buffer: bytes });
    await fresh.waitForFunction(() => document.getElementById('edit_key_text').value !== '');
    assert.equal(await field(fresh, 'Ключ криптограммы').inputValue(), '0010110000000101001000000');
    // The size is still 5 until a decryption takes the key's.
    assert.equal(await ruleLine(fresh), 'Решётка: сторона 11, поворот по часовой стрелке, в центре последний знак блока.');
    await press(button(fresh, 'Расшифровать'));
    await waitIdle(fresh);
    assert.equal(await field(fresh, 'Исходный текст').inputValue(), 'ABCDEFGHIJKLMNOPQRSTUVWXY');
    assert.equal(await ruleLine(fresh), 'Решётка: сторона 5, поворот по часовой стрелке, в центре последний знак блока.');
    await fresh.close();
  });

  test('the stencil sheet of an odd key turns as the rule does', async () => {
    const page = await openPage(browser);
    await chooseRule(page, ['против часовой стрелки', 'нечётная, 2N + 1']);
    await typeInto(page, 'Ключ криптограммы', '0010110000000101001000000');
    const svg = (await downloaded(page, 'Экспорт трафарета…')).toString('utf8');
    assert.match(svg, /<title>Трафарет поворотной решётки, сторона 5<\/title>/);
    assert.match(svg, />Ключ \(сторона 5, отверстий: 6\):<\/text>/);
    assert.ok(svg.includes('против часовой стрелки'), svg);
    assert.ok(!svg.includes('по часовой стрелке'), svg);
    await page.close();
  });
});

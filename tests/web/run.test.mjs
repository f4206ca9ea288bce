// Encryption and decryption in the page, against zilmarin-cli and against the
// examples worked out by hand.
import assert from 'node:assert/strict';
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

describe('encryption', () => {
  test('the same seed gives the key and cryptogram of zilmarin-cli, which decrypts them', async () => {
    const page = await openPage(browser, '?seed=2026');
    await setSlider(page, 'Скорость анимации', 100, 1);
    await typeInto(page, 'Исходный текст', 'ПРИВЕТ МИР');
    await press(button(page, 'Шифровать'));
    await waitIdle(page);
    const key = await field(page, 'Ключ криптограммы').inputValue();
    const cryptogram = await field(page, 'Криптограмма').inputValue();
    assert.equal(key.length, 100);
    assert.equal(cryptogram.length, 100);
    assert.equal(runCli(['encrypt', '--size', '5', '--seed', '2026', '-'], 'ПРИВЕТ МИР'), `${key}\n${cryptogram}\n`);
    const decrypted = runCli(['decrypt', '--key', key, '-'], cryptogram).trimEnd();
    assert.equal(decrypted.length, 100);
    assert.ok(decrypted.startsWith('ПРИВЕТ_МИР'), decrypted);
    // After an encryption the bottom right cell is selected, and the focus is back.
    assert.deepEqual(
      await page.locator('#table_block .selected').evaluateAll((cells) => cells.map((cell) => cell.parentElement.children.length)),
      [10],
    );
    assert.equal(await page.locator('#table_block [role=row]:last-child .cell:last-child.selected').count(), 1);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'Button1');
    assert.deepEqual(page.errors, []);
  });
});

describe('decryption of the examples worked out by hand', () => {
  // Key and cryptogram of a side-2 grille with holes at places 0, 7, 9 and 11.
  const cases = [
    ['1000000101010000', 'AMNEIFJBKCODPGHL', 'ABCDEFGHIJKLMNOP'],
    ['1100000101010000', 'AMNEIFJBKCODPGHL', 'AMBCDEFBGHIJKHLMNKOP'],
    ['1000000101000000', 'AMNEIFJBKCODPGHL', 'ABCEFHJKLMOP'],
    ['2000000101010000', 'AMNEIFJBKCODPGHL', 'BCDFGHIJKMNO'],
    ['1000000101010000', 'AMNEIFJBKCODPGHLXYZ', 'ABCDEFGHIJKLMNOP'],
  ];
  for (const [key, cryptogram, text] of cases) {
    test(`${key} ${cryptogram} reads ${text}`, async () => {
      const page = await openPage(browser);
      await setSlider(page, 'Скорость анимации', 100, 1);
      await typeInto(page, 'Ключ криптограммы', key);
      await typeInto(page, 'Криптограмма', cryptogram);
      await press(button(page, 'Расшифровать'));
      await waitIdle(page);
      assert.equal(await field(page, 'Исходный текст').inputValue(), text);
      // The size slider follows the key.
      assert.equal(await page.locator('#label_table_width').textContent(), 'Размерность малой решётки (2)');
      await page.close();
    });
  }

  test('the last hole read, column 0 of row 3, stays selected', async () => {
    const page = await openPage(browser);
    await setSlider(page, 'Скорость анимации', 100, 1);
    await typeInto(page, 'Ключ криптограммы', '1000000101010000');
    await typeInto(page, 'Криптограмма', 'AMNEIFJBKCODPGHL');
    await press(button(page, 'Расшифровать'));
    await waitIdle(page);
    const selected = page.locator('#table_block .cell.selected');
    assert.equal(await selected.count(), 1);
    assert.equal(await selected.evaluate((cell) => [...cell.parentElement.parentElement.children].indexOf(cell.parentElement)), 3);
    assert.equal(await selected.evaluate((cell) => [...cell.parentElement.children].indexOf(cell)), 0);
    await page.close();
  });
});

describe('typing during a run', () => {
  test('a letter typed into the source field while a decryption fills it stays there', async () => {
    const page = await openPage(browser);
    // 200 ms a step: 16 steps draw the stencil, 16 more read the letters.
    await setSlider(page, 'Скорость анимации', 60, 1);
    await typeInto(page, 'Ключ криптограммы', '1000000101010000');
    await typeInto(page, 'Криптограмма', 'AMNEIFJBKCODPGHL');
    await press(button(page, 'Расшифровать'));
    await page.waitForFunction(() => document.getElementById('edit_source_text').value.length >= 4);
    // As in the window, what would save or export a half-made result waits for the run's end.
    for (const name of ['Сохранить ключ и криптограмму…', 'Экспорт трафарета…']) {
      assert.equal(await button(page, name).isDisabled(), true, name);
    }
    await press(field(page, 'Исходный текст'));
    await page.keyboard.press('End');
    await page.keyboard.type('z');
    await waitIdle(page);
    const text = await field(page, 'Исходный текст').inputValue();
    assert.equal(text.length, 17, text);
    assert.equal(text.replace('z', ''), 'ABCDEFGHIJKLMNOP');
    assert.ok(text.indexOf('z') >= 4 && text.indexOf('z') < 16, text);
    for (const name of ['Сохранить ключ и криптограмму…', 'Экспорт трафарета…']) {
      assert.equal(await button(page, name).isEnabled(), true, name);
    }
    await page.close();
  });
});

describe('refusals', () => {
  const cases = [
    ['Шифровать', '', '', '', 'Ошибка! Поле "Исходный текст" пустое.\nВведите исходный текст'],
    ['Расшифровать', '', '', 'ABC', 'Ошибка! Поле "Ключ криптограммы" пустое.\nВведите ключ криптограммы'],
    ['Расшифровать', '', '1000000101010000', '', 'Ошибка! Поле "Криптограмма" пустое.\nВведите текст криптограммы'],
    [
      'Расшифровать', '', '101', 'ABC',
      'Ошибка! Ключ криптограммы неверной длины (3).\nДлина ключа должна быть 4N² при N от 2 до 15: 16, 36, 64, …, 900',
    ],
    [
      'Расшифровать', '', '1000000101010000', 'AMNEI',
      'Ошибка! Криптограмма короче ключа (5 из 16).\nВведите криптограмму полностью',
    ],
  ];
  for (const [command, source, key, cryptogram, message] of cases) {
    test(`${command} with «${source}», «${key}», «${cryptogram}»`, async () => {
      const page = await openPage(browser);
      await typeInto(page, 'Исходный текст', source);
      await typeInto(page, 'Ключ криптограммы', key);
      await typeInto(page, 'Криптограмма', cryptogram);
      await press(button(page, command));
      assert.equal(await warningText(page), message);
      await closeWarning(page);
      // Nothing ran: the fields are as they were.
      assert.equal(await field(page, 'Исходный текст').inputValue(), source);
      assert.equal(await button(page, command).isEnabled(), true);
      await page.close();
    });
  }
});

describe('pause, next step and finish', () => {
  test('hold at a numbering step, step once with the keyboard, finish', async () => {
    const page = await openPage(browser, '?seed=5');
    await setSlider(page, 'Скорость анимации', 1, 1);
    await typeInto(page, 'Исходный текст', 'ПОВОРОТНАЯ РЕШЁТКА');
    await press(button(page, 'Шифровать'));
    // The keyboard rests on the board while the run goes on, its commands locked.
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'table_block');
    assert.equal(await button(page, 'Расшифровать').isDisabled(), true);
    assert.equal(await page.getByRole('slider', { name: 'Размерность малой решётки' }).isDisabled(), true);
    assert.equal(await button(page, 'Правило решётки…').isDisabled(), true);
    await press(button(page, 'Пауза'));
    const title = await page.title();
    const match = /^Зильмарин — пауза, шаг (\d+)$/.exec(title);
    assert.ok(match, title);
    const held = Number(match[1]);
    // Numbering the first quadrant: step k writes k into cell k of its rows of 5.
    assert.ok(held >= 1 && held < 25, title);
    const selectedText = () => page.locator('#table_block .cell.selected').textContent();
    assert.equal(await selectedText(), String(held));
    await page.keyboard.press('F10');
    await page.waitForFunction((next) => document.title.endsWith(`шаг ${next}`), held + 1);
    assert.equal(await selectedText(), String(held + 1));
    const position = await page.locator('#table_block .cell.selected').evaluate((cell) => [
      [...cell.parentElement.children].indexOf(cell),
      [...cell.parentElement.parentElement.children].indexOf(cell.parentElement),
    ]);
    assert.deepEqual(position, [held % 5, Math.floor(held / 5)]);
    // Held, it stays there.
    await page.waitForTimeout(1200);
    assert.equal(await page.title(), `Зильмарин — пауза, шаг ${held + 1}`);
    await press(button(page, 'Завершить без пауз'));
    await waitIdle(page, 20000);
    assert.equal(await page.title(), 'Зильмарин');
    assert.equal((await field(page, 'Криптограмма').inputValue()).length, 100);
    assert.equal(
      runCli(['encrypt', '--size', '5', '--seed', '5', '-'], 'ПОВОРОТНАЯ РЕШЁТКА'),
      `${await field(page, 'Ключ криптограммы').inputValue()}\n${await field(page, 'Криптограмма').inputValue()}\n`,
    );
    await page.close();
  });
});

// Fields that take what people paste: the key forms people paste are refused
// by their cause and taken apart by the box's second button; a source pasted
// past the limit is said under the field. Pasted with the keyboard from the
// clipboard, as a person does.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  button, field, openBrowser, openPage, press, runCli, typeInto, waitIdle, warningText,
} from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: browser.url });
});
after(async () => {
  await browser?.close();
});

// The box's close event comes in a task of its own, after the box has gone:
// what its button does is waited for.
async function keyFieldChanged(page, from) {
  await page.waitForFunction((text) => document.getElementById('edit_key_text').value !== text, from);
}

async function paste(page, name, text) {
  await press(field(page, name));
  await page.evaluate((copied) => navigator.clipboard.writeText(copied), text);
  await page.keyboard.press('Control+V');
}

const digitsOnly = 'Оставить в поле только цифры ключа';
const putApart = 'Разнести ключ и криптограмму по их полям';
// The worked example of N = 2; a line feed in a page's field is one character.
const cases = [
  ['a final line break', '1000000101010000\n', 'AMNEIFJBKCODPGHL',
    'Ошибка! Ключ криптограммы неверной длины (17).\nВ поле ключа есть переводы строк: без них это ключ из 16 цифр',
    digitsOnly],
  ['two lines', '10000001\n01010000', 'AMNEIFJBKCODPGHL',
    'Ошибка! Ключ криптограммы неверной длины (17).\nВ поле ключа есть переводы строк: без них это ключ из 16 цифр',
    digitsOnly],
  ['groups of ten', '1000000101 010000', 'AMNEIFJBKCODPGHL',
    'Ошибка! Ключ криптограммы неверной длины (17).\nМежду цифрами ключа есть пробелы: без них это ключ из 16 цифр',
    digitsOnly],
  ['the command line’s two lines', '1000000101010000\nAMNEIFJBKCODPGHL\n', '',
    'Ошибка! Поле "Криптограмма" пустое.\nВведите текст криптограммы', putApart],
];

for (const [what, pasted, cryptogram, message, command] of cases) {
  test(`a key pasted with ${what} is taken apart and decrypts`, async () => {
    const page = await openPage(browser);
    await paste(page, 'Ключ криптограммы', pasted);
    if (cryptogram !== '') {
      await typeInto(page, 'Криптограмма', cryptogram);
    }
    await press(button(page, 'Расшифровать'));
    assert.equal(await warningText(page), message);
    const before = await field(page, 'Ключ криптограммы').inputValue();
    await press(page.getByRole('alertdialog').getByRole('button', { name: command, exact: true }));
    await keyFieldChanged(page, before);
    assert.equal(await field(page, 'Ключ криптограммы').inputValue(), '1000000101010000');
    assert.equal(await field(page, 'Криптограмма').inputValue(), 'AMNEIFJBKCODPGHL');
    await press(button(page, 'Расшифровать'));
    await waitIdle(page);
    assert.equal(await field(page, 'Исходный текст').inputValue(), 'ABCDEFGHIJKLMNOP');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('what zilmarin-cli encrypt prints, pasted into the key field, decrypts', async () => {
  const printed = runCli(['encrypt', '--size', '3', '--seed', '5'], 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789');
  const page = await openPage(browser);
  await typeInto(page, 'Криптограмма', 'x');
  await paste(page, 'Ключ криптограммы', printed);
  await press(button(page, 'Расшифровать'));
  assert.match(await warningText(page), /^Ошибка! Ключ криптограммы неверной длины \(74\)\.\nВ поле ключа вставлены ключ из 36 цифр и после него криптограмма \(36 знаков\)$/);
  // OK keeps the field as pasted.
  await press(page.getByRole('alertdialog').getByRole('button', { name: 'OK', exact: true }));
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), printed);
  await press(button(page, 'Расшифровать'));
  await press(page.getByRole('alertdialog').getByRole('button', { name: putApart, exact: true }));
  await keyFieldChanged(page, printed);
  await press(button(page, 'Расшифровать'));
  await waitIdle(page);
  assert.equal(await field(page, 'Исходный текст').inputValue(), 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789');
  // The text shows from its start.
  assert.equal(await field(page, 'Исходный текст').evaluate((input) => input.selectionStart), 0);
  await page.close();
});

test('a source pasted past the limit is said under the field until it changes', async () => {
  const page = await openPage(browser);
  await paste(page, 'Исходный текст', 'ж'.repeat(120));
  assert.equal((await field(page, 'Исходный текст').inputValue()).length, 100);
  const note = page.locator('#source_note');
  assert.equal(
    await note.textContent(),
    'Вставлено 120 знаков, поле взяло первые 100: столько берёт блок решётки N = 5. ' +
      'Больше возьмёт решётка большего N или zilmarin-cli encrypt',
  );
  assert.equal(await note.isVisible(), true);
  await page.keyboard.press('Backspace');
  assert.equal(await note.isVisible(), false);
  // A paste that fits says nothing.
  await paste(page, 'Исходный текст', 'a');
  assert.equal((await field(page, 'Исходный текст').inputValue()).length, 100);
  assert.equal(await note.isVisible(), false);
  await page.close();
});

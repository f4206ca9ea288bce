// After a break, «Вставить в поля» leaves the page as a decryption with the
// key found would: the key's board, on which the next decryption and
// encryption run; and a cryptogram read around a letter left out goes in
// repaired, the mistake named, and comes back with «Вернуть прежние поля».
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { button, field, openBrowser, openPage, press, runCli, setSlider, typeInto, waitIdle } from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

// Asks for a break with the mouse, nothing known of the message, and waits for the verdict.
async function breakInPage(page, cryptogram) {
  await typeInto(page, 'Криптограмма', cryptogram);
  await press(button(page, 'Взломать криптограмму…'));
  await press(button(page, 'Начать'), { timeout: 60000 });
  await button(page, 'Закрыть').waitFor({ timeout: 120000 });
  return (await page.locator('#verdict').textContent()) ?? '';
}

// The board's cells row by row: "1" for a hole, "0" for a covered cell.
const boardDigits = (page) =>
  page.locator('#table_block .cell').evaluateAll((cells) => cells.map((cell) => (cell.classList.contains('opaque') ? '0' : '1')).join(''));

const boardText = (page) => page.locator('#table_block .cell').evaluateAll((cells) => cells.map((cell) => cell.textContent).join(''));

test('at the page\'s N = 5, a 10 × 10 cryptogram broken and inserted leaves the key\'s board, which decrypts and encrypts', async () => {
  // One whole block of 100 characters, no fill.
  const message = 'Ученики пятого класса завтра после уроков пойдут в музей смотреть старинные часы и карты южных морей';
  const written = message.replaceAll(' ', '_');
  assert.equal(written.length, 100);
  const [key, cryptogram] = runCli(['encrypt', '--size', '5', '--seed', '21', '-'], written).split('\n');
  const page = await openPage(browser);
  await setSlider(page, 'Скорость анимации', 100, 1);
  assert.equal(await page.locator('#label_table_width').textContent(), 'Размерность малой решётки (5)');
  await breakInPage(page, cryptogram);
  await press(button(page, 'Вставить в поля'));
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), key);
  assert.equal(await page.locator('#table_block .cell').count(), 100);
  assert.equal(await boardDigits(page), key);

  await press(button(page, 'Расшифровать'));
  await waitIdle(page);
  assert.equal(await field(page, 'Исходный текст').inputValue(), written);
  assert.equal(await page.locator('#table_block .cell').count(), 100);

  await press(button(page, 'Закрыть'));
  await typeInto(page, 'Криптограмма', '');
  // An encryption draws a stencil of its own, on the whole 10 × 10 board.
  await press(button(page, 'Шифровать'));
  await waitIdle(page);
  const drawn = await field(page, 'Ключ криптограммы').inputValue();
  assert.equal(drawn.length, 100);
  assert.equal(await page.locator('#table_block .cell').count(), 100);
  // It ends with the cryptogram on the board, row by row.
  const encrypted = await field(page, 'Криптограмма').inputValue();
  assert.equal(encrypted.length, 100);
  assert.equal(await boardText(page), encrypted);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A block of N = 3 worked on paper: МЫ_ВСТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА
// through the key below, its 11th character (the «В» in row 2, column 5)
// left out in copying.
test('a letter left out is named, and the repaired cryptogram goes in and comes back out', async () => {
  const page = await openPage(browser);
  await typeInto(page, 'Исходный текст', 'прежний');
  const verdict = await breakInPage(page, 'РАМЫ_ОИГ_МО_СУМСЯОС_Т_ЗАСТТВАТРАРЕТ');
  assert.ok(verdict.includes('В криптограмме пропущен знак после её 10-го знака; в тексте на его месте «?».'), verdict);
  assert.equal(await page.locator('#verdict').getAttribute('role'), 'status');
  await press(button(page, 'Вставить в поля'));
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), '001100001010010000000100000000010011');
  assert.equal(await field(page, 'Исходный текст').inputValue(), 'МЫ_?СТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА');
  // Row by row: РАМЫ_О ИГ_М?О _СУМСЯ ОС_Т_З АСТТВА ТРАРЕТ.
  assert.equal(await field(page, 'Криптограмма').inputValue(), 'РАМЫ_ОИГ_М?О_СУМСЯОС_Т_ЗАСТТВАТРАРЕТ');
  assert.equal(await page.locator('#label_table_width').textContent(), 'Размерность малой решётки (3)');
  await press(button(page, 'Вернуть прежние поля'));
  assert.equal(await field(page, 'Криптограмма').inputValue(), 'РАМЫ_ОИГ_МО_СУМСЯОС_Т_ЗАСТТВАТРАРЕТ');
  assert.equal(await field(page, 'Исходный текст').inputValue(), 'прежний');
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), '');
  assert.equal(await page.locator('#label_table_width').textContent(), 'Размерность малой решётки (5)');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// «Взломать криптограмму…» in the page: the solver in its worker, asked as
// the window asks it, saying the same verdict as zilmarin-cli in the same
// words, and putting its result into the fields only when asked.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  button, field, openBrowser, openPage, press, runCli, runCliWords, setSlider, typeInto, waitIdle, warningText,
} from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

// Seconds differ from run to run; every other word must not.
const withoutSeconds = (lines) => lines.map((line) => line.replace(/\d+,\d с/g, '… с'));

// Asks for a solve as a person does, nothing known of the message, and waits
// for the verdict. Returns the verdict's lines.
async function solveInPage(page, cryptogram) {
  await typeInto(page, 'Криптограмма', cryptogram);
  await press(button(page, 'Взломать криптограмму…'));
  await button(page, 'Начать').waitFor({ timeout: 60000 });
  // Enter in the first question starts the search, as the window's default button.
  await page.keyboard.press('Enter');
  await button(page, 'Закрыть').waitFor({ timeout: 120000 });
  return ((await page.locator('#verdict').textContent()) ?? '').split('\n');
}

// What zilmarin-cli says of the same cryptogram, the warning said before the
// search left out.
function cliVerdict(cryptogram) {
  const run = runCliWords(['solve', '-'], cryptogram);
  assert.equal(run.status, 0, run.lines.join('\n'));
  return run.lines.filter((line) => !line.startsWith('zilmarin-cli: Внимание: около')).map((line) => line.replace(/^zilmarin-cli: /, ''));
}

const message =
  'Наступила осень и в саду пожелтели листья на старых яблонях и дети собирали их в большие кучи чтобы прыгать в них после уроков весь тёплый вечер';

test('a full N = 6 block: the verdict of zilmarin-cli, Enter inserts it, and the fields come back', async () => {
  assert.equal(message.length, 144);
  const [key, cryptogram] = runCli(['encrypt', '--size', '6', '--seed', '11', '-'], message).split('\n');
  const page = await openPage(browser);
  await typeInto(page, 'Исходный текст', 'прежний текст');
  const boardBefore = await page.locator('#table_block').innerHTML();
  const sizeBefore = await page.locator('#label_table_width').textContent();
  const lines = await solveInPage(page, cryptogram);
  assert.equal(await page.locator('#best_text').textContent(), message.replaceAll(' ', '_'));
  assert.deepEqual(withoutSeconds(lines), withoutSeconds(cliVerdict(cryptogram)));
  assert.match(lines[0], /^Уверенность \d,\d\d: текст, вероятно, прочитан верно\.$/);
  // The board is put back; a convincing result has the focus, and Enter inserts it.
  assert.equal(await page.locator('#table_block').innerHTML(), boardBefore);
  await page.keyboard.press('Enter');
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), key);
  assert.equal(await field(page, 'Исходный текст').inputValue(), message.replaceAll(' ', '_'));
  assert.equal(await page.locator('#label_table_width').textContent(), 'Размерность малой решётки (6)');
  assert.equal(await page.locator('#table_block .cell').count(), 144);
  assert.equal(await page.locator('#table_block .cell:not(.opaque)').count(), 36);
  await press(button(page, 'Вернуть прежние поля'));
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), '');
  assert.equal(await field(page, 'Исходный текст').inputValue(), 'прежний текст');
  assert.equal(await page.locator('#label_table_width').textContent(), sizeBefore);
  assert.equal(await page.locator('#table_block').innerHTML(), boardBefore);
  assert.equal(await button(page, 'Вставить в поля').isEnabled(), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a class message with this program\'s fill goes in whole, fill and all', async () => {
  const sentence = 'Завтра контрольная по алгебре';
  const [key, cryptogram] = runCli(['encrypt', '--size', '4', '--seed', '5', '-'], sentence).split('\n');
  const page = await openPage(browser);
  const lines = await solveInPage(page, cryptogram);
  assert.deepEqual(withoutSeconds(lines), withoutSeconds(cliVerdict(cryptogram)));
  assert.ok(lines.includes(`Сообщение — первые ${sentence.length} из 64 знаков, дальше дополнение: случайные буквы и цифры, как дополняет эта программа.`), lines.join('\n'));
  // The fill is shown apart, greyed.
  assert.equal(await page.locator('#best_text .fill').textContent(), (await page.locator('#best_text').textContent()).slice(sentence.length));
  await press(button(page, 'Вставить в поля'));
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), key);
  const inserted = await field(page, 'Исходный текст').inputValue();
  assert.equal(inserted.length, 64);
  assert.ok(inserted.startsWith(sentence.replaceAll(' ', '_')), inserted);
  assert.equal(await page.locator('#label_source_text').textContent(), 'Исходный текст (64 из 64)');
  await page.close();
});

test('more blocks of the window\'s grille than its fields take are read and drawn, and stay out of them', async () => {
  // 144 characters through N = 4: three blocks of 64, the last one filled.
  const [, cryptogram] = runCli(['encrypt', '--size', '4', '--seed', '3', '-'], message).split('\n');
  assert.equal(cryptogram.length, 192);
  const page = await openPage(browser);
  const lines = await solveInPage(page, cryptogram);
  assert.deepEqual(withoutSeconds(lines), withoutSeconds(cliVerdict(cryptogram)));
  assert.ok((await page.locator('#best_text').textContent()).startsWith(message.replaceAll(' ', '_')));
  assert.equal((await page.locator('#solve_key_drawing').textContent()).trim().split('\n').length, 8);
  assert.equal(await page.locator('#solve_board_note').isVisible(), true);
  assert.equal(await button(page, 'Вставить в поля').isEnabled(), false);
  // Enter closes: nothing goes in.
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#solve_panel').isHidden(), true);
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), '');
  await page.close();
});

test('a grille of another rule goes into the fields with its rule, which the page then decrypts by', async () => {
  const cases = [
    {
      args: ['--size', '6', '--turn', 'ccw', '--seed', '3'], length: 144, size: 6, cells: 144, holes: 36,
      grille: 'Решётка: сторона 12, поворот против часовой стрелки.',
    },
    {
      // Three blocks of 7 × 7, each with its last character in the centre;
      // backwards, the fill comes first.
      args: ['--side', '7', '--centre', 'letter', '--backwards', '--seed', '9'], length: 147, size: 3, cells: 49,
      holes: 12,
      grille: 'Решётка: сторона 7, поворот по часовой стрелке, сообщение вписано задом наперёд, в центре последний знак блока.',
    },
  ];
  for (const { args, length, size, cells, holes, grille } of cases) {
    const [key, cryptogram] = runCli(['encrypt', ...args, '-'], message).split('\n');
    const page = await openPage(browser);
    await setSlider(page, 'Скорость анимации', 100, 1);
    const lines = await solveInPage(page, cryptogram);
    assert.deepEqual(withoutSeconds(lines), withoutSeconds(cliVerdict(cryptogram)));
    assert.ok(lines.includes(grille), lines.join('\n'));
    assert.equal(await page.locator('#solve_board_note').isVisible(), false);
    await press(button(page, 'Вставить в поля'));
    assert.equal(await field(page, 'Ключ криптограммы').inputValue(), key);
    // The whole text, the fill of a backwards message before it.
    const text = await field(page, 'Исходный текст').inputValue();
    assert.equal(text.length, length);
    assert.ok(text.endsWith(message.replaceAll(' ', '_')), text);
    assert.equal(await page.locator('#label_table_width').textContent(), `Размерность малой решётки (${size})`);
    assert.equal(await page.locator('#rule_summary').textContent(), grille);
    assert.equal(await page.locator('#table_block .cell').count(), cells);
    assert.equal(await page.locator('#table_block .cell:not(.opaque)').count(), holes);
    // The rule set, the page's own decryption reads the same text.
    await press(button(page, 'Расшифровать'));
    await waitIdle(page);
    assert.equal(await field(page, 'Исходный текст').inputValue(), text);
    await press(button(page, 'Вернуть прежние поля'));
    assert.equal(await page.locator('#rule_summary').isVisible(), false);
    assert.equal(await page.locator('#label_table_width').textContent(), 'Размерность малой решётки (5)');
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test('100 letters in no language: said soon, in the words of zilmarin-cli, and searched longer on request', async () => {
  // Letters and word spaces drawn at random (a fixed draw, so the test reads the same each time).
  const alphabet = 'абвгдеёжзийклмнопрстуфхцчшщъыьэюя_';
  let state = 7;
  let noise = '';
  for (let i = 0; i < 100; ++i) {
    state = (state * 1103515245 + 12345) % 2147483648;
    noise += alphabet[state % alphabet.length];
  }
  const page = await openPage(browser);
  const started = Date.now();
  const lines = await solveInPage(page, noise);
  // Far from the two minutes of the search's limit, however loaded the machine.
  assert.ok(Date.now() - started < 60000, String(Date.now() - started));
  assert.deepEqual(withoutSeconds(lines), withoutSeconds(cliVerdict(noise)));
  assert.match(lines.at(-1), /^Текст не читается ни на одном языке: за \d+,\d с/);
  // Enter closes: a doubtful text never goes in by it.
  assert.equal(await button(page, 'Искать дольше').isVisible(), true);
  await press(button(page, 'Искать дольше'));
  await page.locator('#elapsed').filter({ hasText: 'Прошло' }).waitFor({ timeout: 60000 });
  assert.equal(await button(page, 'Искать дольше').isVisible(), false);
  await page.keyboard.press('Escape');
  await page.locator('#solve_panel').waitFor({ state: 'hidden' });
  assert.equal(await field(page, 'Исходный текст').inputValue(), '');
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), '');
  await page.close();
});

test('the break is a modal dialog: the focus goes into it and back, and Esc closes its verdict', async () => {
  const page = await openPage(browser);
  const state = () => page.evaluate(() => {
    const dialog = document.getElementById('solve_panel');
    return { open: dialog.open, modal: dialog.matches(':modal'), focusInside: dialog.contains(document.activeElement), focused: document.activeElement?.id };
  });
  await typeInto(page, 'Криптограмма', 'ъщжьыэюфцшхйзгкб');
  await press(button(page, 'Взломать криптограмму…'));
  await button(page, 'Начать').waitFor({ timeout: 60000 });
  assert.deepEqual(await state(), { open: true, modal: true, focusInside: true, focused: 'solve_known_words' });
  await page.keyboard.press('Enter');
  await button(page, 'Закрыть').waitFor({ timeout: 120000 });
  assert.equal((await state()).focusInside, true);
  await page.keyboard.press('Escape');
  assert.deepEqual(await state(), { open: false, modal: false, focusInside: false, focused: 'action_crack' });
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), '');
  // Opened again, Esc while it asks ends the break as «Отмена» does.
  await press(button(page, 'Взломать криптограмму…'));
  await button(page, 'Начать').waitFor({ timeout: 60000 });
  await page.keyboard.press('Escape');
  assert.deepEqual(await state(), { open: false, modal: false, focusInside: false, focused: 'action_crack' });
  assert.equal(await button(page, 'Шифровать').isEnabled(), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Enter after a doubtful verdict closes it and changes nothing', async () => {
  // 16 letters of no language: one block of N = 2, every stencil tried, none reads.
  const page = await openPage(browser);
  const lines = await solveInPage(page, 'ъщжьыэюфцшхйзгкб');
  assert.match(lines[0], /^Уверенность низкая \(0,\d\d\)/);
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#solve_panel').isHidden(), true);
  assert.equal(await field(page, 'Исходный текст').inputValue(), '');
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), '');
  await page.close();
});

test('a known word the cryptogram cannot hold is said, and the question asked again', async () => {
  const [, cryptogram] = runCli(['encrypt', '--size', '4', '--seed', '5', '-'], 'Завтра контрольная по алгебре').split('\n');
  const page = await openPage(browser);
  await typeInto(page, 'Криптограмма', cryptogram);
  await press(button(page, 'Взломать криптограмму…'));
  await button(page, 'Начать').waitFor({ timeout: 60000 });
  await page.keyboard.type('жюри');
  await press(button(page, 'Начать'));
  await page.locator('#solve_problem').waitFor();
  assert.equal(await page.locator('#solve_problem').textContent(), '«жюри»: ни один трафарет не прочтёт это слово — в криптограмме нет всех его знаков.');
  assert.equal(await button(page, 'Начать').isVisible(), true);
  await press(button(page, 'Отмена'));
  assert.equal(await page.locator('#solve_panel').isHidden(), true);
  await page.close();
});

test('«Отмена» ends a long search at once and leaves the board and fields as they were', async () => {
  // 400 characters of no language: the search would go on for long.
  let noise = '';
  for (let i = 0; i < 400; ++i) {
    noise += 'ЪЫЬЭЮЯ0123456789'[(i * 7 + ((i * i) % 13)) % 16];
  }
  const page = await openPage(browser);
  await typeInto(page, 'Криптограмма', noise);
  const boardBefore = await page.locator('#table_block').innerHTML();
  const start = async () => {
    await press(button(page, 'Взломать криптограмму…'));
    await press(button(page, 'Начать'), { timeout: 60000 });
    await page.locator('#elapsed').filter({ hasText: 'Прошло' }).waitFor({ timeout: 60000 });
  };
  await start();
  assert.match(await page.locator('#elapsed').textContent(), /^Прошло \d+,\d с, осталось не больше \d+ с$/);
  await press(button(page, 'Отмена'));
  // At once: by the time the click has been handled, not a report later.
  assert.equal(await page.locator('#solve_panel').isHidden(), true);
  assert.equal(await button(page, 'Шифровать').isEnabled(), true);
  assert.equal(await page.locator('#table_block').innerHTML(), boardBefore);
  assert.equal(await field(page, 'Криптограмма').inputValue(), noise);
  assert.equal(await field(page, 'Ключ криптограммы').inputValue(), '');
  // The focus goes back to the command, not to the page's body.
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'action_crack');
  // The worker is free again, its threads back in their pool: each next solve
  // starts and reports (three more, more threads in all than the pool holds).
  for (let round = 0; round < 3; ++round) {
    await start();
    // Esc does what «Отмена» does.
    if (round === 2) {
      await page.keyboard.press('Escape');
    } else {
      await press(button(page, 'Отмена'));
    }
    await page.locator('#solve_panel').waitFor({ state: 'hidden' });
  }
  await page.close();
});

test('a length that no grille fits is refused as the window refuses it', async () => {
  const page = await openPage(browser);
  await typeInto(page, 'Криптограмма', 'АБВГДЕЖЗИКЛ');
  await press(button(page, 'Взломать криптограмму…'));
  assert.equal(
    await warningText(page),
    'Ошибка! Криптограмма неверной длины (11): до ближайших целых блоков (16) не хватает 5.\nВзломать можно целые блоки решётки со стороной от 4 до 30, без одного-двух знаков или с одним-двумя лишними: по 4N² знаков при чётной стороне 2N (16, 36, 64, …), по S² или S² − 1 при нечётной S (25 или 24, 49 или 48, …)',
  );
  await page.close();
});

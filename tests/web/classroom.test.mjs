// The classroom's commands on the page: a set for a class saved as the same
// file as zilmarin-cli writes, printed one A4 sheet a page, refused in the
// core's words; an answer checked by its code.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  button, cli, openBrowser, openPage, press, runCli, runCliWords, warningText,
} from './support.mjs';

let browser;
let folder;
before(async () => {
  browser = await openBrowser();
  folder = mkdtempSync(join(tmpdir(), 'zilmarin-classroom-'));
});
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

const words = {
  ru: {
    worksheet: 'Задания для класса…',
    kind: {
      decrypt: 'Расшифровать: трафарет и криптограмма',
      encrypt: 'Зашифровать: трафарет и текст',
      break: 'Взломать: криптограмма и известное слово',
    },
    size: 'Размер N:',
    count: 'Учеников:',
    file: 'Файл предложений',
    language: 'Язык предложений:',
    seed: 'Номер набора:',
    print: 'Печать…',
    save: 'Сохранить набор…',
    close: 'Закрыть',
    check: 'Проверить ответ…',
    code: 'Код задания:',
    answer: 'Ответ ученика:',
    set: 'Файл набора (для своих предложений):',
    run: 'Проверить',
  },
  en: {
    worksheet: 'Exercises for a Class…',
    kind: {
      decrypt: 'Decrypt: a stencil and a cryptogram',
      encrypt: 'Encrypt: a stencil and a text',
      break: 'Break: a cryptogram and a known word',
    },
    size: 'Size N:',
    count: 'Students:',
    file: 'Sentences file',
    language: 'Language of the sentences:',
    seed: 'Set number:',
    print: 'Print…',
    save: 'Save the Set…',
    close: 'Close',
    check: 'Check an Answer…',
    code: 'Exercise code:',
    answer: "The student's answer:",
    set: "Set file (for a teacher's own sentences):",
    run: 'Check',
  },
};

// Sentences of a teacher's own, one a line, a blank line among them.
const ownSentences = [
  'Мы долго шли по лесной тропе к старому озеру',
  'На берегу реки рыбаки развели большой костёр',
  '',
  'Вечером в деревне зажглись огни в окнах домов',
].join('\n');

function fileOf(name, text) {
  const path = join(folder, name);
  writeFileSync(path, text);
  return path;
}

// zilmarin-cli in English or Russian: its one line of refusal, its prefix off.
function cliRefusal(args, lang) {
  const env = { ...process.env, LANG: 'C.UTF-8', LC_ALL: '', LC_MESSAGES: '', LANGUAGE: lang === 'en' ? 'en' : '' };
  const run = spawnSync(cli, args, { encoding: 'utf8', env });
  assert.notEqual(run.status, 0, run.stdout);
  return run.stderr.trim().replace(/^zilmarin-cli: /, '');
}

// The command line's arguments for a set.
function cliArgs({ kind, size, count, language, seed, sentences }) {
  const args = ['worksheet', '--kind', kind, '--size', String(size), '--count', String(count)];
  if (sentences) {
    args.push('--sentences', fileOf(sentences.name, sentences.bytes));
  }
  return [...args, '--language', language, '--seed', String(seed)];
}

async function typeNumber(page, name, value) {
  await press(page.getByRole('spinbutton', { name, exact: true }));
  await page.keyboard.press('Control+A');
  await page.keyboard.type(String(value));
}

async function chooseFile(page, locator, name, bytes) {
  const choosing = page.waitForEvent('filechooser');
  await press(locator);
  await (await choosing).setFiles({ name, mimeType: 'text/plain', buffer: Buffer.from(bytes) });
}

// Opens the worksheet dialog and makes the choices, as a teacher does.
async function chooseSet(page, lang, { kind, size, count, language, seed, sentences }) {
  const w = words[lang];
  await press(button(page, w.worksheet));
  await press(page.getByRole('radio', { name: w.kind[kind], exact: true }));
  await typeNumber(page, w.size, size);
  await typeNumber(page, w.count, count);
  if (sentences) {
    await chooseFile(page, page.getByLabel(w.file, { exact: true }), sentences.name, sentences.bytes);
  }
  await page.getByRole('combobox', { name: w.language, exact: true }).selectOption(language);
  await typeNumber(page, w.seed, seed);
}

describe('a set for a class', () => {
  test('saved from the dialog: the same file as zilmarin-cli worksheet --json', async () => {
    const cases = [
      ['ru', { kind: 'decrypt', size: 3, count: 2, language: 'ru', seed: 5 }, 'набор.json'],
      ['en', { kind: 'encrypt', size: 4, count: 3, language: 'en', seed: 4194303 }, 'set.json'],
      [
        'ru',
        { kind: 'break', size: 4, count: 2, language: 'ru', seed: 0, sentences: { name: 'свои.txt', bytes: ownSentences } },
        'набор.json',
      ],
    ];
    for (const [lang, choices, fileName] of cases) {
      const page = await openPage(browser, `?lang=${lang}`);
      await chooseSet(page, lang, choices);
      const downloading = page.waitForEvent('download');
      await press(button(page, words[lang].save));
      const download = await downloading;
      assert.equal(download.suggestedFilename(), fileName);
      const expected = runCli([...cliArgs(choices), '--json']);
      assert.equal(readFileSync(await download.path(), 'utf8'), expected, JSON.stringify(choices));
      await page.close();
    }
  });

  test('printed: one A4 sheet a page, at true size, without the page around them', async () => {
    // Pages counted by hand: a sheet for each student, a stencil for each but
    // in a break set, and the answers on one page.
    const cases = [
      [{ kind: 'decrypt', size: 3, count: 2, language: 'ru', seed: 5 }, 2 + 2 + 1],
      [{ kind: 'break', size: 4, count: 3, language: 'en', seed: 3 }, 3 + 0 + 1],
    ];
    for (const [choices, pageCount] of cases) {
      const page = await browser.context.newPage();
      await page.addInitScript(() => {
        window.printed = 0;
        window.print = () => {
          window.printed += 1;
        };
      });
      await page.goto(browser.url);
      await page.waitForSelector('body[data-ready=true]');
      await chooseSet(page, 'ru', choices);
      await press(button(page, 'Печать…'));
      await page.waitForFunction(() => window.printed === 1);

      const sheets = page.locator('#print_sheets > svg');
      assert.equal(await sheets.count(), pageCount);
      const codes = JSON.parse(runCli([...cliArgs(choices), '--json'])).students.map((student) => student.code);
      const stencils = choices.kind === 'break' ? [] : codes;
      for (let index = 0; index < pageCount; ++index) {
        const sheet = sheets.nth(index);
        assert.equal(await sheet.getAttribute('width'), '210mm');
        assert.equal(await sheet.getAttribute('height'), '297mm');
        const text = await sheet.textContent();
        if (index < codes.length) {
          assert.ok(text.includes(`Код задания: ${codes[index]}`), `student ${index + 1}`);
        } else if (index < codes.length + stencils.length) {
          assert.ok(text.includes(stencils[index - codes.length]), `stencil ${index - codes.length + 1}`);
        } else {
          assert.ok(text.includes('Ответы · '), 'answers');
          assert.ok(codes.every((code) => text.includes(code)), 'every code among the answers');
        }
      }

      await page.emulateMedia({ media: 'print' });
      for (const id of ['controls', 'table_block', 'worksheet_dialog', 'language']) {
        assert.equal(await page.locator(`#${id}`).isVisible(), false, id);
      }
      const millimetre = 96 / 25.4;
      for (let index = 0; index < pageCount; ++index) {
        const box = await sheets.nth(index).boundingBox();
        assert.ok(Math.abs(box.width - 210 * millimetre) < 0.5 && Math.abs(box.height - 297 * millimetre) < 0.5, JSON.stringify(box));
      }
      // Printed for real, as the browser's printing lays it out: a page a sheet.
      const pdf = (await page.pdf({ preferCSSPageSize: true })).toString('latin1');
      const boxes = [...pdf.matchAll(/\/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]/g)];
      assert.equal(boxes.length, pageCount);
      for (const [, width, height] of boxes) {
        assert.ok(Math.abs(width - 595.3) < 1 && Math.abs(height - 841.9) < 1.5, `${width} × ${height}`);
      }

      // Closed, the dialog takes its sheets with it: the page prints its board again.
      await page.emulateMedia({ media: 'screen' });
      await press(button(page, 'Закрыть'));
      await page.getByRole('dialog').waitFor({ state: 'hidden' });
      await page.waitForFunction(() => document.querySelector('#print_sheets > svg') === null, null, { timeout: 5000 });
      await page.emulateMedia({ media: 'print' });
      assert.equal(await page.locator('#table_block').isVisible(), true);
      await page.close();
    }
  });

  test('a set that cannot be made is refused in the words of the command line', async () => {
    const cases = [
      ['ru', { kind: 'decrypt', size: 2, count: 2, language: 'ru', seed: 1 }],
      ['en', { kind: 'encrypt', size: 2, count: 2, language: 'en', seed: 1 }],
      ['ru', { kind: 'decrypt', size: 3, count: 2, language: 'ru', seed: 1, sentences: { name: 'свои.txt', bytes: ownSentences } }],
      [
        'ru',
        { kind: 'decrypt', size: 4, count: 2, language: 'ru', seed: 1, sentences: { name: 'плохой.txt', bytes: Buffer.from([0x41, 0x0a, 0x42, 0xff, 0x0a]) } },
      ],
      // Characters no cell holds, named by the page as by the command line: an
      // emoji (two cells), and U+FFFF, which no printed sheet may hold.
      ['ru', { kind: 'decrypt', size: 4, count: 2, language: 'ru', seed: 1, sentences: { name: 'эмодзи.txt', bytes: Buffer.from('Улыбнись \u{1F600} пожалуйста\n') } }],
      ['en', { kind: 'encrypt', size: 4, count: 2, language: 'en', seed: 1, sentences: { name: 'ffff.txt', bytes: Buffer.from('A fine day\nA line with \uFFFF in it\n') } }],
    ];
    for (const [lang, choices] of cases) {
      const page = await openPage(browser, `?lang=${lang}`);
      await chooseSet(page, lang, choices);
      await press(button(page, words[lang].save));
      const shown = await warningText(page);
      assert.equal(shown.replace('\n', ' '), cliRefusal(cliArgs(choices), lang));
      await page.close();
    }
  });
});

describe('an answer checked', () => {
  async function check(page, lang, { code, answer, set }) {
    const w = words[lang];
    const codeField = page.getByRole('textbox', { name: w.code, exact: true });
    await press(codeField);
    await page.keyboard.press('Control+A');
    await page.keyboard.type(code);
    await press(page.getByRole('textbox', { name: w.answer, exact: true }));
    await page.keyboard.press('Control+A');
    await page.keyboard.type(answer);
    if (set) {
      await chooseFile(page, page.getByLabel(w.set, { exact: true }), set.name, set.bytes);
    }
    await press(button(page, w.run));
    const status = page.getByRole('status').and(page.locator('#check_verdict'));
    await page.waitForFunction(() => document.getElementById('check_verdict').textContent !== '');
    const verdict = await status.textContent();
    assert.ok(!verdict.includes(answer) || answer === '', 'the verdict never tells the answer');
    return verdict;
  }

  test('by its code alone for the built-in sentences: right, one letter wrong, a mistyped code', async () => {
    const set = JSON.parse(runCli(cliArgs({ kind: 'decrypt', size: 3, count: 2, language: 'ru', seed: 5 }).concat('--json')));
    const { code, answer } = set.students[1];
    // Two neighbours swapped: a slip that any code catches.
    const swapped = code[0] === code[1] ? null : code[1] + code[0] + code.slice(2);
    assert.ok(swapped);
    const wrongAt = 5;
    const oneWrong = `${answer.slice(0, wrongAt - 1)}9${answer.slice(wrongAt)}`;
    const right = answer[wrongAt - 1] === ' ' ? '_' : answer[wrongAt - 1];
    const cases = [
      ['ru', answer, 'Верно.'],
      ['ru', oneWrong, `Неверно: одна ошибка.\nЗнак ${wrongAt} — «9» вместо «${right}».`],
      ['ru', ` ${answer}`, 'Неверно: одна ошибка.\nПеред знаком 1 лишний знак «_».'],
      ['en', answer, 'Right.'],
      ['en', oneWrong, `Wrong: one mistake.\nCharacter ${wrongAt} is “9” instead of “${right}”.`],
    ];
    for (const lang of ['ru', 'en']) {
      const page = await openPage(browser, `?lang=${lang}`);
      await press(button(page, words[lang].check));
      for (const [, typed, expected] of cases.filter(([of]) => of === lang)) {
        assert.equal(await check(page, lang, { code, answer: typed }), expected);
      }
      const refused = await check(page, lang, { code: swapped, answer });
      assert.match(refused, lang === 'ru' ? new RegExp(`^Ошибка! Код задания «${swapped}» неверен\\.\\n`) : new RegExp(`^Error! The exercise code “${swapped}” is not valid\\.\\n`));
      await page.close();
    }
  });

  // Turned the wrong way before the third position, the stencil took the
  // text's third part into the fourth position's holes and the fourth into
  // the third's: the cryptogram of the text with those parts changed round.
  test('an encryption with a wrong turn: the check names it as zilmarin-cli does', async () => {
    const set = JSON.parse(runCli(cliArgs({ kind: 'encrypt', size: 3, count: 1, language: 'ru', seed: 4 }).concat('--json')));
    const { code, key, text } = set.students[0];
    assert.equal(text.length, 36);
    const turned = text.slice(0, 18) + text.slice(27) + text.slice(18, 27);
    const cryptogram = runCli(['encrypt', '--key', key, '-'], turned).split('\n')[1];
    const expected = 'Неверно: перед третьим положением трафарет повернули не в ту сторону, и части текста вписаны в положениях 1, 2, 4, 3.';
    const command = runCliWords(['check', code, cryptogram]);
    assert.equal(command.status, 1);
    assert.equal(command.out, `${expected}\n`);
    const page = await openPage(browser);
    await press(button(page, words.ru.check));
    assert.equal(await check(page, 'ru', { code, answer: cryptogram }), expected);
    await page.close();
  });

  test("a teacher's sentences: the set's file is needed, and must be that set's", async () => {
    const sentences = { name: 'свои.txt', bytes: ownSentences };
    const made = (seed) => runCli([...cliArgs({ kind: 'encrypt', size: 4, count: 2, language: 'ru', seed, sentences }), '--json']);
    const setFile = made(9);
    const { code, answer } = JSON.parse(setFile).students[0];
    const page = await openPage(browser);
    await press(button(page, 'Проверить ответ…'));
    const cases = [
      [null, `Ошибка! Задание «${code}» составлено из предложений учителя.\nДля проверки нужен файл этого набора заданий`],
      [{ name: 'другой.json', bytes: made(10) }, `Ошибка! Задания «${code}» нет в этом наборе.\nВыберите файл набора, из которого это задание`],
      [sentences, 'Ошибка! Файл «свои.txt» — не набор заданий.\nВыберите файл, который программа записала для набора'],
      [{ name: 'набор.json', bytes: setFile }, 'Верно.'],
    ];
    for (const [set, expected] of cases) {
      assert.equal(await check(page, 'ru', { code, answer, set }), expected, set?.name ?? 'no set file');
    }
    await page.close();
  });
});

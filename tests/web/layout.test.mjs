// The page on a phone's screen and on paper.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  button, openBrowser, openPage, press, setSlider, typeInto, waitIdle,
} from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

test('on a phone the board lies right under the run\'s commands, as wide as the screen allows', async () => {
  const page = await openPage(browser);
  await page.setViewportSize({ width: 390, height: 844 });
  await setSlider(page, 'Размерность малой решётки', 15, 2);
  const box = async (selector) => page.locator(selector).boundingBox();
  const board = await box('#table_block');
  const commands = await box('#run_commands');
  const files = await box('#file_commands');
  // Under the run's commands and above the file commands, nothing between.
  assert.ok(board.y >= commands.y + commands.height, JSON.stringify({ board, commands }));
  assert.ok(board.y - (commands.y + commands.height) < 24, JSON.stringify({ board, commands }));
  assert.ok(files.y >= board.y + board.height, JSON.stringify({ board, files }));
  // Wider than 90 % of the screen: a run's 30 columns at N = 15 get 11 px and more each.
  assert.ok(board.width >= 351, String(board.width));
  const cell = await page.locator('#table_block .cell').first().boundingBox();
  assert.ok(cell.width >= board.width / 15 - 1, String(cell.width));
  await page.close();
});

test('printed, the page is its board, without the controls', async () => {
  const page = await openPage(browser);
  await page.emulateMedia({ media: 'print' });
  for (const id of ['controls', 'solve_panel', 'language']) {
    assert.equal(await page.locator(`#${id}`).isVisible(), false, id);
  }
  assert.equal(await page.locator('#table_block').isVisible(), true);
  // The idle board of N = 5.
  assert.equal(await page.locator('#table_block .cell').count(), 25);
  await page.close();
});

// N = 15 held in its numbering once three-digit numbers are on the board: the
// speed one below the fastest (5 ms a step), F8 as soon as 100 shows.
async function holdNumbering(page) {
  await setSlider(page, 'Размерность малой решётки', 15, 2);
  await press(page.getByRole('slider', { name: 'Скорость анимации' }));
  await page.keyboard.press('End');
  await page.keyboard.press('ArrowLeft');
  await typeInto(page, 'Исходный текст', 'цифры');
  await press(button(page, 'Шифровать'));
  await page.waitForFunction(() => [...document.querySelectorAll('#table_block .cell')].some((cell) => cell.textContent === '100'));
  await page.keyboard.press('F8');
  await page.waitForFunction(() => document.title.includes('—'));
}

// The cells that hold a number of three digits, and those of them whose text
// runs past the cell.
const overflowing = (page) => page.locator('#table_block').evaluate((board) => {
  const cells = [...board.querySelectorAll('.cell')].filter((cell) => /^\d{3}$/.test(cell.textContent));
  return { threeDigits: cells.length, past: cells.filter((cell) => cell.scrollWidth > cell.clientWidth).length };
});

test('the numbers of a run fit their cells at N = 15, on a desktop, a phone and paper, at every zoom and full screen', async () => {
  for (const [viewport, media] of [
    [{ width: 1366, height: 768 }, 'screen'],
    [{ width: 360, height: 640 }, 'screen'],
    [{ width: 1366, height: 768 }, 'print'],
  ]) {
    const page = await openPage(browser);
    await page.setViewportSize(viewport);
    await holdNumbering(page);
    await page.emulateMedia({ media });
    const where = `${viewport.width} px, ${media}`;
    const seen = await overflowing(page);
    assert.ok(seen.threeDigits > 0, where);
    assert.equal(seen.past, 0, where);
    if (media === 'screen') {
      // From the smallest step to the largest, then full screen.
      for (let i = 0; i < 18; ++i) {
        await press(button(page, 'Мельче'));
      }
      for (let step = 0; step < 18; ++step) {
        assert.equal((await overflowing(page)).past, 0, `${where}, step ${step}`);
        await press(button(page, 'Крупнее'));
      }
      await press(button(page, 'Во весь экран'));
      await page.waitForFunction(() => document.fullscreenElement !== null);
      assert.equal((await overflowing(page)).past, 0, `${where}, full screen`);
    }
    await page.close();
  }
});

// The targets a finger can hit, in the page or in its open dialog, that are
// less than 24 px tall or wide.
const smallTargets = (page, within) => page.locator(within).evaluate((root) => [...root.querySelectorAll(
  'input[type=range], button, input[type=file], label, select',
)].filter((target) => target.offsetParent !== null || target.closest('dialog[open]'))
  .filter((target) => {
    const box = target.getBoundingClientRect();
    return box.width > 0 && (box.height < 24 || box.width < 24);
  })
  .map((target) => `${target.id || target.textContent}: ${target.getBoundingClientRect().height}`));

// A tap of a finger on the middle of a control, as a phone's touch screen
// gives it (the browser makes the click of it).
async function tap(page, locator) {
  await locator.scrollIntoViewIfNeeded();
  const box = await locator.boundingBox();
  const session = await page.context().newCDPSession(page);
  await session.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
}

test('the notice stands out 4.5 to 1 and, on a phone, every target is 24 px and every dialog keeps within the screen', async () => {
  const page = await openPage(browser);
  await page.setViewportSize({ width: 360, height: 640 });
  // The contrast ratio of the guidelines, from the colours the page shows.
  const ratio = await page.evaluate(() => {
    const rgb = (text) => text.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number);
    const luminance = (colour) => {
      const [r, g, b] = rgb(colour).map((channel) => {
        const c = channel / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const ink = luminance(getComputedStyle(document.getElementById('notice')).color);
    const ground = luminance(getComputedStyle(document.body).backgroundColor);
    return (Math.max(ink, ground) + 0.05) / (Math.min(ink, ground) + 0.05);
  });
  assert.ok(ratio >= 4.5, String(ratio));
  assert.deepEqual(await smallTargets(page, 'main'), []);
  // Each dialog, opened by a tap: within the 360 px screen, and its targets too.
  for (const [command, dialog] of [
    ['Правило решётки…', 'rule_dialog'],
    ['Задания для класса…', 'worksheet_dialog'],
    ['Проверить ответ…', 'check_dialog'],
    ['Шифровать', 'warning'],
  ]) {
    await tap(page, button(page, command));
    await page.locator(`#${dialog}`).waitFor();
    const box = await page.locator(`#${dialog}`).boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= 360 && box.y >= 0 && box.y + box.height <= 640, `${dialog}: ${JSON.stringify(box)}`);
    assert.deepEqual(await smallTargets(page, `#${dialog}`), [], dialog);
    await page.keyboard.press(dialog === 'warning' ? 'Enter' : 'Escape');
    await page.locator(`#${dialog}`).waitFor({ state: 'hidden' });
  }
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 360);
  await page.close();
});

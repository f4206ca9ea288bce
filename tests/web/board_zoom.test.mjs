// The board's zoom, its fit to the space it has and full screen, by the page's
// buttons, its keys and Ctrl+wheel; the cell sizes are printed for the record.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  button, field, openBrowser, openPage, press, setSlider, typeInto, waitIdle,
} from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

// The first cell's width and its letters' size, in CSS pixels.
const firstCell = (page) => page.locator('#table_block .cell').first().evaluate((cell) => ({
  width: cell.getBoundingClientRect().width,
  letters: parseFloat(getComputedStyle(cell).fontSize),
}));
const approximately = (actual, expected, what) => assert.ok(Math.abs(actual - expected) < 0.5, `${what}: ${actual}, not ${expected}`);

test('the board zooms by its buttons, Ctrl+= and Ctrl+− on it, Ctrl+wheel over it; Ctrl+0 gives its own size back', async () => {
  const page = await openPage(browser);
  await page.setViewportSize({ width: 1366, height: 768 });
  // The idle board of N = 5: 600 px and 5 columns, each 120 px, letters 18 px.
  const steps = [
    ['rest', null, 120, 18],
    ['the button', () => press(button(page, 'Крупнее')), 132, 19.8],
    ['Ctrl+= on the board', async () => {
      await press(page.getByRole('grid'));
      await page.keyboard.press('Control+=');
    }, 150, 22.5],
    ['Ctrl+− on the board', () => page.keyboard.press('Control+Minus'), 132, 19.8],
    ['Ctrl+wheel up over the board', async () => {
      await page.keyboard.down('Control');
      await page.mouse.wheel(0, -100);
      await page.keyboard.up('Control');
    }, 150, 22.5],
    ['two notches down', async () => {
      await page.keyboard.down('Control');
      await page.mouse.wheel(0, 200);
      await page.keyboard.up('Control');
    }, 120, 18],
    ['the button, smaller', () => press(button(page, 'Мельче')), 108, 16.2],
    // Away from the board the keys are the browser's: the board stays as it is.
    ['Ctrl+= in a field', async () => {
      await press(field(page, 'Исходный текст'));
      await page.keyboard.press('Control+=');
    }, 108, 16.2],
    ['Ctrl+0 on the board', async () => {
      await press(page.getByRole('grid'));
      await page.keyboard.press('Control+0');
    }, 120, 18],
  ];
  for (const [what, act, width, letters] of steps) {
    await act?.();
    const cell = await firstCell(page);
    approximately(cell.width, width, what);
    approximately(cell.letters, letters, `${what}, letters`);
  }
  // The wheel without Ctrl scrolls as ever and zooms nothing.
  await page.mouse.wheel(0, -100);
  approximately((await firstCell(page)).width, 120, 'the wheel alone');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The window's steps, 25 % to 600 %.
const zoomSteps = [0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5, 6];

test('at each zoom step a run\'s cells are the board\'s 600 px times the step over 2N columns, 10 px at the least, for N = 2, 8, 15', async () => {
  const page = await openPage(browser);
  await page.setViewportSize({ width: 1024, height: 768 });
  await setSlider(page, 'Скорость анимации', 100, 1);
  const rows = [];
  for (const size of [2, 8, 15]) {
    await setSlider(page, 'Размерность малой решётки', size, 2);
    await typeInto(page, 'Исходный текст', 'доска');
    await press(button(page, 'Шифровать'));
    await waitIdle(page);
    for (let i = 0; i < zoomSteps.length; ++i) {
      await press(button(page, 'Мельче'));
    }
    const widths = [];
    for (const [index, zoom] of zoomSteps.entries()) {
      if (index > 0) {
        await press(button(page, 'Крупнее'));
      }
      const { width } = await firstCell(page);
      // Never narrower than 10 px.
      approximately(width, Math.max(10, (600 * zoom) / (2 * size)), `N = ${size} at ${zoom}`);
      widths.push(width.toFixed(1));
    }
    rows.push(`N = ${size}: ${widths.join(' ')}`);
    await press(button(page, 'Обычный размер'));
  }
  console.log(`cell width in px at 1024 × 768, zoom ${zoomSteps.join(' ')}:\n${rows.join('\n')}`);
  await page.close();
});

test('full screen at 1024 × 768 shows the whole board and the run\'s controls, letters 12 px and more at N = 15', async () => {
  const page = await openPage(browser);
  await page.setViewportSize({ width: 1024, height: 768 });
  await setSlider(page, 'Скорость анимации', 100, 1);
  const figures = [];
  const letterSizes = {};
  for (const size of [2, 8, 15]) {
    await setSlider(page, 'Размерность малой решётки', size, 2);
    await typeInto(page, 'Исходный текст', 'проектор в классе');
    await press(button(page, 'Шифровать'));
    await waitIdle(page);
    const before = await firstCell(page);
    await page.keyboard.press('F11');
    // The page fits the board when its fullscreenchange comes, a frame after the
    // element is full screen; the button's pressed state is set by the same handler.
    await page.waitForFunction(
      () => document.fullscreenElement?.id === 'layout' &&
        document.getElementById('action_full_screen')?.getAttribute('aria-pressed') === 'true',
    );
    const board = await page.locator('#table_block').boundingBox();
    assert.ok(board.x >= 0 && board.y >= 0 && board.x + board.width <= 1024 && board.y + board.height <= 768, JSON.stringify(board));
    // The board takes the screen's height, its 12 px margins aside.
    assert.ok(board.height >= 768 - 2 * 12 - 1, JSON.stringify(board));
    for (const name of ['Пауза', 'Следующий шаг', 'Завершить без пауз', 'Во весь экран']) {
      const box = await button(page, name).boundingBox();
      assert.ok(box && box.x + box.width <= 1024 && box.y + box.height <= 768, `${name}: ${JSON.stringify(box)}`);
    }
    assert.equal(await button(page, 'Шифровать').isVisible(), false);
    assert.equal(await button(page, 'Во весь экран').getAttribute('aria-pressed'), 'true');
    // A letter of the cryptogram, one character a cell.
    const cell = await firstCell(page);
    letterSizes[size] = cell.letters;
    figures.push(`N = ${size}: cells ${cell.width.toFixed(1)} px, letters ${cell.letters.toFixed(1)} px`);
    await page.keyboard.press('Escape');
    await page.waitForFunction(
      () => document.fullscreenElement === null &&
        document.getElementById('action_full_screen')?.getAttribute('aria-pressed') === 'false',
    );
    approximately((await firstCell(page)).width, before.width, `N = ${size} after full screen`);
  }
  console.log(`full screen at 1024 × 768:\n${figures.join('\n')}`);
  assert.ok(letterSizes[15] >= 12, String(letterSizes[15]));
  // Larger where there is room.
  assert.ok(letterSizes[8] > letterSizes[15] && letterSizes[2] > letterSizes[8], JSON.stringify(letterSizes));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('«Вся доска на виду» fits the whole board to the page\'s height beside the controls, and keeps it fitted', async () => {
  const page = await openPage(browser);
  await page.setViewportSize({ width: 1366, height: 700 });
  await press(button(page, 'Вся доска на виду'));
  const fitted = await page.locator('#table_block').boundingBox();
  // 700 px less 8 px above and below: 684 px, borders included; the whole of
  // it on the screen.
  approximately(fitted.height, 684, 'the fitted board');
  assert.ok(fitted.y >= 0 && fitted.y + fitted.height <= 700, JSON.stringify(fitted));
  await page.setViewportSize({ width: 1366, height: 640 });
  await page.waitForFunction(() => document.getElementById('table_block').getBoundingClientRect().height < 640);
  approximately((await page.locator('#table_block').boundingBox()).height, 624, 'fitted again');
  // On a wide screen the page's width beside the controls is the limit:
  // 1200 px less the controls' 340 px and the gap of 16 px.
  await page.setViewportSize({ width: 1366, height: 1000 });
  await page.waitForFunction(() => document.getElementById('table_block').getBoundingClientRect().height > 640);
  approximately((await page.locator('#table_block').boundingBox()).width, 844, 'fitted to the width');
  await page.close();
});

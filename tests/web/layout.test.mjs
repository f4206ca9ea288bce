// The page on a phone's screen and on paper.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, setSlider } from './support.mjs';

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

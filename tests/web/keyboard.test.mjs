// Keyboard and screen-reader use: the names a reader says, the order the Tab
// key follows, and the run's keys.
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

test('fields are named by their captions without the counters', async () => {
  const page = await openPage(browser);
  const names = [
    ['slider', 'Размерность малой решётки', 'label_table_width', 'Размерность малой решётки (5)'],
    ['slider', 'Скорость анимации', 'label_animation_speed', 'Скорость анимации (93)'],
    ['textbox', 'Исходный текст', 'label_source_text', 'Исходный текст (0 из 100)'],
    ['textbox', 'Ключ криптограммы', 'Label_key_text', 'Ключ криптограммы (0)'],
    ['textbox', 'Криптограмма', 'Label_kriptogramma_text', 'Криптограмма (0)'],
    ['grid', 'Доска шифрования', null, null],
  ];
  for (const [role, name, label, caption] of names) {
    assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, name);
    if (label) {
      assert.equal(await page.locator(`#${label}`).textContent(), caption);
    }
  }
  await page.close();
});

test('Tab goes through the controls in the window’s order, the board first', async () => {
  const page = await openPage(browser);
  await press(page.getByRole('grid', { name: 'Доска шифрования' }));
  const order = [await page.evaluate(() => document.activeElement?.id ?? '')];
  for (let i = 0; i < 12; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement?.id ?? ''));
  }
  assert.deepEqual(order, [
    'table_block',
    'settings_table_width',
    // The rule's button, beside the size it goes with.
    'action_rule',
    'settings_animation_speed',
    'edit_source_text',
    'Button1',
    'Button2',
    'edit_kriptogramma_text',
    'edit_key_text',
    // Pause, next step and finish are off outside a run.
    'action_open_text',
    'action_save',
    'action_export_stencil',
    'action_crack',
  ]);
  await page.close();
});

test('the board is a grid the arrow keys move through, each cell read by its text, as empty, covered or a hole', async () => {
  const page = await openPage(browser);
  // The idle board's cells hold nothing yet.
  assert.equal(await page.locator('#cell_0_0').getAttribute('aria-label'), 'пусто');
  await setSlider(page, 'Скорость анимации', 100, 1);
  // The key 1000000101010000 in its fourth position opens (0, 1), (0, 2),
  // (2, 2) and (3, 0), where AMNEIFJBKCODPGHL has M, N, O and P; (3, 0) is
  // read last.
  await typeInto(page, 'Ключ криптограммы', '1000000101010000');
  await typeInto(page, 'Криптограмма', 'AMNEIFJBKCODPGHL');
  await press(button(page, 'Расшифровать'));
  await waitIdle(page);
  const grid = page.getByRole('grid', { name: 'Доска шифрования' });
  assert.deepEqual([await grid.getAttribute('aria-rowcount'), await grid.getAttribute('aria-colcount')], ['4', '4']);
  assert.equal(await page.getByRole('row').count(), 4);
  assert.equal(await page.getByRole('gridcell').count(), 16);
  assert.equal(await page.locator('[aria-current=true]').getAttribute('aria-label'), 'P, отверстие');
  // The mouse puts the keys on (0, 1).
  const first = await page.locator('#cell_0_1').boundingBox();
  await page.mouse.click(first.x + first.width / 2, first.y + first.height / 2);
  // Each key, the cell it leads to (row, column) and what is read there.
  const walk = [
    [null, '0 1', 'M, отверстие'],
    ['ArrowRight', '0 2', 'N, отверстие'],
    ['ArrowRight', '0 3', 'закрыто'],
    ['ArrowRight', '0 3', 'закрыто'], // the edge
    ['ArrowDown', '1 3', 'закрыто'],
    ['ArrowDown', '2 3', 'закрыто'],
    ['ArrowLeft', '2 2', 'O, отверстие'],
    ['ArrowDown', '3 2', 'закрыто'],
    ['ArrowDown', '3 2', 'закрыто'], // the edge
    ['Home', '3 0', 'P, отверстие'],
    ['Control+Home', '0 0', 'закрыто'],
    ['ArrowUp', '0 0', 'закрыто'], // the edge
    ['Control+End', '3 3', 'закрыто'],
    ['End', '3 3', 'закрыто'],
  ];
  const heard = [];
  for (const [key] of walk) {
    if (key) {
      await page.keyboard.press(key);
    }
    const [focus, id, name] = await page.evaluate(() => {
      const board = document.activeElement;
      const cell = document.getElementById(board?.getAttribute('aria-activedescendant') ?? '');
      return [board?.id, cell?.id, cell?.getAttribute('aria-label') ?? cell?.textContent];
    });
    assert.equal(focus, 'table_block', String(key));
    heard.push([key, id.replace(/^cell_(\d+)_(\d+)$/, '$1 $2'), name]);
  }
  assert.deepEqual(heard, walk);
  // In English, the same cells in its words.
  await press(button(page, 'English'));
  assert.equal(await page.locator('[aria-current=true]').getAttribute('aria-label'), 'P, hole');
  assert.equal(await page.locator('#cell_0_0').getAttribute('aria-label'), 'covered');
  assert.deepEqual(page.errors, []);
  await page.close();
});

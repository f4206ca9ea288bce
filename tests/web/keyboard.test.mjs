// Keyboard and screen-reader use: the names a reader says, the order the Tab
// key follows, and the run's keys.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  openBrowser, openPage, press,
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

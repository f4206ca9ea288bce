// The page as assistive technology meets it: axe-core finds no violation in
// any state a user can bring it to, in both languages.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { AxeBuilder } from '../../web/node_modules/@axe-core/playwright/dist/index.mjs';
import { openBrowser, openPage, press, runCli, waitIdle } from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

// Each violation as its rule and the elements it was found on.
async function violations(page) {
  const { violations: found } = await new AxeBuilder({ page }).analyze();
  return found.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

const byId = (page, id) => page.locator(`#${id}`);

// A field typed into as a person does, found by its id in either language.
async function typeInto(page, id, text) {
  await press(byId(page, id));
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

// A dialog opened by its command and closed with Esc.
const dialogs = [
  ['the rule dialog', 'action_rule', 'rule_dialog'],
  ['the worksheet dialog', 'action_worksheet', 'worksheet_dialog'],
  ['the check dialog', 'action_check_answer', 'check_dialog'],
];

for (const language of ['ru', 'en']) {
  test(`no violation at rest, in each dialog, full screen, during and after a run (${language})`, async () => {
    const page = await openPage(browser, `?lang=${language}&seed=5`);
    const found = {};
    found['at rest'] = await violations(page);
    // The warning: «Шифровать» with no text.
    await press(byId(page, 'Button1'));
    await page.getByRole('alertdialog').waitFor();
    found['the warning'] = await violations(page);
    await page.keyboard.press('Enter');
    for (const [name, command, dialog] of dialogs) {
      await press(byId(page, command));
      await byId(page, dialog).waitFor();
      found[name] = await violations(page);
      await page.keyboard.press('Escape');
      await byId(page, dialog).waitFor({ state: 'hidden' });
    }
    // A run held at its second step (half a second a step at speed 1).
    await press(page.getByRole('slider').nth(1));
    await page.keyboard.press('Home');
    await typeInto(page, 'edit_source_text', 'ПОВОРОТНАЯ РЕШЁТКА');
    await press(byId(page, 'Button1'));
    await page.waitForFunction(() => document.querySelector('#table_block .cell.selected')?.textContent === '2');
    await page.keyboard.press('F8');
    await page.waitForFunction(() => document.title.includes('—'));
    found['during a run'] = await violations(page);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    found['full screen'] = await violations(page);
    await page.keyboard.press('Escape');
    await page.keyboard.press('F9');
    await waitIdle(page);
    found['after a run'] = await violations(page);
    for (const [state, list] of Object.entries(found)) {
      assert.deepEqual(list, [], state);
    }
    await page.close();
  });

  test(`no violation while the break asks and when it is done (${language})`, async () => {
    const sentence = 'Завтра контрольная по алгебре';
    const cryptogram = runCli(['encrypt', '--size', '4', '--seed', '5', '-'], sentence).split('\n')[1];
    const page = await openPage(browser, `?lang=${language}`);
    await typeInto(page, 'edit_kriptogramma_text', cryptogram);
    await press(byId(page, 'action_crack'));
    await byId(page, 'solve_start').waitFor({ timeout: 60000 });
    const asking = await violations(page);
    await press(byId(page, 'solve_start'));
    await byId(page, 'solve_close').waitFor({ timeout: 120000 });
    const done = await violations(page);
    assert.deepEqual({ asking, done }, { asking: [], done: [] });
    await page.close();
  });
}

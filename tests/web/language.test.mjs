// The page in English when the browser's language is English, and the switch.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { chromium } from '../../web/node_modules/playwright-core/index.mjs';
import {
  button, closeWarning, field, openBrowser, press, warningText,
} from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

test('English: captions, accessible names, a warning, and the switch to Russian', async () => {
  const page = await browser.context.newPage();
  await page.goto(`${browser.url}?lang=en`);
  await page.waitForSelector('body[data-ready=true]');
  assert.equal(await page.locator('#label_table_width').textContent(), 'Small grille size (5)');
  assert.equal(await page.locator('#label_source_text').textContent(), 'Source text (0 of 100)');
  await press(field(page, 'Source text'));
  await page.keyboard.type('abc');
  assert.equal(await page.locator('#label_source_text').textContent(), 'Source text (3 of 100)');
  await press(button(page, 'Decrypt'));
  assert.equal(await warningText(page), 'Error! The "Cryptogram key" field is empty.\nEnter the cryptogram key');
  await closeWarning(page);
  await press(button(page, 'Русский'));
  assert.equal(await page.locator('#label_source_text').textContent(), 'Исходный текст (3 из 100)');
  assert.equal(await field(page, 'Исходный текст').inputValue(), 'abc');
  assert.equal(await button(page, 'Шифровать').count(), 1);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
  await page.close();
});

test("the browser's language decides without a choice in the address", async () => {
  for (const [locale, caption] of [
    ['en-US', 'Encrypt'],
    ['ru-RU', 'Шифровать'],
    ['de-DE', 'Шифровать'],
  ]) {
    const context = await chromium.launch({
      executablePath: '/usr/bin/chromium',
      args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
    const page = await context.newPage({ locale });
    await page.goto(browser.url);
    await page.waitForSelector('body[data-ready=true]');
    assert.equal(await page.locator('#Button1').textContent(), caption, locale);
    assert.equal(await page.locator('#Button1').getAttribute('aria-label'), null);
    await context.close();
  }
});

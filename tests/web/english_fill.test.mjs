// The English page fills a short text up with Latin letters and digits, which
// a student can copy and type; the Russian page keeps its own fill.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { button, openBrowser, openPage, press, setSlider, typeInto, waitIdle } from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

// The cryptogram of "hi" at N = 2, less the message's two letters.
async function fillOfHi(page, encrypt, size) {
  await setSlider(page, size, 2, 2);
  const english = (await page.evaluate(() => document.documentElement.lang)) === 'en';
  await typeInto(page, english ? 'Source text' : 'Исходный текст', 'hi');
  await press(button(page, encrypt));
  await waitIdle(page);
  const cryptogram = await page.locator('#edit_kriptogramma_text').inputValue();
  assert.equal(cryptogram.length, 16);
  return cryptogram.replace('h', '').replace('i', '');
}

test('the English fill is Latin letters and digits, the Russian its own', async () => {
  const page = await openPage(browser, '?lang=en');
  assert.match(await fillOfHi(page, 'Encrypt', 'Small grille size'), /^[a-z0-9]{14}$/);
  await press(button(page, 'Русский'));
  // Fourteen draws of 39 characters, ten of them digits: a Cyrillic letter
  // among them all but surely.
  assert.match(await fillOfHi(page, 'Шифровать', 'Размерность малой решётки'), /[А-яё]/);
  await page.close();
});

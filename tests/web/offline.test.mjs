// After one visit the page works without a network: its files and, once the
// solver has used it, its language model come from the service worker.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  button, field, openBrowser, openPage, press, runCli, setSlider, typeInto, waitIdle,
} from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

const message =
  'Наступила осень и в саду пожелтели листья на старых яблонях и дети собирали их в большие кучи чтобы прыгать в них после уроков весь тёплый вечер';

test('offline after one visit: the page loads, encrypts and solves', async () => {
  const [, cryptogram] = runCli(['encrypt', '--size', '6', '--seed', '3', '-'], message).split('\n');
  const page = await openPage(browser);
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated');
  // A first solve fetches its model through the service worker, which keeps it.
  await typeInto(page, 'Криптограмма', cryptogram);
  await press(button(page, 'Взломать криптограмму…'));
  await press(button(page, 'Начать'), { timeout: 60000 });
  await button(page, 'Закрыть').waitFor({ timeout: 120000 });
  await page.close();

  await browser.context.setOffline(true);
  try {
    const offline = await openPage(browser, '?seed=3');
    assert.equal(await offline.evaluate(() => navigator.onLine), false);
    await setSlider(offline, 'Скорость анимации', 100, 1);
    await typeInto(offline, 'Исходный текст', 'БЕЗ СЕТИ');
    await press(button(offline, 'Шифровать'));
    await waitIdle(offline);
    assert.equal((await field(offline, 'Криптограмма').inputValue()).length, 100);
    await typeInto(offline, 'Криптограмма', cryptogram);
    await press(button(offline, 'Взломать криптограмму…'));
    await press(button(offline, 'Начать'), { timeout: 60000 });
    await button(offline, 'Закрыть').waitFor({ timeout: 120000 });
    assert.equal(await offline.locator('#best_text').textContent(), message.replaceAll(' ', '_'));
    await offline.close();
  } finally {
    await browser.context.setOffline(false);
  }
});

// The page on a school's own server: plain HTTP, reached by a host name, no
// isolation headers. The browser gives it no shared memory and no service
// worker; the break runs on the worker's one thread and reads as elsewhere,
// and the page says what it lacks and what to do about it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { button, openBrowser, openPage, press, runCli, typeInto } from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser(undefined, { host: 'school.test', server: { isolated: false } });
});
after(async () => {
  await browser?.close();
});

const message = 'Завтра в девять утра вся группа встречается у входа в музей истории города с тетрадями и картой края';

test('over plain HTTP by a host name the break reads a class message on one thread', async () => {
  assert.match(browser.url, /^http:\/\/school\.test:\d+\/$/);
  const [, cryptogram] = runCli(['encrypt', '--size', '5', '--seed', '8', '-'], message).split('\n');
  const page = await openPage(browser);
  const where = await page.evaluate(() => ({
    isolated: self.crossOriginIsolated,
    shared: typeof SharedArrayBuffer,
    secure: isSecureContext,
  }));
  assert.deepEqual(where, { isolated: false, shared: 'undefined', secure: false });
  const lacks = page.locator('#page_lacks');
  assert.equal(await lacks.isVisible(), true);
  assert.match(await lacks.textContent(), /взлом идёт на одном потоке .*без сети страница не откроется\. Откройте её по HTTPS или на этом же компьютере \(localhost\)/);

  // A cancel stops the one-thread worker; the next break starts another.
  await typeInto(page, 'Криптограмма', cryptogram);
  await press(button(page, 'Взломать криптограмму…'));
  await press(button(page, 'Начать'), { timeout: 60000 });
  await press(button(page, 'Отмена'));
  await page.locator('#solve_panel').waitFor({ state: 'hidden' });

  await press(button(page, 'Взломать криптограмму…'));
  await press(button(page, 'Начать'), { timeout: 60000 });
  await button(page, 'Закрыть').waitFor({ timeout: 120000 });
  assert.equal(await page.locator('#best_text').textContent(), message.replaceAll(' ', '_'));
  assert.match(await page.locator('#verdict').textContent(), /^Уверенность \d,\d\d: текст, вероятно, прочитан верно\./);
  assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
  assert.deepEqual(page.errors, []);
  await page.close();
});

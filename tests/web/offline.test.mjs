// After one visit the page works without a network: its files, and the
// language model that a break in the page's language reads, come from the
// service worker, which keeps the model once the page is idle. The first visit
// moves each file of the page once: what the page loaded, the service worker
// keeps without its bytes coming again.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  button, field, openBrowser, openPage, press, runCli, setSlider, typeInto, waitIdle,
} from './support.mjs';

let browser;
const answers = [];
before(async () => {
  browser = await openBrowser(undefined, { server: { onResponse: (answer) => answers.push(answer) } });
});
after(async () => {
  await browser?.close();
});

const message =
  'Наступила осень и в саду пожелтели листья на старых яблонях и дети собирали их в большие кучи чтобы прыгать в них после уроков весь тёплый вечер';

test('offline after one visit without a break: the page loads, encrypts and breaks', async () => {
  const [, cryptogram] = runCli(['encrypt', '--size', '6', '--seed', '3', '-'], message).split('\n');
  const page = await openPage(browser);
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated');
  // No break here: the model is kept in the background.
  // Asked in turn, each answer awaited: the model is in the cache before the bytes are counted.
  for (const end = Date.now() + 60000; !(await page.evaluate(async () => (await caches.match('models/ru.ngrams.gz')) !== undefined)); ) {
    assert.ok(Date.now() < end, 'the model was not kept within a minute');
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  const bodies = answers.filter((answer) => answer.status === 200);
  const twice = bodies.map((answer) => answer.path).filter((path, index, paths) => paths.indexOf(path) !== index);
  assert.deepEqual(twice, []);
  assert.deepEqual(bodies.filter((answer) => answer.path.startsWith('/models/')).map((answer) => answer.path), [
    '/models/ru.ngrams.gz',
  ]);
  const shell = bodies.filter((answer) => !answer.path.startsWith('/models/')).reduce((sum, answer) => sum + answer.bytes, 0);
  const models = bodies.filter((answer) => answer.path.startsWith('/models/')).reduce((sum, answer) => sum + answer.bytes, 0);
  console.log(`first visit: ${shell} bytes of the page's files, ${models} bytes of models, each file once`);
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
    assert.equal(await offline.locator('#page_lacks').isVisible(), false);
    await offline.close();
  } finally {
    await browser.context.setOffline(false);
  }
});

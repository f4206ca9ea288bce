// The page as a browser installs, waits for and prints it: Chromium's own
// installability check, the icons and the words a browser and a search engine
// read, no placeholder served, the controls waiting for the run module and
// saying when it fails to load, and a decryption printed with its stencil.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { extname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { inflateSync } from 'node:zlib';
import { button, openBrowser, openPage, press, site, typeInto, waitIdle } from './support.mjs';

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

test('Chromium finds the page installable, with its icons, description and screenshots', async () => {
  const page = await openPage(browser);
  const cdp = await browser.context.newCDPSession(page);
  assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const manifest = await (await page.request.get(`${browser.url}manifest.webmanifest`)).json();
  assert.equal(manifest.id, './');
  assert.ok(manifest.description.length > 20, manifest.description);
  assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'));
  assert.deepEqual(manifest.screenshots.map((shot) => shot.form_factor).sort(), ['narrow', 'wide']);
  const favicon = await page.locator('link[rel=icon]').getAttribute('href');
  for (const file of [favicon, ...manifest.icons.map((icon) => icon.src), ...manifest.screenshots.map((shot) => shot.src)]) {
    const response = await page.request.get(browser.url + file);
    assert.equal(response.status(), 200, file);
    assert.match(response.headers()['content-type'], /^image\//, file);
  }
  assert.ok((await page.locator('meta[name=description]').getAttribute('content')).length > 40);
  await page.close();
});

test('nothing served holds a placeholder address', () => {
  const texts = new Set(['.html', '.js', '.css', '.webmanifest', '.svg']);
  const files = readdirSync(site, { recursive: true }).filter((name) => texts.has(extname(name)));
  assert.ok(files.includes('index.html') && files.includes('page.js'));
  for (const name of files) {
    assert.doesNotMatch(readFileSync(join(site, name), 'utf8'), /example\./i, name);
  }
});

test('the commands wait for the run module and say so, and say it when it fails', async () => {
  for (const fails of [false, true]) {
    // A first visit: no service worker has kept the module.
    const fresh = await openBrowser();
    const page = await fresh.context.newPage();
    let release;
    const held = new Promise((resolve) => {
      release = resolve;
    });
    await page.route('**/zilmarin_run.wasm', async (route) => {
      await held;
      await (fails ? route.abort() : route.continue());
    });
    // The module's preload holds the load event back.
    await page.goto(fresh.url, { waitUntil: 'domcontentloaded' });
    await page.getByText('Загрузка программы…').waitFor();
    assert.equal(await button(page, 'Шифровать').isDisabled(), true);
    assert.equal(await button(page, 'Расшифровать').isDisabled(), true);
    release();
    if (fails) {
      const alert = page.getByRole('alert');
      await alert.waitFor();
      assert.match(await alert.textContent(), /^Программа не загрузилась \(.+\)\.\nПроверьте соединение и обновите страницу$/s);
      assert.equal(await button(page, 'Шифровать').isDisabled(), true);
    } else {
      await page.waitForSelector('body[data-ready=true]');
      assert.equal(await button(page, 'Шифровать').isEnabled(), true);
      assert.equal(await page.getByText('Загрузка программы…').isVisible(), false);
    }
    await fresh.close();
  }
});

// The colours a PDF's pages paint with, as "r g b" of the fill operator.
function fillColours(pdf) {
  const colours = new Set();
  const text = pdf.toString('latin1');
  for (const match of text.matchAll(/stream\r?\n/g)) {
    const start = match.index + match[0].length;
    const end = text.indexOf('endstream', start);
    let content;
    try {
      content = inflateSync(pdf.subarray(start, end)).toString('latin1');
    } catch {
      continue;
    }
    for (const fill of content.matchAll(/([\d.]+) ([\d.]+) ([\d.]+) rg/g)) {
      colours.add(fill.slice(1).map((part) => Math.round(Number(part) * 255)).join(' '));
    }
  }
  return colours;
}

test('a decryption prints with its stencil', async () => {
  const page = await openPage(browser);
  await typeInto(page, 'Ключ криптограммы', '1000000101010000');
  await typeInto(page, 'Криптограмма', 'AMNEIFJBKCODPGHL');
  await press(button(page, 'Расшифровать'));
  await waitIdle(page);
  const pdf = await page.pdf({ format: 'A4' });
  // The printed plates are #777, the holes white.
  assert.ok(fillColours(pdf).has('119 119 119'), [...fillColours(pdf)].join(', '));
  await page.close();
});

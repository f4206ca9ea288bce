// A changed model reaches a visitor who keeps the old one: the service
// worker's version covers the models, and the new worker drops the old cache.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync, gzipSync } from 'node:zlib';
import { finishSite } from '../../web/build.mjs';
import {
  button, openBrowser, openPage, press, runCli, site, typeInto,
} from './support.mjs';

// A copy of the built page, to be changed as a new build would change it.
let folder;
let browser;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'zilmarin-site-'));
  cpSync(site, folder, { recursive: true });
  // As the build leaves it, so that the model is all that changes below.
  await finishSite(folder);
  browser = await openBrowser(folder);
});
after(async () => {
  await browser?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

const message =
  'Наступила осень и в саду пожелтели листья на старых яблонях и дети собирали их в большие кучи чтобы прыгать в них после уроков весь тёплый вечер';
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// Asks the page until `check` (which may be async) is true; false after `timeout` ms.
async function until(page, check, arg, timeout) {
  for (const end = Date.now() + timeout; !(await page.evaluate(check, arg)); ) {
    if (Date.now() > end) return false;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  return true;
}

// The caches' names, and the models each holds; the digest of a model as the
// page's fetch gets it, and as the cache holds it.
const cacheState = (page) =>
  page.evaluate(async () => {
    const names = await caches.keys();
    const models = [];
    for (const name of names) {
      for (const request of await (await caches.open(name)).keys()) {
        if (new URL(request.url).pathname.includes('/models/')) models.push(new URL(request.url).pathname.replace(/^\//, ''));
      }
    }
    return { names, models };
  });
const digests = (page, path) =>
  page.evaluate(async (path) => {
    const hex = async (response) =>
      [...new Uint8Array(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()))].map((b) => b.toString(16).padStart(2, '0')).join('');
    const fetched = await hex(await fetch(path));
    const cached = await caches.match(path);
    return { fetched, cached: cached ? await hex(cached) : null };
  }, path);

test('a model changed on the server is served after one reload, and the old cache is gone', async () => {
  const [, cryptogram] = runCli(['encrypt', '--size', '6', '--seed', '3', '-'], message).split('\n');
  const page = await openPage(browser);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  // A first solve of a Russian text fetches the Russian model through the worker, which keeps it.
  await typeInto(page, 'Криптограмма', cryptogram);
  await press(button(page, 'Взломать криптограмму…'));
  await press(button(page, 'Начать'), { timeout: 60000 });
  await button(page, 'Закрыть').waitFor({ timeout: 120000 });
  const model = 'models/ru.ngrams.gz';
  const first = await cacheState(page);
  assert.equal(first.names.length, 1);
  assert.ok(first.models.includes(model), first.models.join(', '));
  const oldBytes = readFileSync(join(folder, model));
  assert.equal((await digests(page, model)).cached, sha256(oldBytes));

  // The same model packed otherwise: other bytes, as a rebuilt model would have.
  const newBytes = gzipSync(gunzipSync(oldBytes), { level: 1 });
  assert.notEqual(sha256(newBytes), sha256(oldBytes));
  writeFileSync(join(folder, model), newBytes);
  await finishSite(folder);

  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  const tookOver = await until(
    page,
    async (old) => {
      const active = (await navigator.serviceWorker.getRegistration())?.active;
      return active?.state === 'activated' && navigator.serviceWorker.controller === active && !(await caches.keys()).includes(old);
    },
    first.names[0],
    30000,
  );
  assert.ok(tookOver, 'no new service worker took over with the old cache dropped');
  const now = await digests(page, model);
  assert.equal(now.fetched, sha256(newBytes));
  assert.equal(now.cached, sha256(newBytes));
  const last = await cacheState(page);
  assert.equal(last.names.length, 1);
  assert.notEqual(last.names[0], first.names[0]);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Lighthouse's accessibility audit of the page, on a phone and on a desktop, in
// Debian's Chromium (CHROME_PATH): a score under 100 fails, naming the audits
// that cost it. The accessibility category alone, so that the run stays short.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import * as chromeLauncher from '../../web/node_modules/chrome-launcher/dist/index.js';
import lighthouse from '../../web/node_modules/lighthouse/core/index.js';
import desktopConfig from '../../web/node_modules/lighthouse/core/config/desktop-config.js';
import { startServer } from '../../web/serve.mjs';
import { site } from './support.mjs';

let server;
let chrome;
let profile;
before(async () => {
  server = await startServer(site);
  profile = mkdtempSync(join(tmpdir(), 'zilmarin-lighthouse-'));
  chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROME_PATH ?? '/usr/bin/chromium',
    userDataDir: profile,
    chromeFlags: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
});
after(async () => {
  await chrome?.kill();
  server?.close();
  if (profile) {
    rmSync(profile, { recursive: true, force: true });
  }
});

const settings = { onlyCategories: ['accessibility'], output: 'json', logLevel: 'error', throttlingMethod: 'provided' };

for (const [form, config, language] of [
  ['a phone', undefined, 'ru'],
  ['a desktop', desktopConfig, 'en'],
]) {
  test(`accessibility 100 on ${form} (${language})`, async () => {
    const result = await lighthouse(`${server.url}?lang=${language}`, { ...settings, port: chrome.port }, config);
    const { score, auditRefs } = result.lhr.categories.accessibility;
    const failing = auditRefs
      .map((ref) => result.lhr.audits[ref.id])
      .filter((audit) => audit.score !== null && audit.score < 1)
      .map((audit) => `${audit.id}: ${audit.title}`);
    console.log(`Lighthouse accessibility on ${form} (${language}): ${Math.round(score * 100)}`);
    assert.deepEqual(failing, []);
    assert.equal(score, 1);
  });
}

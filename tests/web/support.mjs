// What the page's tests share: the built page served on 127.0.0.1, Debian's
// Chromium driven through playwright-core, and helpers that act as a person
// does, with the mouse and the keyboard.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from '../../web/node_modules/playwright-core/index.mjs';
import { startServer } from '../../web/serve.mjs';

export const site = process.env.ZILMARIN_SITE ?? new URL('../../build/web/site', import.meta.url).pathname;
export const cli = process.env.ZILMARIN_CLI ?? new URL('../../build/default/cli/zilmarin-cli', import.meta.url).pathname;
// The desktop program, for what the page must write as it does; a build without
// the window has none.
export const windowProgram =
  process.env.ZILMARIN_WINDOW ?? new URL('../../build/default/zilmarin', import.meta.url).pathname;

// One browser and one server for a test file; a fresh profile each time. The
// server serves the built page, or another folder that holds one. With `host`
// the page is reached by that name (resolved to 127.0.0.1), as on a school's
// server; `server` holds startServer's options (isolated, onResponse).
export async function openBrowser(folder = site, { host = null, server: serving = {} } = {}) {
  const server = await startServer(folder, 0, serving);
  const profile = mkdtempSync(join(tmpdir(), 'zilmarin-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    locale: 'ru-RU',
    acceptDownloads: true,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      ...(host ? [`--host-resolver-rules=MAP ${host} 127.0.0.1`] : []),
    ],
  });
  return {
    url: host ? `http://${host}:${server.port}/` : server.url,
    context,
    async close() {
      await context.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page at the address with the query, once its module has loaded.
export async function openPage(browser, query = '') {
  const page = await browser.context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(browser.url + query);
  await page.waitForSelector('body[data-ready=true]');
  return page;
}

export const field = (page, name) => page.getByRole('textbox', { name, exact: true });
export const button = (page, name) => page.getByRole('button', { name, exact: true });

// Presses a control with the mouse, as a person does: once it shows and takes
// input, the pointer goes to its middle and the button goes down and up there,
// so that whatever covers it or leaves it disabled stops the test.
export async function press(locator, { timeout = 30000 } = {}) {
  await locator.waitFor({ state: 'visible', timeout });
  const deadline = Date.now() + timeout;
  while (!(await locator.isEnabled())) {
    if (Date.now() > deadline) {
      throw new Error(`still disabled after ${timeout} ms: ${locator}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  await locator.scrollIntoViewIfNeeded({ timeout });
  const box = await locator.boundingBox({ timeout });
  const page = locator.page();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.up();
}

// Types into a field as a person does: click, select all, type.
export async function typeInto(page, name, text) {
  await press(field(page, name));
  await page.keyboard.press('Control+A');
  if (text === '') {
    await page.keyboard.press('Delete');
  } else {
    await page.keyboard.type(text);
  }
}

// Moves a slider with the keyboard: Home or End, then arrows.
export async function setSlider(page, name, value, minimum) {
  await press(page.getByRole('slider', { name }));
  await page.keyboard.press('Home');
  for (let position = minimum; position < value; ++position) {
    await page.keyboard.press('ArrowRight');
  }
}

export async function waitIdle(page, timeout = 60000) {
  await page.waitForFunction(() => !document.getElementById('Button1').disabled, null, { timeout });
}

export async function warningText(page) {
  const dialog = page.getByRole('alertdialog');
  await dialog.waitFor();
  return (await page.locator('#warning_text').textContent()) ?? '';
}

export async function closeWarning(page) {
  await page.keyboard.press('Enter');
  await page.getByRole('alertdialog').waitFor({ state: 'hidden' });
}

// zilmarin-cli, its standard input given, its standard output returned.
export function runCli(args, input) {
  return execFileSync(cli, args, { input, encoding: 'utf8' });
}

// zilmarin-cli in Russian, as a person at a Russian terminal runs it: its exit
// code, standard output and the lines of its standard error.
export function runCliWords(args, input) {
  const env = { ...process.env, LANG: 'C.UTF-8', LC_ALL: '', LC_MESSAGES: '', LANGUAGE: '' };
  const run = spawnSync(cli, args, { input, encoding: 'utf8', env });
  return { status: run.status, out: run.stdout, lines: run.stderr.split('\n').filter((line) => line !== '') };
}

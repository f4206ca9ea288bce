// Figures of the page, side by side with the desktop program's zilmarin-cli:
// how soon it is usable, what it loads before the solver, an N = 15 run at
// speed 100, the solver on full blocks at N = 10 and 15, and the page's memory
// during a solve. Run through `scripts/web.sh bench`.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from '../../web/node_modules/playwright-core/index.mjs';
import { startServer } from '../../web/serve.mjs';

const site = process.env.ZILMARIN_SITE;
const cli = process.env.ZILMARIN_CLI;
const prose = readFileSync(new URL('../heldout/ru.txt', import.meta.url), 'utf8').replace(/\n/g, ' ');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

const server = await startServer(site);
const args = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

async function fresh() {
  const profile = mkdtempSync(join(tmpdir(), 'zilmarin-bench-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, locale: 'ru-RU', args: [...args, '--enable-blink-features=ForceEagerMeasureMemory'],
  });
  const page = context.pages()[0] ?? (await context.newPage());
  return { context, page, profile, async close() { await context.close(); rmSync(profile, { recursive: true, force: true }); } };
}

// Renderer processes of the browser that uses this profile (the page and its
// workers live there): their proportional set size, in bytes, summed, so that
// the browser's shared libraries count once, not once a process.
function rendererMemory(profile) {
  const lines = execFileSync('ps', ['-eo', 'pid=,ppid=,rss=,args='], { encoding: 'utf8' }).split('\n');
  const rows = lines.map((line) => line.trim().match(/^(\d+)\s+(\d+)\s+(\d+)\s+(.*)$/)).filter(Boolean);
  const root = rows.find((row) => row[4].includes(profile) && !row[4].includes('--type='));
  if (!root) return 0;
  const family = new Set([root[1]]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const row of rows) {
      if (family.has(row[2]) && !family.has(row[1])) { family.add(row[1]); grew = true; }
    }
  }
  return rows.filter((row) => family.has(row[1]) && row[4].includes('--type=renderer'))
    .reduce((sum, row) => {
      const rollup = (() => {
        try { return readFileSync(`/proc/${row[1]}/smaps_rollup`, 'utf8'); } catch { return ''; }
      })();
      return sum + Number(/^Pss:\s+(\d+)/m.exec(rollup)?.[1] ?? 0) * 1024;
    }, 0);
}

async function setSpeed(page, value) {
  await page.getByRole('slider', { name: 'Скорость анимации' }).click();
  await page.keyboard.press('End');
  for (let speed = 100; speed > value; --speed) await page.keyboard.press('ArrowLeft');
}
async function setSize(page, value) {
  await page.getByRole('slider', { name: 'Размерность малой решётки' }).click();
  await page.keyboard.press('End');
  for (let size = 15; size > value; --size) await page.keyboard.press('ArrowLeft');
}
async function type(page, name, text) {
  await page.getByRole('textbox', { name, exact: true }).click();
  await page.keyboard.insertText(text);
}

console.log('The page (Debian Chromium, headless) against zilmarin-cli on this machine');

// 1. Usable: from the start of the page's loading until its commands answer,
// by the page's own clock.
const usable = [];
let loadedBytes = 0;
for (let i = 0; i < 5; ++i) {
  const run = await fresh();
  let bytes = 0;
  run.page.on('requestfinished', async (request) => {
    const sizes = await request.sizes().catch(() => null);
    if (sizes) bytes += sizes.responseBodySize + sizes.responseHeadersSize;
  });
  await run.page.goto(server.url);
  await run.page.waitForSelector('body[data-ready=true]');
  usable.push(Number(await run.page.locator('body').getAttribute('data-ready-at')));
  await run.page.waitForTimeout(500);
  loadedBytes = bytes;
  await run.close();
}
console.log(`page usable from the local server: ${median(usable).toFixed(0)} ms (median of 5, fresh profile; target 1000 ms)`);
console.log(`loaded before the solver is used: ${kb(loadedBytes)} over the wire, gzip (target 600 KB)`);

// 2. An N = 15 encryption at speed 100, and its decryption.
{
  const run = await fresh();
  await run.page.goto(server.url);
  await run.page.waitForSelector('body[data-ready=true]');
  await setSpeed(run.page, 100);
  await setSize(run.page, 15);
  await type(run.page, 'Исходный текст', prose.slice(0, 900));
  for (const command of ['Шифровать', 'Расшифровать']) {
    const start = performance.now();
    await run.page.getByRole('button', { name: command, exact: true }).click();
    await run.page.waitForFunction(() => !document.getElementById('Button1').disabled);
    console.log(`N = 15 ${command === 'Шифровать' ? 'encryption' : 'decryption'} at speed 100: ${((performance.now() - start) / 1000).toFixed(2)} s (target 1 s)`);
  }
  await run.close();
}

// 3. The solver on full blocks, the page's worker against the native command.
for (const [size, offset] of [[10, 1000], [15, 0]]) {
  const text = prose.slice(offset, offset + 4 * size * size);
  const cryptogram = execFileSync(cli, ['encrypt', '--size', String(size), '--seed', '1', '-'], { input: text, encoding: 'utf8' }).split('\n')[1];
  const nativeStart = performance.now();
  // Both with the product's defaults: every grille that fits the length.
  execFileSync(cli, ['solve', '-'], { input: cryptogram, stdio: ['pipe', 'pipe', 'pipe'] });
  const native = (performance.now() - nativeStart) / 1000;

  const run = await fresh();
  await run.page.goto(server.url);
  await run.page.waitForSelector('body[data-ready=true]');
  await type(run.page, 'Криптограмма', cryptogram);
  const idle = rendererMemory(run.profile);
  let peak = 0;
  const sampler = setInterval(() => { peak = Math.max(peak, rendererMemory(run.profile)); }, 100);
  const times = [];
  let measured = null;
  for (let round = 0; round < 3; ++round) {
    const start = performance.now();
    await run.page.getByRole('button', { name: 'Взломать криптограмму…', exact: true }).click();
    await run.page.getByRole('button', { name: 'Начать', exact: true }).click({ timeout: 60000 });
    if (round === 2) {
      // What the browser attributes to the page and its workers, mid-solve.
      await run.page.waitForTimeout(300);
      measured = await run.page.evaluate(async () => {
        const memory = await performance.measureUserAgentSpecificMemory();
        // Each of the solver's threads is reported with the whole shared heap,
        // which the solver's worker is reported with already.
        const threads = memory.breakdown.filter((part) =>
          part.attribution.some((where) => where.url.endsWith('zilmarin_solve.worker.js')));
        return { total: memory.bytes, once: memory.bytes - threads.reduce((sum, part) => sum + part.bytes, 0) };
      }).catch(() => null);
    }
    await run.page.getByRole('button', { name: 'Закрыть', exact: true }).waitFor({ timeout: 180000 });
    times.push((performance.now() - start) / 1000);
    const found = await run.page.locator('#best_text').textContent();
    if (round === 0 && found !== text.replaceAll(' ', '_')) console.log(`  N = ${size}: the page read another text`);
    await run.page.getByRole('button', { name: 'Закрыть', exact: true }).click();
  }
  clearInterval(sampler);
  console.log(`solver, N = ${size} full block: page ${times[1].toFixed(2)} s (first use, models fetched: ${times[0].toFixed(2)} s), native ${native.toFixed(2)} s, ratio ${(times[1] / native).toFixed(2)} (target 3)`);
  const mb = (bytes) => `${(bytes / 1048576).toFixed(0)} MB`;
  if (measured) {
    console.log(`  page's memory during the solve: ${mb(measured.once)}, the page and its workers with the shared heap counted once (target 200 MB; the browser's sum, once a thread: ${mb(measured.total)})`);
  }
  console.log(`  its renderer processes: ${mb(peak)} at most during the solves, ${mb(idle)} before (proportional set size, the browser's own code included)`);
  await run.close();
}
server.close();

// Builds the page into a static folder:
//   node build.mjs --wasm DIR --models DIR --out DIR
// DIR of --wasm: the emscripten modules and the page's contract with the core
// (web/CMakeLists.txt); of --models: the
// language models that the native build made (analysis/models).
// Imported, it gives finishSite, the last step, for a folder changed since.
import * as esbuild from 'esbuild';
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { dirname, extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { writePageModule } from './words.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const common = { bundle: true, minify: true, target: 'es2022', format: 'iife', logLevel: 'warning' };
const modules = [
  'zilmarin_run.js', 'zilmarin_run.wasm', 'zilmarin_solve.js', 'zilmarin_solve.wasm', 'zilmarin_solve.worker.js',
  'zilmarin_solve_single.js', 'zilmarin_solve_single.wasm',
];
const compressible = new Set(['.html', '.js', '.css', '.wasm', '.webmanifest', '.svg']);

// The service worker keeps what the page needs before the solver, and the
// models once the solver has fetched them. Its version is made of every file
// of the site, models included, so that a changed model, as much as a changed
// page, brings a new worker, which drops the old caches. Then each file that
// compresses is stored beside itself as .gz, once here rather than for every
// request (serve.mjs sends these).
export async function finishSite(out) {
  const files = readdirSync(out, { recursive: true })
    .filter((name) => statSync(join(out, name)).isFile())
    .sort();
  // sw.js is what is being made; a stored .gz says nothing its file does not.
  const made = (name) => name === 'sw.js' || (name.endsWith('.gz') && files.includes(name.slice(0, -3)));
  const hash = createHash('sha256');
  for (const name of files.filter((name) => !made(name))) {
    hash.update(`${name}\0`).update(createHash('sha256').update(readFileSync(join(out, name))).digest());
  }
  const shell = [
    './', 'index.html', 'style.css', 'manifest.webmanifest', 'icon.svg', 'icon_maskable.svg', 'page.js', 'solve_worker.js',
    // A page under its service worker is isolated: the one-thread solve is
    // for pages that have none.
    ...modules.filter((name) => !name.startsWith('zilmarin_solve_single')),
  ];
  await esbuild.build({
    ...common,
    entryPoints: [join(here, 'src/sw.ts')],
    outfile: join(out, 'sw.js'),
    define: { BUILD_VERSION: JSON.stringify(hash.digest('hex').slice(0, 12)), SHELL_FILES: JSON.stringify(shell) },
  });
  for (const name of readdirSync(out).filter((name) => compressible.has(extname(name)))) {
    writeFileSync(join(out, `${name}.gz`), gzipSync(readFileSync(join(out, name)), { level: 9 }));
  }
}

// The program's own icon (data/zilmarin.svg), as the page's favicon and the
// installed page's icon, and a maskable one: the same drawing on a full square
// of its paper, within the middle 80 % that every mask leaves whole.
function writeIcons(out) {
  const icon = readFileSync(join(here, '../data/zilmarin.svg'), 'utf8');
  writeFileSync(join(out, 'icon.svg'), icon);
  const drawing = /<svg[^>]*>([\s\S]*)<\/svg>/.exec(icon)[1];
  writeFileSync(
    join(out, 'icon_maskable.svg'),
    '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">' +
      '<rect width="128" height="128" fill="#2a2d31"/>' +
      `<g transform="translate(17.6 17.6) scale(0.725)">${drawing}</g></svg>\n`,
  );
}

// The page's description, for search engines and the installed page, and its
// screenshots' labels, in the program's own language from the core's catalogue,
// as every word of the page.
function writeDescriptions(out, contractPath) {
  const { phrases } = JSON.parse(readFileSync(contractPath, 'utf8'));
  const { ru } = phrases.description;
  const attribute = ru.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
  const page = join(out, 'index.html');
  const html = readFileSync(page, 'utf8');
  if (!html.includes('<meta name="description" content="">')) {
    throw new Error('build.mjs: index.html has no empty description to fill');
  }
  writeFileSync(page, html.replace('<meta name="description" content="">', `<meta name="description" content="${attribute}">`));
  const manifestPath = join(out, 'manifest.webmanifest');
  const manifest = JSON.parse(readFileSync(manifestPath, 'utf8'));
  const labels = { wide: phrases.screenshotWide.ru, narrow: phrases.screenshotNarrow.ru };
  const screenshots = manifest.screenshots.map((shot) => ({ ...shot, label: labels[shot.form_factor] }));
  writeFileSync(manifestPath, `${JSON.stringify({ ...manifest, description: ru, screenshots }, null, 2)}\n`);
}

async function build(options) {
  const out = options.out;
  mkdirSync(join(out, 'models'), { recursive: true });

  const newer = (source, target) => !existsSync(target) || statSync(source).mtimeMs > statSync(target).mtimeMs;

  for (const name of readdirSync(join(here, 'static'))) {
    copyFileSync(join(here, 'static', name), join(out, name));
  }
  for (const name of modules) {
    copyFileSync(join(options.wasm, name), join(out, name));
  }
  writeIcons(out);
  writeDescriptions(out, join(options.wasm, 'page_contract.json'));
  // Compressed once here, unpacked by the solver's worker: any static server can
  // serve them, and the browser keeps the small form.
  for (const name of readdirSync(options.models).filter((name) => name.endsWith('.ngrams'))) {
    const source = join(options.models, name);
    const target = join(out, 'models', `${name}.gz`);
    if (newer(source, target)) {
      writeFileSync(target, gzipSync(readFileSync(source), { level: 9 }));
    }
  }

  // The page's words and its contract with the core, before anything is bundled.
  mkdirSync(join(here, 'generated'), { recursive: true });
  writePageModule(join(options.wasm, 'page_contract.json'), join(here, 'generated/words.ts'));

  // The version written once, in the top CMakeLists.txt, as the window shows it.
  const version = /project\(zilmarin VERSION (\S+)/.exec(readFileSync(join(here, '../CMakeLists.txt'), 'utf8'))[1];
  await esbuild.build({
    ...common,
    entryPoints: [join(here, 'src/main.ts')],
    outfile: join(out, 'page.js'),
    define: { PROGRAM_VERSION: JSON.stringify(version) },
  });
  await esbuild.build({ ...common, entryPoints: [join(here, 'src/solve_worker.ts')], outfile: join(out, 'solve_worker.js') });
  await finishSite(out);
  console.log(`build.mjs: the page is in ${out}`);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const options = Object.fromEntries(
    process.argv.slice(2).reduce((pairs, word, index, words) => {
      if (word.startsWith('--')) pairs.push([word.slice(2), words[index + 1]]);
      return pairs;
    }, []),
  );
  for (const name of ['wasm', 'models', 'out']) {
    if (!options[name]) {
      console.error(`build.mjs: --${name} DIR is needed`);
      process.exit(64);
    }
  }
  await build(options);
}


// The local server: only what the site folder really holds, only to be read,
// and the module sent in the compressed form the build stored beside it.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { randomBytes } from 'node:crypto';
import { gunzipSync, gzipSync } from 'node:zlib';
import { startServer } from '../../web/serve.mjs';
import { site } from './support.mjs';

// A small site of its own, with links out of it, beside a folder it must keep to itself.
let top;
let server;
let module;
let stored;
before(async () => {
  top = mkdtempSync(join(tmpdir(), 'zilmarin-server-'));
  const root = join(top, 'site');
  const outside = join(top, 'private');
  mkdirSync(root);
  mkdirSync(outside);
  writeFileSync(join(root, 'index.html'), '<!doctype html><title>t</title>');
  writeFileSync(join(outside, 'secret.txt'), 'not for the page');
  symlinkSync(join(outside, 'secret.txt'), join(root, 'secret.txt'));
  symlinkSync(outside, join(root, 'private'));
  symlinkSync(join(root, 'index.html'), join(root, 'home.html'));
  // The real module, stored at level 1: not what the server would make of it at level 9.
  module = readFileSync(join(site, 'zilmarin_solve.wasm'));
  stored = gzipSync(module, { level: 1 });
  assert.notDeepEqual(stored, gzipSync(module, { level: 9 }));
  writeFileSync(join(root, 'zilmarin_solve.wasm'), module);
  writeFileSync(join(root, 'zilmarin_solve.wasm.gz'), stored);
  server = await startServer(root);
});
after(() => {
  server?.close();
  if (top) rmSync(top, { recursive: true, force: true });
});

// One request with the path exactly as written; the body as the bytes sent.
function ask(path, { method = 'GET', headers = {} } = {}) {
  return new Promise((done, fail) => {
    const call = request(new URL(server.url), { path, method, headers }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
    });
    call.on('error', fail);
    call.end();
  });
}

test('a malformed percent escape is a bad request', async () => {
  for (const path of ['/%', '/%zz.html', '/%C3%28.html', '/index%E0%A4%A.html']) {
    assert.equal((await ask(path)).status, 400, path);
  }
  assert.equal((await ask('/%69ndex.html')).status, 200);
});

test('only GET and HEAD are served', async () => {
  for (const method of ['POST', 'PUT', 'DELETE', 'PATCH']) {
    const answer = await ask('/index.html', { method });
    assert.equal(answer.status, 405, method);
    assert.equal(answer.headers.allow, 'GET, HEAD', method);
  }
  const head = await ask('/index.html', { method: 'HEAD' });
  assert.equal(head.status, 200);
  assert.equal(head.body.length, 0);
  assert.equal(head.headers['content-length'], '31');
});

test('a link that leads out of the site folder is not followed', async () => {
  for (const path of ['/secret.txt', '/private/secret.txt']) {
    const answer = await ask(path);
    assert.ok([403, 404].includes(answer.status), `${path}: ${answer.status}`);
    assert.ok(!answer.body.toString().includes('not for the page'), path);
  }
  const inside = await ask('/home.html');
  assert.equal(inside.status, 200);
  assert.equal(inside.body.toString(), '<!doctype html><title>t</title>');
});

test('the module goes out as the stored .gz to a client that accepts gzip, else as it is', async () => {
  const rows = [
    { accept: 'gzip, deflate, br', gzip: true },
    { accept: 'br;q=1.0, gzip;q=0.5', gzip: true },
    { accept: undefined, gzip: false },
    { accept: 'br, gzip;q=0', gzip: false },
  ];
  for (const { accept, gzip } of rows) {
    const answer = await ask('/zilmarin_solve.wasm', { headers: accept === undefined ? {} : { 'Accept-Encoding': accept } });
    assert.equal(answer.status, 200, accept);
    assert.equal(answer.headers['content-type'], 'application/wasm', accept);
    assert.equal(answer.headers['cross-origin-opener-policy'], 'same-origin', accept);
    assert.equal(answer.headers['cross-origin-embedder-policy'], 'require-corp', accept);
    assert.equal(answer.headers['content-length'], String(answer.body.length), accept);
    if (gzip) {
      assert.equal(answer.headers['content-encoding'], 'gzip', accept);
      assert.ok(answer.body.equals(stored), `${accept}: not the stored bytes`);
      assert.ok(gunzipSync(answer.body).equals(module), accept);
    } else {
      assert.equal(answer.headers['content-encoding'], undefined, accept);
      assert.ok(answer.body.equals(module), `${accept}: not the module`);
    }
  }
});

// What the service worker asks when it keeps a file the page has just loaded:
// the version it holds, answered 304 with no body while that is still current.
test('a client that holds the current version gets 304 and no body; a changed file comes whole', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'zilmarin-fresh-'));
  const file = join(folder, 'page.js');
  writeFileSync(file, 'one');
  const fresh = await startServer(folder);
  const get = (headers) =>
    new Promise((done, fail) => {
      request(new URL('/page.js', fresh.url), { headers }, (response) => {
        const parts = [];
        response.on('data', (part) => parts.push(part));
        response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts).toString() }));
      }).on('error', fail).end();
    });
  try {
    const first = await get({});
    assert.equal(first.status, 200);
    assert.equal(first.body, 'one');
    const { etag } = first.headers;
    const modified = first.headers['last-modified'];
    const rows = [
      { headers: { 'If-None-Match': etag }, status: 304, body: '' },
      { headers: { 'If-None-Match': `"other", ${etag}` }, status: 304, body: '' },
      { headers: { 'If-None-Match': '"other"' }, status: 200, body: 'one' },
      { headers: { 'If-Modified-Since': modified }, status: 304, body: '' },
      { headers: { 'If-Modified-Since': 'Thu, 01 Jan 1970 00:00:00 GMT' }, status: 200, body: 'one' },
      // The tag outweighs the date, as a cache sends both.
      { headers: { 'If-None-Match': '"other"', 'If-Modified-Since': modified }, status: 200, body: 'one' },
    ];
    for (const { headers, status, body } of rows) {
      const answer = await get(headers);
      assert.equal(answer.status, status, JSON.stringify(headers));
      assert.equal(answer.body, body, JSON.stringify(headers));
    }
    // A new build of the file: the old tag no longer stands for it.
    writeFileSync(file, 'two, longer');
    const changed = await get({ 'If-None-Match': etag });
    assert.equal(changed.status, 200);
    assert.equal(changed.body, 'two, longer');
  } finally {
    fresh.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('the build stores a compressed copy of each file of the page that compresses', () => {
  const compressible = new Set(['.html', '.js', '.css', '.wasm', '.webmanifest']);
  const names = readdirSync(site).filter((name) => compressible.has(extname(name)));
  assert.ok(names.includes('zilmarin_solve.wasm') && names.includes('sw.js'));
  for (const name of names) {
    const copy = readFileSync(join(site, `${name}.gz`));
    assert.ok(gunzipSync(copy).equals(readFileSync(join(site, name))), name);
  }
});

// Clients on real sockets that ask for a large file and never read it, beside
// one that connects and never asks: the server holds no file whole for them,
// and closes every one of their connections once it has moved nothing for a while.
test('stalled clients pin no file in memory and are closed once idle', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'zilmarin-stalled-'));
  const large = randomBytes(8 << 20);
  writeFileSync(join(folder, 'large.bin'), large);
  const idleMs = 1500;
  const stalled = await startServer(folder, 0, { idleMs });
  const sockets = [];
  try {
    const before = process.memoryUsage().arrayBuffers;
    for (let i = 0; i < 40; ++i) {
      const socket = connect(stalled.port, '127.0.0.1');
      socket.pause();
      socket.on('error', () => {});
      socket.write(`GET /large.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n`);
      sockets.push(socket);
    }
    const silent = connect(stalled.port, '127.0.0.1');
    silent.on('error', () => {});
    sockets.push(silent);
    const opened = Date.now();
    while ((await stalled.connections()) < sockets.length && Date.now() - opened < 5000) {
      await new Promise((later) => setTimeout(later, 20));
    }
    assert.equal(await stalled.connections(), sockets.length);
    await new Promise((later) => setTimeout(later, 500));  // the requests read and answered
    const held = process.memoryUsage().arrayBuffers - before;
    // The whole file for each would be 320 MB.
    assert.ok(held < 32 << 20, `${(held / 2 ** 20).toFixed(1)} MB held for 40 stalled clients`);

    while ((await stalled.connections()) > 0 && Date.now() - opened < idleMs + 8000) {
      await new Promise((later) => setTimeout(later, 100));
    }
    assert.equal(await stalled.connections(), 0, 'idle connections still open');
  } finally {
    for (const socket of sockets) socket.destroy();
    stalled.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('a file is sent whole as it was when opened', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'zilmarin-whole-'));
  const large = randomBytes(3 << 20);
  writeFileSync(join(folder, 'large.bin'), large);
  const whole = await startServer(folder);
  try {
    const body = await new Promise((done, fail) => {
      request(new URL('/large.bin', whole.url), (response) => {
        const parts = [];
        response.on('data', (part) => parts.push(part));
        response.on('end', () => done({ length: response.headers['content-length'], bytes: Buffer.concat(parts) }));
      }).on('error', fail).end();
    });
    assert.equal(body.length, String(large.length));
    assert.ok(body.bytes.equals(large));
  } finally {
    whole.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

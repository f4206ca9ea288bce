// A static server for the built page on 127.0.0.1, with the headers that let
// the solver use threads (cross-origin isolation). A request that names the
// version it holds (If-None-Match, If-Modified-Since) is answered 304 when that
// is still the file's, so that the service worker keeping what the page has
// just fetched moves no byte of it twice. What compresses is sent as
// the .gz that build.mjs stored beside it, so nothing is compressed per request.
// A file is streamed from the one it opened, never held whole, and a connection
// that moves nothing for a while (a client that asks and never reads, or never
// asks) is closed, so that slow or stalled clients cost little and not for ever.
//   node serve.mjs DIR [PORT]      prints one line with the address
import { createServer } from 'node:http';
import { open, realpath, stat } from 'node:fs/promises';
import { pipeline } from 'node:stream';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.gz': 'application/gzip',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};
const compressible = new Set(['.html', '.js', '.css', '.wasm', '.webmanifest', '.svg']);

const within = (folder, path) => path === folder || path.startsWith(folder + sep);

// Whether Accept-Encoding allows gzip: named or `*`, and not with q=0.
function acceptsGzip(header = '') {
  return header.split(',').some((item) => {
    const [coding, ...parameters] = item.trim().toLowerCase().split(';');
    const q = parameters.map((p) => /^\s*q=([\d.]+)\s*$/.exec(p)).find(Boolean);
    return (coding === 'gzip' || coding === '*') && (!q || Number(q[1]) > 0);
  });
}

// The file at `path` with its details, if it is a file that really lies in
// the site: a link inside the folder may point anywhere.
async function siteFile(realRoot, path) {
  const real = await realpath(path).catch(() => null);
  if (!real || !within(realRoot, real)) return null;
  const info = await stat(real).catch(() => null);
  return info?.isFile() ? { path: real, info } : null;
}

// Whether the client's copy, named by its validators, is the file's version.
function stillFresh(request, tag, modified) {
  const tags = request.headers['if-none-match'];
  if (tags !== undefined) {
    return tags.split(',').some((item) => item.trim().replace(/^W\//, '') === tag || item.trim() === '*');
  }
  const since = Date.parse(request.headers['if-modified-since'] ?? '');
  return !Number.isNaN(since) && Math.floor(modified / 1000) * 1000 <= since;
}

// Sends the file that `path` names as it is when opened: its length and its
// bytes come from the one open file, whatever replaces it meanwhile.
async function sendFile(path, headers, request, response, told) {
  const handle = await open(path, 'r');
  let info;
  try {
    info = await handle.stat();
  } catch (error) {
    await handle.close();
    throw error;
  }
  // Each stored form (plain or .gz) is a version of its own.
  const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
  headers.ETag = tag;
  headers['Last-Modified'] = info.mtime.toUTCString();
  if (stillFresh(request, tag, info.mtimeMs)) {
    await handle.close();
    delete headers['Content-Encoding'];
    response.writeHead(304, headers).end();
    told(304, 0);
    return;
  }
  headers['Content-Length'] = info.size;
  response.writeHead(200, headers);
  told(200, request.method === 'HEAD' ? 0 : info.size);
  if (request.method === 'HEAD') {
    await handle.close();
    response.end();
    return;
  }
  // The stream closes the file when it ends or fails; a client that goes
  // away ends the stream.
  pipeline(handle.createReadStream(), response, () => {});
}

// How long a connection may move no byte either way before it is closed.
const idleSeconds = 30;

// The isolation headers, which a school's own server may not send.
const isolationHeaders = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
  'Cross-Origin-Resource-Policy': 'same-origin',
};

// isolated: false serves the page as a plain server would, without the
// isolation headers; onResponse({ path, status, bytes }) hears of each answer
// to a file, `bytes` the body's length, for what a visit costs.
export function startServer(
  folder,
  port = 0,
  { idleMs = idleSeconds * 1000, isolated = true, onResponse = () => {} } = {},
) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    try {
      if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, { Allow: 'GET, HEAD' }).end();
        return;
      }
      let path;
      try {
        path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      } catch {
        response.writeHead(400).end();
        return;
      }
      let file = normalize(join(root, path));
      if (!within(root, file)) {
        response.writeHead(403).end();
        return;
      }
      if ((await stat(file).catch(() => null))?.isDirectory()) file = join(file, 'index.html');
      const realRoot = await realpath(root);
      const found = await siteFile(realRoot, file);
      if (!found) {
        response.writeHead(404).end();
        return;
      }
      const extension = extname(file);
      const headers = {
        'Content-Type': types[extension] ?? 'application/octet-stream',
        ...(isolated ? isolationHeaders : {}),
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
      };
      let sent = found.path;
      if (compressible.has(extension) && acceptsGzip(request.headers['accept-encoding'])) {
        // A .gz older than its file was left by an earlier build: not used.
        const packed = await siteFile(realRoot, `${file}.gz`);
        if (packed && packed.info.mtimeMs >= found.info.mtimeMs) {
          sent = packed.path;
          headers['Content-Encoding'] = 'gzip';
        }
      }
      await sendFile(sent, headers, request, response, (status, bytes) => onResponse({ path, status, bytes }));
    } catch {
      if (!response.headersSent) response.writeHead(500).end();
      else response.destroy();
    }
  });
  // Without a listener of its own, the server destroys a socket that timed out.
  server.setTimeout(idleMs);
  server.keepAliveTimeout = Math.min(server.keepAliveTimeout, idleMs);
  server.headersTimeout = Math.min(server.headersTimeout, idleMs);
  return new Promise((done) => {
    server.listen(port, '127.0.0.1', () => {
      done({
        url: `http://127.0.0.1:${server.address().port}/`,
        port: server.address().port,
        connections: () => new Promise((counted) => server.getConnections((_, count) => counted(count))),
        close: () => {
          server.close();
          server.closeAllConnections();
        },
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  const { url } = await startServer(folder ?? '.', Number(port ?? 8080));
  console.log(`Зильмарин: ${url}`);
}

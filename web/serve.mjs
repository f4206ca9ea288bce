// A static server for the built page on 127.0.0.1, with the headers that let
// the solver use threads (cross-origin isolation). What compresses is sent as
// the .gz that build.mjs stored beside it, so nothing is compressed per request.
//   node serve.mjs DIR [PORT]      prints one line with the address
import { createServer } from 'node:http';
import { readFile, realpath, stat } from 'node:fs/promises';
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

export function startServer(folder, port = 0) {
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
        'Cross-Origin-Opener-Policy': 'same-origin',
        'Cross-Origin-Embedder-Policy': 'require-corp',
        'Cross-Origin-Resource-Policy': 'same-origin',
        'Cache-Control': 'no-cache',
        'Last-Modified': found.info.mtime.toUTCString(),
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
      const body = await readFile(sent);
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(500).end();
    }
  });
  return new Promise((done) => {
    server.listen(port, '127.0.0.1', () => {
      done({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  const { url } = await startServer(folder ?? '.', Number(port ?? 8080));
  console.log(`Зильмарин: ${url}`);
}

// The page's service worker: every file of the page is kept after the first
// visit, so that a classroom can use it without a network; the language model
// of the page's language is kept once the page is idle (offline.ts fetches it),
// and any other once the solver has fetched it. Each answer is marked cross-origin
// isolated, so that the solver's threads work on any static server.
declare const BUILD_VERSION: string;
declare const SHELL_FILES: string[];

const worker = self as unknown as ServiceWorkerGlobalScope;
// BUILD_VERSION is made of every file of the site, models included: a changed
// model brings a new worker as a changed page does, and it drops the old cache.
const CACHE = `zilmarin-${BUILD_VERSION}`;

// The shell is fetched through the browser's HTTP cache, which asks the server
// only whether what the page has just loaded is still current (a 304 with no
// body): a first visit moves its bytes once. The page's address and
// index.html are one file, fetched once and kept under both names.
async function keepShell(): Promise<void> {
  const cache = await caches.open(CACHE);
  const index = 'index.html';
  await Promise.all(
    SHELL_FILES.filter((name) => name !== index).map(async (name) => {
      const response = await fetch(name);
      if (!response.ok) {
        throw new Error(`${name}: ${response.status}`);
      }
      if (name === './') {
        await cache.put(index, response.clone());
      }
      await cache.put(name, response);
    }),
  );
}

worker.addEventListener('install', (event: ExtendableEvent) => {
  event.waitUntil(keepShell().then(() => worker.skipWaiting()));
});

worker.addEventListener('activate', (event: ExtendableEvent) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => worker.clients.claim()),
  );
});

function isolated(response: Response): Response {
  if (response.status === 0 || response.type === 'opaque') {
    return response;
  }
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  headers.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

async function answer(request: Request): Promise<Response> {
  const cache = await caches.open(CACHE);
  // The page itself is asked for with its query (?lang=en, ?seed=N).
  const cached = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
  if (cached) {
    return isolated(cached);
  }
  const response = await fetch(request);
  if (response.ok && request.method === 'GET') {
    await cache.put(request, response.clone());
  }
  return isolated(response);
}

worker.addEventListener('fetch', (event: FetchEvent) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== worker.location.origin) {
    return;
  }
  event.respondWith(answer(event.request));
});

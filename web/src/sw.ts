// The page's service worker: every file of the page is kept after the first
// visit, so that a classroom can use it without a network; the language models
// are kept once the solver has fetched them. Each answer is marked cross-origin
// isolated, so that the solver's threads work on any static server.
declare const BUILD_VERSION: string;
declare const SHELL_FILES: string[];

const worker = self as unknown as ServiceWorkerGlobalScope;
// BUILD_VERSION is made of every file of the site, models included: a changed
// model brings a new worker as a changed page does, and it drops the old cache.
const CACHE = `zilmarin-${BUILD_VERSION}`;

worker.addEventListener('install', (event: ExtendableEvent) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(SHELL_FILES))
      .then(() => worker.skipWaiting()),
  );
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

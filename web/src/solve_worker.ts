// The solver's Web Worker: the solve module (web/cpp/solve_bindings.cpp) with
// its threads, the language models fetched the first time they are needed.
// A page that is not cross-origin isolated has no shared memory, so no
// threads: there the same solve linked without them searches on this thread.
import { HeapModule, readUnits, withTexts } from './wasm_text';
import type { ModelsNews, PrepareNews, SolveNews, SolveRequest, WorkerNews } from './solve_messages';

interface SolveExports extends HeapModule {
  FS: { mkdir(path: string): void; writeFile(path: string, data: Uint8Array): void };
  _zl_models_for(units: number, length: number, language: number): void;
  _zl_prepare(units: number, length: number, language: number): void;
  _zl_solve(
    words: number,
    wordsLength: number,
    start: number,
    startLength: number,
    threads: number,
    language: number,
    toTheLimit: number,
  ): void;
  _zl_result_units(): number;
  _zl_result_length(): number;
}

declare const ZilmarinSolve: (settings: object) => Promise<SolveExports>;
declare function importScripts(...urls: string[]): void;

const script = self.crossOriginIsolated ? 'zilmarin_solve.js' : 'zilmarin_solve_single.js';
importScripts(script);

let job = 0;
const post = (news: WorkerNews) => (self as unknown as Worker).postMessage({ job, ...news });
let cancelFlag: Int32Array<ArrayBufferLike> = new Int32Array(1);
let modulePromise: Promise<SolveExports> | null = null;
const written = new Set<string>();

function solveModule(): Promise<SolveExports> {
  if (!modulePromise) {
    const settings = {
      // Its threads load the module's script by this name, not the worker's.
      mainScriptUrlOrBlob: new URL(script, self.location.href).href,
      zlText: (pointer: number, length: number) => readUnits(module(), pointer, length),
      zlCancelled: () => Atomics.load(cancelFlag, 0),
      zlProgress: (text: string, key: string, elapsed: string) => post({ type: 'progress', text, key, elapsed }),
    };
    let loaded: SolveExports | null = null;
    const module = () => loaded ?? (settings as unknown as SolveExports);
    modulePromise = ZilmarinSolve(settings).then((ready) => {
      loaded = ready;
      ready.FS.mkdir('/models');
      return ready;
    });
  }
  return modulePromise;
}

// Each call of the module answers with one JSON object of named fields.
function answer<News>(module: SolveExports): News {
  return JSON.parse(readUnits(module, module._zl_result_units(), module._zl_result_length())) as News;
}

// A model, compressed on the server, unpacked here; the browser's cache (and
// the page's service worker) keep the compressed file.
async function fetchModel(name: string): Promise<Uint8Array> {
  const response = await fetch(`models/${name}.gz`);
  if (!response.ok || !response.body) {
    throw new Error(`${name}: ${response.status}`);
  }
  const unpacked = response.body.pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(unpacked).arrayBuffer());
}

async function prepare(module: SolveExports, request: SolveRequest & { type: 'prepare' }): Promise<void> {
  withTexts(module, [request.cryptogram], (p, n) => module._zl_models_for(p, n, request.language));
  const wanted = answer<ModelsNews>(module);
  if (wanted.type === 'refused') {
    post(wanted);
    return;
  }
  const missing = wanted.names.filter((name) => !written.has(name));
  if (missing.length > 0) {
    post({ type: 'loading' });
  }
  for (const name of missing) {
    try {
      module.FS.writeFile(`/models/${name}`, await fetchModel(name));
      written.add(name);
    } catch {
      // The check tells whether the solve could do without this one.
    }
    if (Atomics.load(cancelFlag, 0) !== 0) {
      return;
    }
  }
  withTexts(module, [request.cryptogram], (p, n) => module._zl_prepare(p, n, request.language));
  post(answer<PrepareNews>(module));
}

function solve(module: SolveExports, request: SolveRequest & { type: 'solve' }): void {
  post({ type: 'started' });
  withTexts(module, [request.words, request.start], (words, wordsLength, start, startLength) =>
    module._zl_solve(words, wordsLength, start, startLength, request.threads, request.language, request.toTheLimit ? 1 : 0),
  );
  post(answer<SolveNews>(module));
}

async function handle(request: SolveRequest): Promise<void> {
  job = request.job;
  cancelFlag = new Int32Array(request.cancel);
  const module = await solveModule();
  // The last solve's threads go back to the pool through messages to this
  // worker: they are handled first, or the pool would run dry and the next
  // thread could only start once this worker is free again, which it is not.
  await new Promise((resolve) => setTimeout(resolve, 0));
  if (request.type === 'prepare') {
    await prepare(module, request);
  } else {
    solve(module, request);
  }
  post({ type: 'done' });
}

// One solve at a time: the next request waits until this one has ended.
let queue = Promise.resolve();
self.onmessage = (event: MessageEvent<SolveRequest>) => {
  queue = queue.then(() => handle(event.data)).catch((error: unknown) => {
    post({ type: 'error', reason: String(error) });
    post({ type: 'done' });
  });
};

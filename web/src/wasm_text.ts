// Texts to and from a module's memory as UTF-16 code units, lone surrogate
// halves and U+0000 included, so that nothing is lost on the way.

export interface HeapModule {
  HEAPU8: Uint8Array;
  HEAPU16: Uint16Array;
  // Exported by the threaded module only.
  wasmMemory?: WebAssembly.Memory;
  _malloc(bytes: number): number;
  _free(pointer: number): void;
}

// Views are taken right where they are used: any call into the module may grow
// its memory (malloc does) and leave an older view short. In the threaded module
// another thread may grow it, and HEAPU8 and HEAPU16 are renewed only on the
// thread that grew it, so there a view behind the memory is made from it afresh.
function units(module: HeapModule): Uint16Array {
  const buffer = module.wasmMemory?.buffer;
  return buffer && module.HEAPU16.buffer !== buffer ? new Uint16Array(buffer) : module.HEAPU16;
}

function bytes(module: HeapModule): Uint8Array {
  const buffer = module.wasmMemory?.buffer;
  return buffer && module.HEAPU8.buffer !== buffer ? new Uint8Array(buffer) : module.HEAPU8;
}

export function readUnits(module: HeapModule, pointer: number, length: number): string {
  const heap = units(module);
  const start = pointer >> 1;
  let text = '';
  // In pieces, so that a long text does not overflow the argument list.
  for (let at = 0; at < length; at += 8192) {
    const end = Math.min(length, at + 8192);
    text += String.fromCharCode(...heap.subarray(start + at, start + end));
  }
  return text;
}

// Calls `use` with each text written into the module's memory as (pointer,
// length) pairs, and frees them afterwards.
export function withTexts<T>(module: HeapModule, texts: string[], use: (...args: number[]) => T): T {
  const pointers: number[] = [];
  const args: number[] = [];
  try {
    for (const text of texts) {
      const pointer = module._malloc(2 * text.length + 2);
      pointers.push(pointer);
      const heap = units(module);
      for (let i = 0; i < text.length; ++i) {
        heap[(pointer >> 1) + i] = text.charCodeAt(i);
      }
      args.push(pointer, text.length);
    }
    return use(...args);
  } finally {
    for (const pointer of pointers) {
      module._free(pointer);
    }
  }
}

export function withBytes<T>(module: HeapModule, data: Uint8Array, use: (pointer: number, length: number) => T): T {
  const pointer = module._malloc(data.length + 1);
  try {
    bytes(module).set(data, pointer);
    return use(pointer, data.length);
  } finally {
    module._free(pointer);
  }
}

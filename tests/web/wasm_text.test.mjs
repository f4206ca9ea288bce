// Texts to and from a module's memory while that memory grows: the page's
// views of it must be the memory as it is when each is read or written.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as esbuild from '../../web/node_modules/esbuild/lib/main.js';

const bundled = await esbuild.build({
  entryPoints: [new URL('../../web/src/wasm_text.ts', import.meta.url).pathname],
  format: 'esm',
  write: false,
  logLevel: 'silent',
});
const { readUnits, withBytes, withTexts } = await import(
  `data:text/javascript;base64,${Buffer.from(bundled.outputFiles[0].text).toString('base64')}`
);

const page = 65536;

// A module whose every allocation lies in a page grown for it. As emscripten
// does, growing on the module's own thread renews HEAPU8 and HEAPU16; a
// threaded module (its memory shared and exported) may have been grown by
// another thread, which leaves this thread's views as they were.
function fakeModule({ threaded }) {
  const memory = new WebAssembly.Memory({ initial: 1, maximum: 16, shared: threaded });
  const module = {
    HEAPU8: new Uint8Array(memory.buffer),
    HEAPU16: new Uint16Array(memory.buffer),
    freed: [],
    _malloc() {
      const pointer = memory.grow(1) * page;
      if (!threaded) {
        module.HEAPU8 = new Uint8Array(memory.buffer);
        module.HEAPU16 = new Uint16Array(memory.buffer);
      }
      return pointer;
    },
    _free(pointer) {
      module.freed.push(pointer);
    },
  };
  if (threaded) module.wasmMemory = memory;
  return { module, memory };
}

const kinds = [{ threaded: false }, { threaded: true }];

test('withTexts writes each text where malloc put it, and readUnits reads it back', () => {
  for (const kind of kinds) {
    const { module, memory } = fakeModule(kind);
    const seen = withTexts(module, ['аб\u0000\ud800', 'x'], (first, firstLength, second, secondLength) => {
      assert.deepEqual([first, firstLength, second, secondLength], [page, 4, 2 * page, 1]);
      const units = new Uint16Array(memory.buffer);
      assert.deepEqual([...units.subarray(page / 2, page / 2 + 4)], [0x430, 0x431, 0, 0xd800], JSON.stringify(kind));
      assert.equal(units[page], 0x78, JSON.stringify(kind));
      return `${readUnits(module, first, firstLength)}|${readUnits(module, second, secondLength)}`;
    });
    assert.equal(seen, 'аб\u0000\ud800|x', JSON.stringify(kind));
    assert.deepEqual(module.freed, [page, 2 * page]);
  }
});

test('withBytes writes into the memory as malloc left it', () => {
  for (const kind of kinds) {
    const { module, memory } = fakeModule(kind);
    withBytes(module, new Uint8Array([1, 2, 3, 250]), (pointer, length) => {
      assert.equal(pointer, page);
      assert.deepEqual([...new Uint8Array(memory.buffer, pointer, length)], [1, 2, 3, 250], JSON.stringify(kind));
    });
  }
});

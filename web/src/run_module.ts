// The run module: the engine's runs and the checks before them, compiled from
// the program's C++ (web/cpp/run_bindings.cpp).
import { HeapModule, readUnits, withBytes, withTexts } from './wasm_text';

// What a run asks of the page (web/cpp/web_run_window.cpp).
export interface RunPage {
  number(which: number): number; // 0: size N, 1: speed
  setWidth(position: number): void;
  field(which: number): string; // 0: source, 1: key, 2: cryptogram
  setField(which: number, text: string): void;
  boardSize(columns: number, rows: number): void;
  cell(column: number, row: number, text: string): void;
  // Shows a step (a region of cells, or none when left < 0); true when the run
  // must then wait for waitStep().
  showStep(left: number, top: number, right: number, bottom: number, pauseMs: number): boolean;
  waitStep(): Promise<void>;
}

interface RunExports extends HeapModule {
  _zl_start(high: number, low: number): void;
  _zl_check_encrypt(source: number, length: number): number;
  _zl_check_decrypt(key: number, keyLength: number, cryptogram: number, cryptogramLength: number): number;
  _zl_show_size(size: number): void;
  _zl_open_text(bytes: number, length: number): number;
  _zl_key_file_bytes(key: number, keyLength: number, cryptogram: number, cryptogramLength: number): void;
  _zl_stencil_digits(key: number, length: number): void;
  _zl_put_stencil(key: number, length: number): void;
  _zl_stencil_sheet_svg(key: number, length: number, english: number): void;
  _zl_result_units(): number;
  _zl_result_length(): number;
  _zl_bytes_data(): number;
  _zl_bytes_length(): number;
  ccall(name: string, returns: null, types: [], args: [], options: { async: true }): Promise<void>;
}

declare const ZilmarinRun: (settings: object) => Promise<RunExports>;

// grille/input_checks.h, in its order.
export enum Refusal {
  None = 0,
  SourceEmpty,
  KeyEmpty,
  CryptogramEmpty,
  KeyWrongLength,
  CryptogramShorterThanKey,
}

export type OpenedText =
  | { kind: 'text'; source: string }
  | { kind: 'key'; key: string; cryptogram: string }
  | { kind: 'not-utf8'; offset: number };

export class RunModule {
  private constructor(private readonly module: RunExports) {}

  static async load(page: RunPage, seed: bigint): Promise<RunModule> {
    const settings = {
      zlPage: page,
      zlText: (pointer: number, length: number) => readUnits(module, pointer, length),
    };
    const module = await ZilmarinRun(settings);
    module._zl_start(Number((seed >> 32n) & 0xffffffffn), Number(seed & 0xffffffffn));
    return new RunModule(module);
  }

  checkEncrypt(source: string): Refusal {
    return withTexts(this.module, [source], (p, n) => this.module._zl_check_encrypt(p, n));
  }
  checkDecrypt(key: string, cryptogram: string): Refusal {
    return withTexts(this.module, [key, cryptogram], (k, kn, c, cn) =>
      this.module._zl_check_decrypt(k, kn, c, cn),
    );
  }
  encrypt(): Promise<void> {
    return this.module.ccall('zl_encrypt', null, [], [], { async: true });
  }
  decrypt(): Promise<void> {
    return this.module.ccall('zl_decrypt', null, [], [], { async: true });
  }
  showSize(size: number): void {
    this.module._zl_show_size(size);
  }

  openText(bytes: Uint8Array): OpenedText {
    const kind = withBytes(this.module, bytes, (p, n) => this.module._zl_open_text(p, n));
    const result = this.result();
    if (kind < 0) {
      return { kind: 'not-utf8', offset: Number(result) };
    }
    if (kind === 1) {
      const split = result.indexOf('\n');
      return { kind: 'key', key: result.slice(0, split), cryptogram: result.slice(split + 1) };
    }
    return { kind: 'text', source: result };
  }
  keyFileBytes(key: string, cryptogram: string): Uint8Array {
    withTexts(this.module, [key, cryptogram], (k, kn, c, cn) =>
      this.module._zl_key_file_bytes(k, kn, c, cn),
    );
    return this.bytes();
  }
  putStencil(key: string): void {
    withTexts(this.module, [key], (p, n) => this.module._zl_put_stencil(p, n));
  }
  // The key's holes as "1" and "0" row by row; empty when the text is no key.
  stencilDigits(key: string): string {
    withTexts(this.module, [key], (p, n) => this.module._zl_stencil_digits(p, n));
    return this.result();
  }

  // The key's stencil sheet as an SVG file's bytes, as the window exports it;
  // empty when the text is no key.
  stencilSheetSvg(key: string, english: boolean): Uint8Array {
    withTexts(this.module, [key], (p, n) => this.module._zl_stencil_sheet_svg(p, n, english ? 1 : 0));
    return this.bytes();
  }

  private bytes(): Uint8Array {
    const start = this.module._zl_bytes_data();
    return this.module.HEAPU8.slice(start, start + this.module._zl_bytes_length());
  }

  private result(): string {
    return readUnits(this.module, this.module._zl_result_units(), this.module._zl_result_length());
  }
}

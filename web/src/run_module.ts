// The run module: the engine's runs and the checks before them, compiled from
// the program's C++ (web/cpp/run_bindings.cpp).
import { AnswerVerdict, ExerciseKind, InputRefusal as Refusal, OpenedFile } from '../generated/words';
import { RunControl, RunControlExports } from './run_control';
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
  // The rule the board plays now, set from the page or by a decryption's key.
  rule(counterClockwise: boolean, backwards: boolean, oddSide: boolean, centreLetter: boolean): void;
  // The run has reached a new stage: its status line has new words.
  stage(): void;
}

// Where a break keeps the board (web/cpp/run_bindings.cpp's kept_boards).
export enum BoardSlot {
  BeforeSearch = 0,
  BeforeInsertion = 1,
}

// grille/convention.h's GrilleRule; all false is the window's own grille.
export interface GrilleRule {
  counterClockwise: boolean;
  backwards: boolean;
  oddSide: boolean;
  // An odd side's centre takes each block's last character.
  centreLetter: boolean;
}

interface RunExports extends HeapModule {
  _zl_start(high: number, low: number): void;
  _zl_set_language(english: number): void;
  _zl_set_rule(counterClockwise: number, backwards: number, oddSide: number, centreLetter: number): void;
  _zl_rule_summary(english: number): void;
  _zl_block_length(): number;
  _zl_rule_refusal(refusal: number, keyLength: number, cryptogramLength: number, english: number): void;
  _zl_check_encrypt(source: number, length: number): number;
  _zl_check_decrypt(key: number, keyLength: number, cryptogram: number, cryptogramLength: number): number;
  _zl_show_size(size: number): void;
  _zl_open_text(bytes: number, length: number): number;
  _zl_key_file_bytes(key: number, keyLength: number, cryptogram: number, cryptogramLength: number): void;
  _zl_stencil_digits(key: number, length: number): number;
  _zl_put_stencil(key: number, length: number): void;
  _zl_keep_board(slot: number): void;
  _zl_put_board_back(slot: number): void;
  _zl_stencil_sheet_svg(key: number, length: number, english: number): void;
  _zl_pasted_key(key: number, length: number, english: number): number;
  _zl_source_cut_words(pasted: number, taken: number, size: number, english: number): void;
  _zl_make_set(
    kind: number, size: number, count: number, englishSentences: number, seed: number,
    own: number, bytes: number, length: number, english: number,
  ): number;
  _zl_set_file(): void;
  _zl_set_pages(english: number): number;
  _zl_set_page_svg(index: number): void;
  _zl_check_answer(
    code: number, codeLength: number, answer: number, answerLength: number, hasSet: number,
    set: number, setLength: number, name: number, nameLength: number, english: number,
  ): number;
  _zl_result_units(): number;
  _zl_result_length(): number;
  _zl_bytes_data(): number;
  _zl_bytes_length(): number;
  ccall(name: string, returns: null, types: [], args: [], options: { async: true }): Promise<void>;
}

declare const ZilmarinRun: (settings: object) => Promise<RunExports>;

// grille/input_checks.h's refusals, as the core names them.
export { Refusal };

export type OpenedText =
  | { kind: 'text'; source: string }
  | { kind: 'key'; key: string; cryptogram: string }
  | { kind: 'not-utf8'; offset: number };

// A set for a class as the dialog asks for it (`zilmarin-cli worksheet`'s
// choices); numbers that are no number are out of range, for the core to refuse.
export interface SetChoices {
  kind: ExerciseKind;
  size: number;
  count: number;
  englishSentences: boolean;
  seed: number;
  ownSentences: Uint8Array | null; // a teacher's file's bytes
}

// A key pasted as people paste one (common/pasted_key.h): its refusal, the
// command that takes it apart, the key's digits and what followed them.
export interface PastedKey {
  withCryptogram: boolean;
  refusal: string;
  command: string;
  key: string;
  cryptogram: string;
}

export type Verdict = 'right' | 'wrong' | 'refused';
const verdicts: Record<AnswerVerdict, Verdict> = {
  [AnswerVerdict.Right]: 'right',
  [AnswerVerdict.Wrong]: 'wrong',
  [AnswerVerdict.Refused]: 'refused',
};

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

  // The control of the page's runs, in the module.
  runControl(): RunControl {
    return new RunControl(this.module as unknown as RunControlExports);
  }

  setRule(rule: GrilleRule): void {
    const flag = (value: boolean) => (value ? 1 : 0);
    this.module._zl_set_rule(flag(rule.counterClockwise), flag(rule.backwards), flag(rule.oddSide), flag(rule.centreLetter));
  }
  // The rule at the slider's size in the core's words; empty for the window's own.
  ruleSummary(english: boolean): string {
    this.module._zl_rule_summary(english ? 1 : 0);
    return this.result();
  }
  // Characters of one block of the rule at the slider's size.
  blockLength(): number {
    return this.module._zl_block_length();
  }
  // The words of a refusal that only another rule than the window's gives;
  // empty for the window's own refusals.
  ruleRefusal(refusal: Refusal, keyLength: number, cryptogramLength: number, english: boolean): string {
    this.module._zl_rule_refusal(refusal, keyLength, cryptogramLength, english ? 1 : 0);
    return this.result();
  }

  // Under the page's rule.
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
    const kind: OpenedFile = withBytes(this.module, bytes, (p, n) => this.module._zl_open_text(p, n));
    const result = this.result();
    if (kind === OpenedFile.NotUtf8) {
      return { kind: 'not-utf8', offset: Number(result) };
    }
    if (kind === OpenedFile.KeyFile) {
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
  // The board kept as it is, and put back whole, side and all, in the module
  // and on the page alike.
  keepBoard(slot: BoardSlot): void {
    this.module._zl_keep_board(slot);
  }
  putBoardBack(slot: BoardSlot): void {
    this.module._zl_put_board_back(slot);
  }
  // The key's holes under the page's rule, "1" and "0" row by row, or why
  // the text is no key.
  // The page's language, which chooses what a short text is filled up with.
  setLanguage(english: boolean): void {
    this.module._zl_set_language(english ? 1 : 0);
  }

  // Nothing when the key field's text is no pasted key.
  pastedKey(text: string, english: boolean): PastedKey | null {
    const cause = withTexts(this.module, [text], (p, n) => this.module._zl_pasted_key(p, n, english ? 1 : 0));
    if (cause < 0) {
      return null;
    }
    const [refusal, command, key, ...rest] = this.result().split('\0');
    // PastedKey::Cause::kCryptogramAfterKey
    return { withCryptogram: cause === 3, refusal, command, key, cryptogram: rest.join('\0') };
  }

  // The words for a paste into the source field that its limit cut.
  sourceCutWords(pasted: number, taken: number, size: number, english: boolean): string {
    this.module._zl_source_cut_words(pasted, taken, size, english ? 1 : 0);
    return this.result();
  }

  stencilDigits(key: string): { refusal: Refusal; digits: string } {
    const refusal = withTexts(this.module, [key], (p, n) => this.module._zl_stencil_digits(p, n));
    return { refusal, digits: this.result() };
  }

  // The key's stencil sheet as an SVG file's bytes, as the window exports it,
  // turned as the page's rule turns; empty when the text is no key.
  stencilSheetSvg(key: string, english: boolean): Uint8Array {
    withTexts(this.module, [key], (p, n) => this.module._zl_stencil_sheet_svg(p, n, english ? 1 : 0));
    return this.bytes();
  }

  // Makes the set that setFile and setPageSvg then give: its number of
  // exercises, or the refusal's words in the page's language.
  makeSet(choices: SetChoices, english: boolean): number | string {
    const own = choices.ownSentences;
    const made = withBytes(this.module, own ?? new Uint8Array(), (p, n) =>
      this.module._zl_make_set(
        choices.kind, choices.size, choices.count, choices.englishSentences ? 1 : 0,
        choices.seed, own ? 1 : 0, p, n, english ? 1 : 0,
      ),
    );
    return made > 0 ? made : this.result();
  }
  // The made set's file, as `zilmarin-cli worksheet --json` writes it.
  setFile(): Uint8Array {
    this.module._zl_set_file();
    return this.bytes();
  }
  // Lays the made set out on A4 pages; their number.
  setPages(english: boolean): number {
    return this.module._zl_set_pages(english ? 1 : 0);
  }
  // One page as an SVG file's bytes, one A4 sheet at true size.
  setPageSvg(index: number): Uint8Array {
    this.module._zl_set_page_svg(index);
    return this.bytes();
  }

  // A student's answer checked by its code, a teacher's set given by its file.
  checkAnswer(
    code: string,
    answer: string,
    set: { name: string; bytes: Uint8Array } | null,
    english: boolean,
  ): { verdict: Verdict; words: string } {
    const verdict: AnswerVerdict = withBytes(this.module, set?.bytes ?? new Uint8Array(), (p, n) =>
      withTexts(this.module, [code, answer, set?.name ?? ''], (c, cn, a, an, f, fn) =>
        this.module._zl_check_answer(c, cn, a, an, set ? 1 : 0, p, n, f, fn, english ? 1 : 0),
      ),
    );
    return { verdict: verdicts[verdict] ?? 'refused', words: this.result() };
  }

  private bytes(): Uint8Array {
    const start = this.module._zl_bytes_data();
    return this.module.HEAPU8.slice(start, start + this.module._zl_bytes_length());
  }

  private result(): string {
    return readUnits(this.module, this.module._zl_result_units(), this.module._zl_result_length());
  }
}

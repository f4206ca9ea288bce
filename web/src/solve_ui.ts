// «Взломать криптограмму…», as the window does it: the cryptogram checked and
// its models loaded, then what is known of the message asked (a warning above
// when it looks too short to be unique), the search with the best stencil on
// the board, and the verdict. Nothing goes into the fields without the user's
// say, and what was there can be put back. The words of every step come from
// the C++ core, in the page's language, and its phases and what each allows
// from the core's one break flow.
import { limits } from '../generated/words';
import { BreakFlow } from './break_flow';
import type { Form } from './form';
import { messages } from './page_texts';
import { BoardSlot, type GrilleRule } from './run_module';
import { SolveDialog } from './solve_dialog';
import type { SolveRequest, Verdict, WorkerMessage } from './solve_messages';
import { language, tr } from './texts';
import { showWarning } from './warning';

// What «Вставить в поля» changes, as it was; the board is kept in the run
// module (BoardSlot.BeforeInsertion).
interface FieldsBefore {
  size: number;
  rule: GrilleRule;
  key: string;
  source: string;
  cryptogram: string;
}

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// What the solve asks of the run module: the board and the rule beside the size.
export interface SolveBoard {
  putStencil(key: string): void;
  keepBoard(slot: BoardSlot): void;
  putBoardBack(slot: BoardSlot): void;
  rule(): GrilleRule;
  setRule(rule: GrilleRule): void;
}

export class SolveUi {
  private worker: Worker | null = null;
  private cancelFlag: Int32Array | null = null;
  private fieldsBefore: FieldsBefore | null = null;
  private verdict: Verdict | null = null;
  private readonly flow = new BreakFlow();
  // The models loading and the request checked, before the flow asks.
  private checking = false;
  private job = 0;
  private readonly panel = new SolveDialog(byId<HTMLDialogElement>('solve_panel'), () =>
    this.underWay ? this.cancel() : this.close(),
  );
  private readonly insertButton = byId<HTMLButtonElement>('solve_insert');
  private readonly restoreButton = byId<HTMLButtonElement>('solve_restore');
  private readonly closeButton = byId<HTMLButtonElement>('solve_close');
  private readonly startButton = byId<HTMLButtonElement>('solve_start');
  private readonly searchLongerButton = byId<HTMLButtonElement>('solve_search_longer');
  private readonly knownWords = byId<HTMLInputElement>('solve_known_words');
  private readonly knownStart = byId<HTMLInputElement>('solve_known_start');

  constructor(
    private readonly form: Form,
    private readonly board: SolveBoard,
  ) {
    byId('solve_cancel').addEventListener('click', () => this.cancel());
    this.closeButton.addEventListener('click', () => this.close());
    this.startButton.addEventListener('click', () => this.search());
    this.searchLongerButton.addEventListener('click', () => this.searchLonger());
    this.insertButton.addEventListener('click', () => this.insert());
    this.restoreButton.addEventListener('click', () => this.restoreFields());
    // Enter in a question starts the search, as the window's default button.
    for (const input of [this.knownWords, this.knownStart]) {
      input.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && this.search()) {
          event.preventDefault();
        }
      });
    }
  }

  // A worker and gzip's unpacking; shared memory (threads) only an isolated
  // page has, and without it the worker searches on its own thread.
  static available(): boolean {
    return typeof Worker !== 'undefined' && typeof DecompressionStream !== 'undefined';
  }

  private static threaded(): boolean {
    return typeof SharedArrayBuffer !== 'undefined' && self.crossOriginIsolated === true;
  }

  get underWay(): boolean {
    return this.checking || this.flow.underWay;
  }

  async start(): Promise<void> {
    const form = this.form;
    if (form.activity !== 'idle') {
      return;
    }
    const cryptogram = form.cryptogram.text;
    if (cryptogram === '') {
      await showWarning(messages.cryptogramEmpty());
      return;
    }
    if (!SolveUi.available()) {
      await showWarning(messages.solverUnavailable());
      return;
    }
    this.close();
    form.enter('solving');
    this.board.keepBoard(BoardSlot.BeforeSearch);
    this.checking = true;
    this.panel.open();
    this.showOnly([]);
    this.show({ status: '', best: '', elapsed: '', verdict: '' });
    this.knownWords.value = '';
    this.knownStart.value = '';
    byId('solve_cancel').hidden = false;
    byId('solve_cancel').focus();
    this.post({ type: 'prepare', cryptogram });
  }

  cancel(): void {
    if (!this.underWay) {
      return;
    }
    if (this.cancelFlag !== null) {
      Atomics.store(this.cancelFlag, 0, 1);
    }
    this.cancelFlag = null;
    this.checking = false;
    this.flow.take('cancel');
    // A flag the worker cannot see while it searches (no shared memory): the
    // worker is stopped, and the next break starts another.
    if (!SolveUi.threaded()) {
      this.worker?.terminate();
      this.worker = null;
    }
    this.putBoardBack(BoardSlot.BeforeSearch);
    this.panel.close();
    this.form.leave();
    this.form.crackButton.focus();
  }

  private post(
    body: { type: 'prepare'; cryptogram: string } | { type: 'solve'; words: string; start: string; threads: number; toTheLimit: boolean },
  ): void {
    this.worker ??= new Worker('solve_worker.js');
    const buffer = SolveUi.threaded() ? new SharedArrayBuffer(4) : new ArrayBuffer(4);
    this.cancelFlag = new Int32Array(buffer);
    const job = ++this.job;
    this.worker.onmessage = (event: MessageEvent<WorkerMessage>) => {
      // A cancelled solve's last words are not wanted.
      if (event.data.job === job && this.cancelFlag !== null) {
        void this.heard(event.data);
      }
    };
    const request = { ...body, job, language: language() === 'en' ? 1 : 0, cancel: buffer } as SolveRequest;
    this.worker.postMessage(request);
  }

  // «Начать»: true when the flow was asking, so the search begins.
  private search(): boolean {
    if (!this.flow.take('search')) {
      return false;
    }
    this.searchNow(false);
    return true;
  }

  private searchNow(toTheLimit: boolean): void {
    byId('solve_problem').hidden = true;
    this.showOnly(['best_caption', 'best_text']);
    byId('best_caption').textContent = tr('bestSoFar');
    byId('solve_cancel').focus();
    // No more than the solve module starts with it.
    const threads = SolveUi.threaded()
      ? Math.max(1, Math.min(limits.solveThreadPool, navigator.hardwareConcurrency || 1))
      : 1;
    this.post({ type: 'solve', words: this.knownWords.value, start: this.knownStart.value, threads, toTheLimit });
  }

  // After a verdict that nothing reads: the same search, to its time limit.
  private searchLonger(): void {
    if (this.form.activity !== 'idle' || !this.flow.take('searchLonger')) {
      return;
    }
    this.verdict = null;
    for (const button of [this.insertButton, this.restoreButton, this.closeButton, this.searchLongerButton]) {
      button.hidden = true;
    }
    this.show({ verdict: '' });
    this.form.enter('solving');
    this.board.keepBoard(BoardSlot.BeforeSearch);
    byId('solve_cancel').hidden = false;
    this.searchNow(true);
  }

  private async heard(message: WorkerMessage): Promise<void> {
    switch (message.type) {
      case 'loading':
        this.show({ status: tr('loadingModels') });
        break;
      case 'ready':
        this.checking = false;
        this.flow.take('ask');
        this.show({ status: '' });
        byId('solve_notice').textContent = message.notice;
        byId('solve_notice').hidden = message.notice === '';
        this.showOnly(['solve_questions', 'solve_start']);
        this.knownWords.focus();
        break;
      case 'refused':
        this.end();
        await showWarning(message.message);
        return;
      case 'missing-model':
        this.end();
        await showWarning(messages.modelMissing(message.name));
        return;
      case 'problem':
        // A known word that no stencil can read: the question is asked again.
        this.flow.take('askAgain');
        byId('solve_problem').textContent = message.message;
        byId('solve_problem').hidden = false;
        this.showOnly(['solve_questions', 'solve_start']);
        this.putBoardBack(BoardSlot.BeforeSearch);
        this.knownWords.focus();
        break;
      case 'started':
        break;
      case 'progress':
        if (message.key !== '') {
          this.board.putStencil(message.key);
        }
        this.show({ best: message.text, elapsed: message.elapsed });
        break;
      case 'verdict':
        this.showVerdict(message.verdict);
        break;
      case 'error':
        this.show({ status: message.reason });
        break;
      case 'done':
        // A search that ended without a verdict failed.
        if (this.flow.phase === 'searching') {
          this.flow.take('fail');
        }
        if (this.flow.phase === 'done' || this.flow.phase === 'failed') {
          this.finished();
        }
        break;
    }
  }

  private showVerdict(verdict: Verdict): void {
    if (!this.flow.take('finish', verdict)) {
      return;
    }
    this.verdict = verdict;
    // The board goes back: the stencil found is the user's to take or leave.
    this.putBoardBack(BoardSlot.BeforeSearch);
    const hasFill = verdict.hasFill;
    byId('best_caption').textContent = hasFill ? tr('textFoundWithFill') : tr('textFound');
    const best = byId('best_text');
    const messageEnd = verdict.messageStart + verdict.messageLength;
    const fill = (part: string): HTMLSpanElement => {
      const span = document.createElement('span');
      span.className = 'fill';
      span.textContent = part;
      return span;
    };
    best.textContent = '';
    if (hasFill && verdict.messageStart > 0) best.append(fill(verdict.text.slice(0, verdict.messageStart)));
    best.append(verdict.text.slice(verdict.messageStart, messageEnd));
    if (hasFill && messageEnd < verdict.text.length) best.append(fill(verdict.text.slice(messageEnd)));
    this.show({ verdict: verdict.lines, elapsed: '' });
    const drawn = !verdict.fitsTheWindow;
    byId('solve_key_drawing').textContent = drawn ? verdict.keyDrawing : '';
    this.showOnly(['best_caption', 'best_text', ...(drawn ? ['solve_board_note', 'solve_key_drawing'] : [])]);
  }

  private finished(): void {
    this.cancelFlag = null;
    byId('solve_cancel').hidden = true;
    this.form.leave();
    if (this.flow.phase !== 'done') {
      this.flow.take('close');
      this.panel.close();
      this.putBoardBack(BoardSlot.BeforeSearch);
      this.form.crackButton.focus();
      return;
    }
    for (const button of [this.insertButton, this.restoreButton, this.closeButton]) {
      button.hidden = false;
    }
    this.searchLongerButton.hidden = !this.flow.canSearchLonger;
    this.updateButtons();
  }

  // Enter takes a convincing result only: the focus, which Enter follows,
  // goes to «Вставить в поля» for one and to «Закрыть» otherwise.
  private updateButtons(): void {
    const verdict = this.verdict;
    const idle = this.form.activity === 'idle';
    this.insertButton.disabled = !(idle && this.flow.canInsert);
    this.restoreButton.disabled = !(idle && this.flow.canRestore);
    const preferred = verdict !== null && verdict.convincing && !this.insertButton.disabled ? this.insertButton : this.closeButton;
    preferred.focus();
  }

  private insert(): void {
    const verdict = this.verdict;
    if (verdict === null || this.form.activity !== 'idle' || !this.flow.take('insert')) {
      return;
    }
    const form = this.form;
    this.fieldsBefore = {
      size: form.size,
      rule: this.board.rule(),
      key: form.key.text,
      source: form.source.text,
      cryptogram: form.cryptogram.text,
    };
    this.board.keepBoard(BoardSlot.BeforeInsertion);
    // As the core's break flow says (a decryption's fields, and the cryptogram
    // repaired when a mistake was read around): the rule and the size from the
    // key, the stencil on the board, then the fields.
    const fields = verdict.insert;
    this.board.setRule(fields.rule);
    form.setSize(fields.size);
    this.board.putStencil(fields.key);
    form.key.text = fields.key;
    form.source.text = fields.source;
    form.cryptogram.text = fields.cryptogram;
    form.flush();
    this.updateButtons();
  }

  private restoreFields(): void {
    const before = this.fieldsBefore;
    if (before === null || this.form.activity !== 'idle' || !this.flow.take('restore')) {
      return;
    }
    this.fieldsBefore = null;
    const form = this.form;
    // The size first: its handler cuts the source field and clears the board.
    form.setSize(before.size);
    this.board.setRule(before.rule);
    form.key.text = before.key;
    form.source.text = before.source;
    form.cryptogram.text = before.cryptogram;
    form.flush();
    this.putBoardBack(BoardSlot.BeforeInsertion);
    this.updateButtons();
  }

  // Closing the verdict leaves the fields as they are.
  private close(): void {
    const wasOpen = this.panel.isOpen;
    this.panel.close();
    this.flow.take('close');
    this.verdict = null;
    this.fieldsBefore = null;
    for (const button of [this.insertButton, this.restoreButton, this.closeButton, this.searchLongerButton]) {
      button.hidden = true;
    }
    if (wasOpen) {
      this.form.crackButton.focus();
    }
  }

  // Ends a solve that never started: the board and fields as they were.
  private end(): void {
    this.cancelFlag = null;
    this.checking = false;
    this.putBoardBack(BoardSlot.BeforeSearch);
    this.panel.close();
    this.form.leave();
    this.form.crackButton.focus();
  }

  // The board as the run module kept it, side and all, on the page too.
  private putBoardBack(slot: BoardSlot): void {
    this.board.putBoardBack(slot);
    const board = this.form.board;
    board.select(-1, -1, -1, -1);
    board.flush();
  }

  // Shows these parts of the panel that come and go, and hides the others.
  private showOnly(ids: string[]): void {
    for (const id of ['solve_questions', 'solve_start', 'best_caption', 'best_text', 'solve_board_note', 'solve_key_drawing']) {
      byId(id).hidden = !ids.includes(id);
    }
    if (!ids.includes('solve_questions')) {
      byId('solve_notice').hidden = true;
    }
  }

  private show(parts: { status?: string; best?: string; elapsed?: string; verdict?: string }): void {
    if (parts.status !== undefined) byId('solve_status').textContent = parts.status;
    if (parts.best !== undefined) byId('best_text').textContent = parts.best;
    if (parts.elapsed !== undefined) byId('elapsed').textContent = parts.elapsed;
    if (parts.verdict !== undefined) byId('verdict').textContent = parts.verdict;
  }
}

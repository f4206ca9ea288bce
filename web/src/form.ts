// The page's form: its controls, their captions and counters, and the lock
// that a run or a solve puts on the controls that would pull the board from
// under it.
import { limits } from '../generated/words';
import { BoardView } from './board_view';
import { ProgramField } from './fields';
import { Pacing } from './pacing';
import { captions } from './page_texts';
import { FormCommand } from './run_control';
import { language, tr } from './texts';

export type Activity = 'idle' | 'running' | 'solving';

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export class Form {
  readonly widthSlider = byId<HTMLInputElement>('settings_table_width');
  readonly ruleButton = byId<HTMLButtonElement>('action_rule');
  readonly speedSlider = byId<HTMLInputElement>('settings_animation_speed');
  readonly source = new ProgramField(byId<HTMLInputElement>('edit_source_text'));
  readonly key = new ProgramField(byId<HTMLTextAreaElement>('edit_key_text'));
  readonly cryptogram = new ProgramField(byId<HTMLTextAreaElement>('edit_kriptogramma_text'));
  readonly boardElement = byId<HTMLDivElement>('table_block');
  readonly board = new BoardView(this.boardElement);
  readonly pacing = new Pacing();
  readonly encryptButton = byId<HTMLButtonElement>('Button1');
  readonly decryptButton = byId<HTMLButtonElement>('Button2');
  readonly pauseButton = byId<HTMLButtonElement>('action_pause');
  readonly stepButton = byId<HTMLButtonElement>('action_next_step');
  readonly finishButton = byId<HTMLButtonElement>('action_finish');
  readonly openButton = byId<HTMLButtonElement>('action_open_text');
  readonly saveButton = byId<HTMLButtonElement>('action_save');
  readonly exportButton = byId<HTMLButtonElement>('action_export_stencil');
  readonly crackButton = byId<HTMLButtonElement>('action_crack');
  readonly worksheetButton = byId<HTMLButtonElement>('action_worksheet');
  readonly checkButton = byId<HTMLButtonElement>('action_check_answer');
  // The run's stage, said politely once a stage.
  readonly runStatus = byId<HTMLElement>('run_status');

  activity: Activity = 'idle';
  // The size slider's handler, which the page sets: the board follows it.
  onWidthChange: (size: number) => void = () => {};
  private hadFocus: Element | null = null;

  constructor() {
    this.widthSlider.addEventListener('input', () => this.widthChanged());
    this.speedSlider.addEventListener('input', () => this.showCounters());
    this.source.onChange = () => this.showCounters();
    this.key.onChange = () => this.showCounters();
    this.cryptogram.onChange = () => this.showCounters();
    this.pacing.onChange = () => this.showRunState();
  }

  // The board and the fields as the program left them, on the page now.
  flush(): void {
    this.board.flush();
    this.source.flush();
    this.key.flush();
    this.cryptogram.flush();
  }

  get size(): number {
    return Number(this.widthSlider.value);
  }
  get speed(): number {
    return Number(this.speedSlider.value);
  }
  // One block of the grille at this size, which the page sets from the
  // rule: 4N² under the window's own.
  blockLength: () => number = () => 4 * this.size * this.size;
  get sourceLimit(): number {
    return this.blockLength();
  }

  // As the slider does: clamped to its range, the handler run only on a change.
  setSize(position: number): void {
    const clamped = Math.min(limits.maxSize, Math.max(limits.minSize, Math.trunc(position)));
    if (clamped !== this.size) {
      this.widthSlider.value = String(clamped);
      this.widthChanged();
    }
  }

  widthChanged(): void {
    this.onWidthChange(this.size);
    this.limitSource(true);
  }

  // What the user may type into the source field; `cut` cuts a longer text,
  // which a new rule never does: the program may have set it.
  limitSource(cut: boolean): void {
    const limit = this.sourceLimit;
    this.source.element.maxLength = limit;
    if (cut && this.source.text.length > limit) {
      this.source.text = this.source.text.slice(0, limit);
      this.source.flush();
    }
    this.showCounters();
  }

  showCounters(): void {
    const set = (id: string, text: string) => {
      const label = byId(id);
      if (label.textContent !== text) {
        label.textContent = text;
      }
    };
    set('label_table_width', captions.tableWidth(this.size));
    set('label_animation_speed', captions.animationSpeed(this.speed));
    set('label_source_text', captions.source(this.source.text.length, this.sourceLimit));
    set('Label_key_text', captions.key(this.key.text.length));
    set('Label_kriptogramma_text', captions.cryptogram(this.cryptogram.text.length));
  }

  // The run commands as the core's run control allows them in the run's state.
  showRunState(): void {
    const control = this.pacing.control;
    const held = control?.shownAsHeld ?? false;
    const enabled = (command: FormCommand) => control?.enabled(command) ?? false;
    this.pauseButton.textContent = held ? tr('resume') : tr('pause');
    this.pauseButton.disabled = !enabled('pause-or-continue');
    this.stepButton.disabled = !enabled('next-step');
    this.finishButton.disabled = !enabled('finish');
    document.title = held ? tr('pausedTitle', tr('programName'), this.pacing.stepsShown) : tr('programName');
  }

  // The status line in the core's words; a text that is the same says nothing new.
  showStage(): void {
    const words = this.pacing.control?.status(language() === 'en') ?? '';
    if (this.runStatus.textContent !== words) {
      this.runStatus.textContent = words;
    }
  }

  // False, and nothing changes, when the page is busy already.
  enter(work: Activity): boolean {
    if (this.activity !== 'idle') {
      return false;
    }
    this.activity = work;
    this.hadFocus = document.activeElement;
    this.setLocked(true);
    // The keyboard rests on the board, where typing changes nothing.
    this.boardElement.focus();
    return true;
  }
  leave(): void {
    this.activity = 'idle';
    this.setLocked(false);
    // Back where the user was, unless they moved on meanwhile.
    if (document.activeElement === this.boardElement && this.hadFocus instanceof HTMLElement) {
      this.hadFocus.focus();
    }
    this.hadFocus = null;
  }

  // The controls of the commands that the core's run control locks while the
  // page is busy: those that open a dialog or change a field.
  private setLocked(locked: boolean): void {
    const controls: Array<[FormCommand, HTMLButtonElement | HTMLInputElement]> = [
      ['encrypt', this.encryptButton],
      ['decrypt', this.decryptButton],
      ['table-width', this.widthSlider],
      ['grille-rule', this.ruleButton],
      ['open-text', this.openButton],
      ['save', this.saveButton],
      ['export-stencil', this.exportButton],
      ['crack', this.crackButton],
      ['worksheets', this.worksheetButton],
      ['check-answer', this.checkButton],
    ];
    for (const [command, control] of controls) {
      if (this.pacing.control?.lockedWhileBusy(command) ?? true) {
        control.disabled = locked;
      }
    }
  }
}

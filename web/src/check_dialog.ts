// «Проверить ответ…»: a student's answer checked by the exercise's code, as
// `zilmarin-cli check` does; a teacher's own sentences come from the set's
// file. The verdict, in the core's words, says what the mistakes are, never
// what the answer is.
import type { RunModule } from './run_module';
import { type WordName, language } from './texts';

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export class CheckDialog {
  private readonly dialog = byId<HTMLDialogElement>('check_dialog');
  private readonly code = byId<HTMLInputElement>('check_code');
  private readonly answer = byId<HTMLTextAreaElement>('check_answer');
  private readonly setFile = byId<HTMLInputElement>('check_set_file');
  private readonly verdict = byId<HTMLElement>('check_verdict');
  private job = 0;

  constructor(private readonly run: RunModule) {
    // Enter in the code's field checks, as the button does.
    byId<HTMLFormElement>('check_form').addEventListener('submit', (event) => {
      event.preventDefault();
      void this.check();
    });
    byId('check_close').addEventListener('click', () => this.dialog.close());
    // A verdict is of what was checked: gone as soon as any of it changes.
    for (const input of [this.code, this.answer, this.setFile]) {
      input.addEventListener('input', () => this.forget());
    }
    this.setFile.addEventListener('change', () => this.forget());
  }

  open(): void {
    this.forget();
    this.dialog.showModal();
    this.code.focus();
  }

  private async check(): Promise<void> {
    const job = ++this.job;
    const file = this.setFile.files?.[0];
    const set = file ? { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) } : null;
    if (job !== this.job) {
      return;
    }
    const { verdict, words } = this.run.checkAnswer(this.code.value, this.answer.value, set, language() === 'en');
    this.show(words.replace(/\r/g, '\n'), verdict);
  }

  // No verdict, and none to come from a check still reading its file.
  private forget(): void {
    ++this.job;
    this.show('', '');
  }

  private show(words: string, verdict: string): void {
    this.verdict.textContent = words;
    this.verdict.dataset.verdict = verdict;
  }
}

export const checkTexts: Array<[string, WordName]> = [
  ['action_check_answer', 'checkAnswer'],
  ['check_title', 'checkTitle'],
  ['label_check_code', 'exerciseCode'],
  ['label_check_answer', 'studentAnswer'],
  ['label_check_set', 'setFile'],
  ['check_run', 'check'],
  ['check_close', 'close'],
];

// «Задания для класса…»: a set of exercises made by the C++ core from the
// choices of `zilmarin-cli worksheet`, printed through the browser's own
// printing, one A4 sheet a page as the core lays them out, or saved as the
// set's file. The core words every refusal.
import { ExerciseKind, limits } from '../generated/words';
import { download } from './files';
import type { RunModule, SetChoices } from './run_module';
import { type WordName, language, tr } from './texts';
import { showWarning } from './warning';

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// A field's whole number; one past what any field takes when it holds none,
// so that the core refuses it in its own words.
function wholeNumber(input: HTMLInputElement, tooLarge: number): number {
  const text = input.value.trim();
  return /^\d+$/.test(text) ? Math.min(Number(text), tooLarge) : tooLarge;
}

export class WorksheetDialog {
  private readonly dialog = byId<HTMLDialogElement>('worksheet_dialog');
  private readonly size = byId<HTMLInputElement>('worksheet_size');
  private readonly count = byId<HTMLInputElement>('worksheet_count');
  private readonly ownRadio = byId<HTMLInputElement>('worksheet_own');
  private readonly file = byId<HTMLInputElement>('worksheet_sentences_file');
  private readonly sentenceLanguage = byId<HTMLSelectElement>('worksheet_language');
  private readonly seed = byId<HTMLInputElement>('worksheet_seed');
  private readonly sheets = byId<HTMLElement>('print_sheets');
  private opened = false;
  private busy = false;

  constructor(private readonly run: RunModule) {
    this.file.addEventListener('change', () => {
      if (this.file.files?.length) {
        this.ownRadio.checked = true;
      }
    });
    byId('worksheet_print').addEventListener('click', () => void this.act(() => this.print()));
    byId('worksheet_save').addEventListener('click', () => void this.act(() => this.save()));
    byId('worksheet_close').addEventListener('click', () => this.dialog.close());
    // The sheets stay for the browser's printing until the dialog is done with.
    this.dialog.addEventListener('close', () => this.clearSheets());
  }

  open(): void {
    if (!this.opened) {
      // A new set for each visit; kept while the visit lasts, so that printing
      // and saving give the same set.
      this.seed.value = String(crypto.getRandomValues(new Uint32Array(1))[0] % (limits.maxSeed + 1));
      this.sentenceLanguage.value = language();
      this.opened = true;
    }
    this.dialog.showModal();
  }

  // One command at a time: reading a file waits.
  private async act(command: () => Promise<void>): Promise<void> {
    if (this.busy) {
      return;
    }
    this.busy = true;
    try {
      await command();
    } finally {
      this.busy = false;
    }
  }

  private async choices(): Promise<SetChoices | null> {
    let own: Uint8Array | null = null;
    if (this.ownRadio.checked) {
      const file = this.file.files?.[0];
      if (!file) {
        await showWarning(tr('noSentencesFile'));
        return null;
      }
      own = new Uint8Array(await file.arrayBuffer());
    }
    const kind = document.querySelector<HTMLInputElement>('input[name=worksheet_kind]:checked');
    return {
      kind: ExerciseKind[(kind?.value ?? 'Decrypt') as keyof typeof ExerciseKind],
      size: wholeNumber(this.size, 2 ** 31 - 1),
      count: wholeNumber(this.count, 2 ** 31 - 1),
      englishSentences: this.sentenceLanguage.value === 'en',
      seed: wholeNumber(this.seed, 2 ** 32 - 1),
      ownSentences: own,
    };
  }

  // Makes the set; false, with the core's refusal shown, when it cannot be made.
  private async make(): Promise<boolean> {
    const choices = await this.choices();
    if (choices === null) {
      return false;
    }
    const made = this.run.makeSet(choices, language() === 'en');
    if (typeof made === 'string') {
      await showWarning(made);
      return false;
    }
    return true;
  }

  private async save(): Promise<void> {
    if (await this.make()) {
      download(this.run.setFile(), tr('setFileName'), 'application/json');
    }
  }

  private async print(): Promise<void> {
    if (!(await this.make())) {
      return;
    }
    const english = language() === 'en';
    const decoder = new TextDecoder();
    const parser = new DOMParser();
    const pages: Element[] = [];
    for (let index = 0, count = this.run.setPages(english); index < count; ++index) {
      const svg = decoder.decode(this.run.setPageSvg(index));
      pages.push(document.importNode(parser.parseFromString(svg, 'image/svg+xml').documentElement, true));
    }
    this.sheets.replaceChildren(...pages);
    // The print style sheet then prints these sheets alone.
    document.body.classList.add('printing_sheets');
    window.print();
  }

  private clearSheets(): void {
    document.body.classList.remove('printing_sheets');
    this.sheets.replaceChildren();
  }
}

// The dialog's own words, by element.
export const worksheetTexts: Array<[string, WordName]> = [
  ['action_worksheet', 'worksheet'],
  ['worksheet_title', 'worksheetTitle'],
  ['worksheet_kind_legend', 'exerciseKind'],
  ['kind_decrypt', 'kindDecrypt'],
  ['kind_encrypt', 'kindEncrypt'],
  ['kind_break', 'kindBreak'],
  ['label_worksheet_size', 'exerciseSize'],
  ['label_worksheet_count', 'students'],
  ['worksheet_sentences_legend', 'sentences'],
  ['sentences_built_in', 'sentencesBuiltIn'],
  ['sentences_own', 'sentencesFromFile'],
  ['label_worksheet_language', 'sentencesLanguage'],
  ['language_ru', 'russian'],
  ['language_en', 'english'],
  ['label_worksheet_seed', 'setNumber'],
  ['worksheet_print', 'print'],
  ['worksheet_save', 'saveSet'],
  ['worksheet_close', 'close'],
];

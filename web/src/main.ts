// The page: the window's controls on the program's own engine, compiled to
// WebAssembly; a run's pauses yield to the browser, so the page stays usable.
import { limits } from '../generated/words';
import { CheckDialog, checkTexts } from './check_dialog';
import { exportStencil, openText, saveKeyAndCryptogram } from './files';
import { Form } from './form';
import { registerServiceWorker, showWhatThePageLacks } from './offline';
import { refuseDecryption, showSourceStart, watchSourcePastes } from './pasted_fields';
import { refusalWords } from './refusal_words';
import { RuleDialog, ruleTexts } from './rule_dialog';
import { Refusal, RunModule, RunPage } from './run_module';
import { SolveUi } from './solve_ui';
import { type Language, type WordName, browserLanguage, language, setLanguage, tr } from './texts';
import { viewTexts, wireViewCommands } from './view_commands';
import { showWarning } from './warning';
import { WorksheetDialog, worksheetTexts } from './worksheet_dialog';

declare const PROGRAM_VERSION: string;

const form = new Form();
const fields = [form.source, form.key, form.cryptogram];
// Made once the run module, which holds the rule, has loaded.
let rules: RuleDialog | null = null;

const page: RunPage = {
  number: (which) => (which === 0 ? form.size : form.speed),
  setWidth: (position) => form.setSize(position),
  field: (which) => fields[which].text,
  setField: (which, text) => {
    fields[which].text = text;
  },
  boardSize: (columns, rows) => form.board.setSize(columns, rows),
  cell: (column, row, text) => form.board.setCell(column, row, text),
  showStep: (left, top, right, bottom, pauseMs) => {
    if (left >= 0) {
      form.board.select(left, top, right, bottom);
    }
    const waits = form.pacing.show(left >= 0, pauseMs);
    if (waits) {
      form.flush();
    }
    return waits;
  },
  waitStep: () => form.pacing.wait(),
  stage: () => form.showStage(),
  rule: (counterClockwise, backwards, oddSide, centreLetter) => {
    rules?.heard({ counterClockwise, backwards, oddSide, centreLetter });
    form.limitSource(false);
  },
};

// The seed of the random source: ?seed=N gives the same keys as
// `zilmarin-cli encrypt --seed N`; otherwise one drawn for this visit.
function startSeed(): bigint {
  const asked = new URLSearchParams(location.search).get('seed');
  if (asked !== null && /^\d+$/.test(asked)) {
    return BigInt(asked) & 0xffffffffffffffffn;
  }
  const words = crypto.getRandomValues(new Uint32Array(2));
  return (BigInt(words[0]) << 32n) | BigInt(words[1]);
}

const staticTexts: Array<[string, WordName]> = [
  ['label1', 'label1'],
  ['Button1', 'Button1'],
  ['Button2', 'Button2'],
  ['action_next_step', 'nextStep'],
  ['action_finish', 'finish'],
  ['action_open_text', 'openText'],
  ['action_save', 'save'],
  ['action_export_stencil', 'exportStencil'],
  ['action_crack', 'crack'],
  ['solve_title', 'solveTitle'],
  ['solve_cancel', 'cancel'],
  ['solve_insert', 'insert'],
  ['solve_close', 'close'],
  ['solve_start', 'start'],
  ['solve_search_longer', 'searchLonger'],
  ['solve_restore', 'restore'],
  ['label_known_words', 'knownWords'],
  ['label_known_start', 'knownStart'],
  ['solve_board_note', 'boardNote'],
  ['notice_maker', 'maker'],
  ['run_key_pause', 'runKeyPause'],
  ['run_key_step', 'runKeyStep'],
  ['run_key_finish', 'runKeyFinish'],
  ...worksheetTexts,
  ...checkTexts,
  ...ruleTexts,
  ...viewTexts,
];
const accessibleNames: Array<[string, WordName]> = [
  ['settings_table_width', 'tableWidthName'],
  ['settings_animation_speed', 'animationSpeedName'],
  ['edit_source_text', 'sourceName'],
  ['edit_key_text', 'keyName'],
  ['edit_kriptogramma_text', 'cryptogramName'],
  ['table_block', 'boardName'],
  ['solve_key_drawing', 'keyFound'],
  ['worksheet_sentences_file', 'sentencesFile'],
];

// The ranges of the controls, as the core sets them.
function applyLimits(): void {
  const range = (id: string, max: number, min?: number) => {
    const input = document.getElementById(id) as HTMLInputElement;
    input.max = String(max);
    if (min !== undefined) {
      input.min = String(min);
    }
  };
  range('settings_table_width', limits.maxSize, limits.minSize);
  range('worksheet_size', limits.maxExerciseSize, limits.minExerciseSize);
  range('worksheet_count', limits.maxStudents);
  range('worksheet_seed', limits.maxSeed);
}

function applyLanguage(chosen: Language): void {
  setLanguage(chosen);
  document.documentElement.lang = chosen;
  for (const [id, text] of staticTexts) {
    (document.getElementById(id) as HTMLElement).textContent = tr(text);
  }
  for (const [id, name] of accessibleNames) {
    (document.getElementById(id) as HTMLElement).setAttribute('aria-label', tr(name));
  }
  (document.getElementById('program_version') as HTMLElement).textContent = tr('version', PROGRAM_VERSION);
  const other = chosen === 'ru' ? 'en' : 'ru';
  const switcher = document.getElementById('language') as HTMLButtonElement;
  switcher.textContent = tr('otherLanguage');
  switcher.lang = other;
  showWhatThePageLacks();
  form.showCounters();
  form.showRunState();
  form.showStage();
  form.board.nameCells();
  rules?.showSummary();
}

async function runLocked(run: () => Promise<void>): Promise<void> {
  if (!form.enter('running')) {
    return;
  }
  form.pacing.startRun();
  try {
    await run();
  } finally {
    form.flush();
    form.pacing.endRun();
    form.leave();
  }
}

async function main(): Promise<void> {
  applyLimits();
  wireViewCommands(form.boardElement);
  const asked = new URLSearchParams(location.search).get('lang');
  applyLanguage(asked === 'en' || asked === 'ru' ? asked : browserLanguage(navigator.languages));
  const status = document.getElementById('load_status') as HTMLElement;
  status.textContent = tr('loadingProgram');
  let run: RunModule;
  try {
    run = await RunModule.load(page, startSeed());
  } catch (error) {
    // The commands stay off: nothing they could run is there.
    status.textContent = tr('programNotLoaded', String(error)).replace(/\r/g, '\n');
    status.classList.add('failed');
    status.setAttribute('role', 'alert');
    return;
  }
  status.hidden = true;
  form.pacing.control = run.runControl();
  form.showRunState();
  run.setLanguage(language() === 'en');
  for (const control of document.querySelectorAll<HTMLButtonElement>('button[data-waits]')) {
    control.disabled = false;
  }
  const ruleDialog = new RuleDialog(run);
  rules = ruleDialog;
  form.blockLength = () => run.blockLength();
  form.onWidthChange = (size) => {
    run.showSize(size);
    // The rule's line names the side the size makes.
    ruleDialog.showSummary();
  };
  form.widthChanged();
  const solve = new SolveUi(form, {
    putStencil: (key) => run.putStencil(key),
    keepBoard: (slot) => run.keepBoard(slot),
    putBoardBack: (slot) => run.putBoardBack(slot),
    rule: () => ruleDialog.current,
    setRule: (rule) => run.setRule(rule),
  });

  form.encryptButton.addEventListener('click', () => {
    const refusal = run.checkEncrypt(form.source.text);
    if (refusal !== Refusal.None) {
      void showWarning(refusalWords(run, refusal, '', ''));
      return;
    }
    void runLocked(() => run.encrypt());
  });
  form.decryptButton.addEventListener('click', () => {
    const key = form.key.text;
    const cryptogram = form.cryptogram.text;
    const refusal = run.checkDecrypt(key, cryptogram);
    if (refusal !== Refusal.None) {
      void refuseDecryption(form, run, refusal);
      return;
    }
    void runLocked(() => run.decrypt()).then(() => showSourceStart(form));
  });
  watchSourcePastes(form, run);
  form.ruleButton.addEventListener('click', () => ruleDialog.open());
  form.pauseButton.addEventListener('click', () => form.pacing.command('pause-or-continue'));
  form.stepButton.addEventListener('click', () => form.pacing.command('next-step'));
  form.finishButton.addEventListener('click', () => form.pacing.command('finish'));

  const fileInput = document.getElementById('open_file') as HTMLInputElement;
  form.openButton.addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', () => {
    const file = fileInput.files?.[0];
    fileInput.value = '';
    if (file && form.activity === 'idle') {
      void openText(form, run, file);
    }
  });
  form.saveButton.addEventListener('click', () => void saveKeyAndCryptogram(form, run));
  form.exportButton.addEventListener('click', () => void exportStencil(form, run));
  form.crackButton.addEventListener('click', () => void solve.start());
  const worksheet = new WorksheetDialog(run);
  form.worksheetButton.addEventListener('click', () => worksheet.open());
  const check = new CheckDialog(run);
  form.checkButton.addEventListener('click', () => check.open());
  (document.getElementById('language') as HTMLButtonElement).addEventListener('click', () => {
    applyLanguage(language() === 'ru' ? 'en' : 'ru');
    run.setLanguage(language() === 'en');
  });

  // The window's shortcuts for a run, and for its file and solve commands.
  document.addEventListener('keydown', (event) => {
    // An open dialog has the keyboard: nothing behind it is commanded.
    if (document.querySelector('dialog[open]')) {
      return;
    }
    const pacing = form.pacing;
    const command = (() => {
      if (event.key === 'F8' || event.key === 'Pause') return () => pacing.command('pause-or-continue');
      if (event.key === 'F10') return () => pacing.command('next-step');
      if (event.key === 'Escape' && form.activity === 'solving') return () => solve.cancel();
      if (event.key === 'F9') return () => pacing.command('finish');
      if (event.ctrlKey && !event.shiftKey && event.key.toLowerCase() === 'o') return () => form.openButton.click();
      if (event.ctrlKey && !event.shiftKey && event.key.toLowerCase() === 's') return () => form.saveButton.click();
      if (event.ctrlKey && event.shiftKey && event.key.toLowerCase() === 'e') return () => form.exportButton.click();
      if (event.ctrlKey && event.shiftKey && event.key.toLowerCase() === 'k') return () => form.crackButton.click();
      return null;
    })();
    if (command) {
      event.preventDefault();
      command();
    }
  });
  // When the page became usable, counted from the start of its loading.
  document.body.dataset.readyAt = performance.now().toFixed(0);
  document.body.dataset.ready = 'true';
  registerServiceWorker(language);
}

void main();

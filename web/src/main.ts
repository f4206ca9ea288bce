// The page: the window's controls on the program's own engine, compiled to
// WebAssembly; a run's pauses yield to the browser, so the page stays usable.
import { CheckDialog, checkTexts } from './check_dialog';
import { exportStencil, openText, saveKeyAndCryptogram } from './files';
import { Form } from './form';
import { registerServiceWorker } from './offline';
import { refuseDecryption, showSourceStart, watchSourcePastes } from './pasted_fields';
import { refusalWords } from './refusal_words';
import { RuleDialog, ruleTexts } from './rule_dialog';
import { Refusal, RunModule, RunPage } from './run_module';
import { SolveUi } from './solve_ui';
import { Language, browserLanguage, language, setLanguage, tr } from './texts';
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

const staticTexts: Array<[string, string]> = [
  ['label1', 'Шифратор «Зильмарин»'],
  ['Button1', 'Шифровать'],
  ['Button2', 'Расшифровать'],
  ['action_next_step', 'Следующий шаг'],
  ['action_finish', 'Завершить без пауз'],
  ['action_open_text', 'Открыть текст…'],
  ['action_save', 'Сохранить ключ и криптограмму…'],
  ['action_export_stencil', 'Экспорт трафарета…'],
  ['action_crack', 'Взломать криптограмму…'],
  ['solve_title', 'Взлом криптограммы'],
  ['solve_cancel', 'Отмена'],
  ['solve_insert', 'Вставить в поля'],
  ['solve_close', 'Закрыть'],
  ['solve_start', 'Начать'],
  ['solve_search_longer', 'Искать дольше'],
  ['solve_restore', 'Вернуть прежние поля'],
  ['label_known_words', 'Известные слова (необязательно):'],
  ['label_known_start', 'Начало сообщения (необязательно):'],
  ['solve_board_note', 'Решётку окна — чётной стороны 2N, с поворотом по часовой стрелке и текстом с начала — поля принимают одним блоком, а в этой криптограмме их несколько, поэтому ключ и текст в поля не вставляются: ключ нарисован ниже («#» — отверстие), их можно скопировать.'],
  ['notice_maker', 'Учебный шифратор'],
  ['run_key_pause', 'пауза и продолжение'],
  ['run_key_step', 'следующий шаг'],
  ['run_key_finish', 'завершить без пауз'],
  ...worksheetTexts,
  ...checkTexts,
  ...ruleTexts,
];
const accessibleNames: Array<[string, string]> = [
  ['settings_table_width', 'Размерность малой решётки'],
  ['settings_animation_speed', 'Скорость анимации'],
  ['edit_source_text', 'Исходный текст'],
  ['edit_key_text', 'Ключ криптограммы'],
  ['edit_kriptogramma_text', 'Криптограмма'],
  ['table_block', 'Доска шифрования'],
  ['solve_key_drawing', 'Найденный ключ'],
  ['worksheet_sentences_file', 'Файл предложений'],
];

function applyLanguage(chosen: Language): void {
  setLanguage(chosen);
  document.documentElement.lang = chosen;
  for (const [id, text] of staticTexts) {
    (document.getElementById(id) as HTMLElement).textContent = tr(text);
  }
  for (const [id, name] of accessibleNames) {
    (document.getElementById(id) as HTMLElement).setAttribute('aria-label', tr(name));
  }
  (document.getElementById('program_version') as HTMLElement).textContent = tr('Версия %1', PROGRAM_VERSION);
  const other = chosen === 'ru' ? 'en' : 'ru';
  const switcher = document.getElementById('language') as HTMLButtonElement;
  switcher.textContent = other === 'en' ? 'English' : 'Русский';
  switcher.lang = other;
  form.showCounters();
  form.showRunState();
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
  const asked = new URLSearchParams(location.search).get('lang');
  applyLanguage(asked === 'en' || asked === 'ru' ? asked : browserLanguage(navigator.languages));
  const status = document.getElementById('load_status') as HTMLElement;
  status.textContent = tr('Загрузка программы…');
  let run: RunModule;
  try {
    run = await RunModule.load(page, startSeed());
  } catch (error) {
    // The commands stay off: nothing they could run is there.
    status.textContent = tr('Программа не загрузилась (%1).\rПроверьте соединение и обновите страницу', String(error)).replace(/\r/g, '\n');
    status.classList.add('failed');
    status.setAttribute('role', 'alert');
    return;
  }
  status.hidden = true;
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
  form.pauseButton.addEventListener('click', () =>
    form.pacing.state === 'paused' ? form.pacing.resume() : form.pacing.pause(),
  );
  form.stepButton.addEventListener('click', () => form.pacing.stepOnce());
  form.finishButton.addEventListener('click', () => form.pacing.finish());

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
      if (event.key === 'F8' || event.key === 'Pause') {
        return () => (pacing.state === 'paused' ? pacing.resume() : pacing.pause());
      }
      if (event.key === 'F10') return () => pacing.stepOnce();
      if (event.key === 'Escape' && form.activity === 'solving') return () => solve.cancel();
      if (event.key === 'F9') return () => pacing.finish();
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
  registerServiceWorker();
}

void main();

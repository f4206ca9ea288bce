// Fields that take what people paste: a key pasted with its line breaks,
// spaces or cryptogram is refused by its cause, with a command that puts the
// parts where they belong; a source pasted past the field's limit is said
// under the field, with the way to more. The rules are the core's
// (common/pasted_key.h), as in the window.
import type { Form } from './form';
import { messages } from './page_texts';
import { refusalWords } from './refusal_words';
import { Refusal, type RunModule } from './run_module';
import { language } from './texts';
import { showWarning } from './warning';

// Decrypt's refusal, offering to take a pasted key apart where the field holds one.
export async function refuseDecryption(form: Form, run: RunModule, refusal: Refusal): Promise<void> {
  const key = form.key.text;
  const cryptogram = form.cryptogram.text;
  const pasted =
    refusal === Refusal.KeyWrongLength || refusal === Refusal.CryptogramEmpty
      ? run.pastedKey(key, language() === 'en')
      : null;
  if (!pasted || (refusal === Refusal.CryptogramEmpty && !pasted.withCryptogram)) {
    await showWarning(refusalWords(run, refusal, key, cryptogram));
    return;
  }
  const words = refusal === Refusal.CryptogramEmpty ? messages.cryptogramEmpty() : pasted.refusal;
  if (await showWarning(words, pasted.command)) {
    form.key.text = pasted.key;
    if (pasted.withCryptogram) {
      form.cryptogram.text = pasted.cryptogram;
    }
    form.flush();
  }
}

// Says under the source field when a paste was cut, until its text next changes.
export function watchSourcePastes(form: Form, run: RunModule): void {
  const note = document.getElementById('source_note') as HTMLElement;
  const field = form.source.element;
  let cut: { pasted: number; taken: number } | null = null;
  field.addEventListener('paste', (event) => {
    const pasted = ((event as ClipboardEvent).clipboardData?.getData('text/plain') ?? '').replace(/\r?\n/g, '').length;
    const selected = (field.selectionEnd ?? 0) - (field.selectionStart ?? 0);
    const room = Math.max(0, form.sourceLimit - (field.value.length - selected));
    cut = pasted > room ? { pasted, taken: room } : null;
  });
  const changed = form.source.onChange;
  form.source.onChange = () => {
    changed();
    if (cut) {
      note.textContent = run.sourceCutWords(cut.pasted, cut.taken, form.size, language() === 'en');
      note.hidden = false;
      cut = null;
    } else if (!note.hidden) {
      note.hidden = true;
      note.textContent = '';
    }
  };
}

// After a decryption the source shows from its start, where the text is read,
// unless the user is in the field.
export function showSourceStart(form: Form): void {
  const field = form.source.element;
  if (document.activeElement !== field) {
    field.setSelectionRange(0, 0);
    field.scrollLeft = 0;
  }
}

// Texts opened from a file, the key and cryptogram saved to one, and the
// stencil exported as a drawing: the same files as the desktop program's.
import type { Form } from './form';
import { messages } from './page_texts';
import { refusalWords } from './refusal_words';
import { Refusal, type RunModule } from './run_module';
import { language, tr } from './texts';
import { showWarning } from './warning';

export function download(bytes: Uint8Array | string, name: string, type: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

export async function openText(form: Form, run: RunModule, file: File): Promise<void> {
  const opened = run.openText(new Uint8Array(await file.arrayBuffer()));
  switch (opened.kind) {
    case 'not-utf8':
      await showWarning(messages.notUtf8(file.name, opened.offset));
      return;
    case 'key':
      form.key.text = opened.key;
      form.cryptogram.text = opened.cryptogram;
      form.flush();
      return;
    case 'text':
      // As a paste would: no more than the user may enter.
      form.source.text = opened.source.slice(0, form.sourceLimit);
      form.flush();
  }
}

// The key, read as the window reads it under the page's rule: the stencil's
// digits, or a warning.
async function stencilDigits(form: Form, run: RunModule): Promise<string | null> {
  const key = form.key.text;
  const { refusal, digits } = run.stencilDigits(key);
  if (refusal !== Refusal.None) {
    await showWarning(refusalWords(run, refusal, key, ''));
    return null;
  }
  return digits;
}

export async function saveKeyAndCryptogram(form: Form, run: RunModule): Promise<void> {
  if (form.key.text === '') {
    await showWarning(messages.keyEmpty());
    return;
  }
  if (form.cryptogram.text === '') {
    await showWarning(messages.cryptogramEmpty());
    return;
  }
  // The key as one line of digits, whatever spaces or breaks the field has.
  const digits = await stencilDigits(form, run);
  if (digits === null) {
    return;
  }
  download(run.keyFileBytes(digits, form.cryptogram.text), tr('keyFileName'), 'text/plain;charset=utf-8');
}

export async function exportStencil(form: Form, run: RunModule): Promise<void> {
  const digits = await stencilDigits(form, run);
  if (digits !== null) {
    download(run.stencilSheetSvg(form.key.text, language() === 'en'), tr('stencilFileName'), 'image/svg+xml');
  }
}

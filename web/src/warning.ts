// The warning box: modal, its two lines, one OK button that has the focus.
import { tr } from './texts';

export function showWarning(message: string): Promise<void> {
  const dialog = document.getElementById('warning') as HTMLDialogElement;
  (document.getElementById('warning_title') as HTMLElement).textContent = tr('warning');
  (document.getElementById('warning_text') as HTMLElement).textContent = message.replace(/\r/g, '\n');
  const returnFocus = document.activeElement;
  dialog.showModal();
  (document.getElementById('warning_ok') as HTMLButtonElement).focus();
  return new Promise((resolve) => {
    dialog.addEventListener(
      'close',
      () => {
        if (returnFocus instanceof HTMLElement) {
          returnFocus.focus();
        }
        resolve();
      },
      { once: true },
    );
  });
}

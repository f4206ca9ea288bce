// The warning box: modal, its two lines, one OK button that has the focus, and
// when asked a second button for the command that mends the input.
import { tr } from './texts';

// True when the command's button closed the box.
export function showWarning(message: string, command = ''): Promise<boolean> {
  const dialog = document.getElementById('warning') as HTMLDialogElement;
  (document.getElementById('warning_title') as HTMLElement).textContent = tr('warning');
  (document.getElementById('warning_text') as HTMLElement).textContent = message.replace(/\r/g, '\n');
  const mend = document.getElementById('warning_command') as HTMLButtonElement;
  mend.textContent = command;
  mend.hidden = command === '';
  const returnFocus = document.activeElement;
  dialog.returnValue = '';
  dialog.showModal();
  (document.getElementById('warning_ok') as HTMLButtonElement).focus();
  return new Promise((resolve) => {
    dialog.addEventListener(
      'close',
      () => {
        if (returnFocus instanceof HTMLElement) {
          returnFocus.focus();
        }
        resolve(command !== '' && dialog.returnValue === 'command');
      },
      { once: true },
    );
  });
}

// The break's dialog, modal as the page's other dialogs: the step that opens
// it puts the focus on its first control, and the steps that close it put the
// focus back on «Взломать криптограмму…». Esc is the step's own way out:
// «Отмена» while the break runs, «Закрыть» after its verdict.
export class SolveDialog {
  constructor(
    private readonly dialog: HTMLDialogElement,
    onEscape: () => void,
  ) {
    // The browser would close it alone, and leave the break running behind it.
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      onEscape();
    });
  }

  get isOpen(): boolean {
    return this.dialog.open;
  }

  open(): void {
    if (!this.dialog.open) this.dialog.showModal();
  }

  close(): void {
    if (this.dialog.open) this.dialog.close();
  }
}

// The board of cells on the page: a grid whose cells show their texts, the
// covered ones as the stencil's dark plates, and the selection of the last step.
//
// Changes are kept and written to the page together when the browser is about
// to show them (flush, or the next frame): a run without pauses makes many
// steps a frame, and only the last state of each cell can be seen.

import { OPAQUE_MARK } from '../generated/words';

export { OPAQUE_MARK };

export class BoardView {
  private columns = 0;
  private rows = 0;
  private cells: HTMLDivElement[] = [];
  private texts: string[] = [];
  private selected: HTMLDivElement[] = [];
  private pendingCells = new Set<number>();
  private pendingSelection: [number, number, number, number] | null = null;
  private flushAsked = false;

  constructor(private readonly element: HTMLElement) {}

  get columnCount(): number {
    return this.columns;
  }
  get rowCount(): number {
    return this.rows;
  }

  setSize(columns: number, rows: number): void {
    if (columns === this.columns && rows === this.rows) {
      return;
    }
    this.columns = columns;
    this.rows = rows;
    this.selected = [];
    this.pendingCells.clear();
    this.pendingSelection = null;
    this.element.replaceChildren();
    this.element.style.setProperty('--columns', String(columns));
    this.element.style.setProperty('--rows', String(rows));
    this.cells = [];
    this.texts = [];
    for (let row = 0; row < rows; ++row) {
      const line = document.createElement('div');
      line.setAttribute('role', 'row');
      for (let column = 0; column < columns; ++column) {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        cell.className = 'cell';
        line.append(cell);
        this.cells.push(cell);
        this.texts.push('');
      }
      this.element.append(line);
    }
  }

  // Cells beyond the visible size are kept by the engine, not shown here.
  setCell(column: number, row: number, text: string): void {
    if (column < 0 || row < 0 || column >= this.columns || row >= this.rows) {
      return;
    }
    const index = row * this.columns + column;
    if (this.texts[index] === text) {
      return;
    }
    this.texts[index] = text;
    this.pendingCells.add(index);
    this.askFlush();
  }

  cellText(column: number, row: number): string {
    return this.texts[row * this.columns + column] ?? '';
  }

  // The region from (left, top) to (right, bottom), both included.
  select(left: number, top: number, right: number, bottom: number): void {
    this.pendingSelection = [left, top, right, bottom];
    this.askFlush();
  }

  // Writes the kept changes to the page.
  flush(): void {
    for (const index of this.pendingCells) {
      const cell = this.cells[index];
      const text = this.texts[index];
      const opaque = text === OPAQUE_MARK;
      cell.classList.toggle('opaque', opaque);
      cell.textContent = opaque ? '' : text;
      // A covered cell has no text of its own to be read by.
      if (opaque) {
        cell.setAttribute('aria-label', '■');
      } else {
        cell.removeAttribute('aria-label');
      }
    }
    this.pendingCells.clear();
    if (this.pendingSelection) {
      const [left, top, right, bottom] = this.pendingSelection;
      this.pendingSelection = null;
      for (const cell of this.selected) {
        cell.classList.remove('selected');
      }
      this.selected = [];
      for (let row = Math.max(0, top); row <= Math.min(bottom, this.rows - 1); ++row) {
        for (let column = Math.max(0, left); column <= Math.min(right, this.columns - 1); ++column) {
          const cell = this.cells[row * this.columns + column];
          cell.classList.add('selected');
          this.selected.push(cell);
        }
      }
    }
  }

  private askFlush(): void {
    if (!this.flushAsked) {
      this.flushAsked = true;
      requestAnimationFrame(() => {
        this.flushAsked = false;
        this.flush();
      });
    }
  }
}

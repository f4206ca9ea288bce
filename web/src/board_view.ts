// The board of cells on the page: a grid whose cells show their texts, the
// covered ones as the stencil's dark plates, and the selection of the last step.
// For assistive technology it is a grid of rows and cells, each named by its
// text, «пусто» or «закрыто» as the window names them, and, while the stencil
// lies on the board, an open one as a hole; the step's cells are the current ones.
//
// Changes are kept and written to the page together when the browser is about
// to show them (flush, or the next frame): a run without pauses makes many
// steps a frame, and only the last state of each cell can be seen.

import { OPAQUE_MARK } from '../generated/words';
import { BoardCursor } from './board_cursor';
import { tr } from './texts';

export { OPAQUE_MARK };

// A cell's letters are sized by how many characters it holds (CSS reads the
// attribute, which a cell of one character or none goes without): a letter as
// large as its cell allows, a number of three digits still within it.
function showLength(cell: HTMLElement, text: string): void {
  const length = Math.min(3, [...text].length);
  if (length > 1) {
    cell.dataset.chars = String(length);
  } else {
    delete cell.dataset.chars;
  }
}

export class BoardView {
  private columns = 0;
  private rows = 0;
  private cells: HTMLDivElement[] = [];
  private texts: string[] = [];
  private selected: HTMLDivElement[] = [];
  private pendingCells = new Set<number>();
  private pendingSelection: [number, number, number, number] | null = null;
  private flushAsked = false;
  // Covered cells on the board: while there are any, the others are holes.
  private covered = 0;
  private readonly cursor: BoardCursor;

  constructor(private readonly element: HTMLElement) {
    this.cursor = new BoardCursor(element, (column, row) => this.cells[row * this.columns + column]);
  }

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
    this.covered = 0;
    this.element.replaceChildren();
    this.element.style.setProperty('--columns', String(columns));
    this.element.style.setProperty('--rows', String(rows));
    this.element.setAttribute('aria-colcount', String(columns));
    this.element.setAttribute('aria-rowcount', String(rows));
    this.cells = [];
    this.texts = [];
    for (let row = 0; row < rows; ++row) {
      const line = document.createElement('div');
      line.setAttribute('role', 'row');
      for (let column = 0; column < columns; ++column) {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        cell.className = 'cell';
        cell.id = `cell_${row}_${column}`;
        line.append(cell);
        this.cells.push(cell);
        this.texts.push('');
      }
      this.element.append(line);
    }
    this.nameCells();
    this.cursor.reset(columns, rows);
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
    const coveredBefore = this.covered;
    for (const index of this.pendingCells) {
      const cell = this.cells[index];
      const text = this.texts[index];
      const opaque = text === OPAQUE_MARK;
      if (opaque !== cell.classList.contains('opaque')) {
        this.covered += opaque ? 1 : -1;
      }
      cell.classList.toggle('opaque', opaque);
      cell.textContent = opaque ? '' : text;
      showLength(cell, text);
    }
    // The stencil laid on the board or lifted from it makes every cell a hole
    // or no longer one.
    if ((coveredBefore > 0) !== (this.covered > 0)) {
      this.nameCells();
    } else {
      for (const index of this.pendingCells) {
        this.nameCell(index);
      }
    }
    this.pendingCells.clear();
    if (this.pendingSelection) {
      this.flushSelection(this.pendingSelection);
      this.pendingSelection = null;
    }
  }

  // Every cell's name again, in the page's language now.
  nameCells(): void {
    for (let index = 0; index < this.cells.length; ++index) {
      this.nameCell(index);
    }
  }

  private nameCell(index: number): void {
    const cell = this.cells[index];
    const text = this.texts[index];
    if (text === OPAQUE_MARK) {
      cell.setAttribute('aria-label', tr('cellCovered'));
    } else if (this.covered > 0) {
      cell.setAttribute('aria-label', text === '' ? tr('cellHole') : `${text}, ${tr('cellHole')}`);
    } else if (text === '') {
      cell.setAttribute('aria-label', tr('cellEmpty'));
    } else {
      // Its text is its name.
      cell.removeAttribute('aria-label');
    }
  }

  private flushSelection([left, top, right, bottom]: [number, number, number, number]): void {
    for (const cell of this.selected) {
      cell.classList.remove('selected');
      cell.removeAttribute('aria-current');
    }
    this.selected = [];
    for (let row = Math.max(0, top); row <= Math.min(bottom, this.rows - 1); ++row) {
      for (let column = Math.max(0, left); column <= Math.min(right, this.columns - 1); ++column) {
        const cell = this.cells[row * this.columns + column];
        cell.classList.add('selected');
        cell.setAttribute('aria-current', 'true');
        this.selected.push(cell);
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

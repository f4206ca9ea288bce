// The board's cursor for the keyboard: the arrow keys, Home and End move it
// through the cells and a screen reader reads the cell it is on. The board
// itself keeps the focus (its cell is its active descendant), so that the
// focus neither leaves the board when a new size replaces the cells nor moves
// with a run's steps, and the board keeps its place in the keyboard's order.

type CellAt = (column: number, row: number) => HTMLElement | undefined;

export class BoardCursor {
  private columns = 0;
  private rows = 0;
  private column = 0;
  private row = 0;

  constructor(
    private readonly board: HTMLElement,
    private readonly cellAt: CellAt,
  ) {
    board.addEventListener('keydown', (event) => {
      const target = this.target(event);
      if (target) {
        event.preventDefault();
        this.moveTo(target[0], target[1], true);
      }
    });
    // A cell pressed with the mouse or a finger is where the keys go on from.
    board.addEventListener('pointerdown', (event) => {
      const cell = (event.target as HTMLElement).closest<HTMLElement>('[role=gridcell]');
      const place = cell?.id.match(/^cell_(\d+)_(\d+)$/);
      if (place) {
        this.moveTo(Number(place[2]), Number(place[1]), false);
      }
    });
  }

  reset(columns: number, rows: number): void {
    this.columns = columns;
    this.rows = rows;
    this.moveTo(0, 0, false);
  }

  private target(event: KeyboardEvent): [number, number] | null {
    if (event.altKey || event.metaKey || event.shiftKey) {
      return null;
    }
    const lastColumn = this.columns - 1;
    const lastRow = this.rows - 1;
    switch (event.key) {
      case 'ArrowLeft':
        return [this.column - 1, this.row];
      case 'ArrowRight':
        return [this.column + 1, this.row];
      case 'ArrowUp':
        return [this.column, this.row - 1];
      case 'ArrowDown':
        return [this.column, this.row + 1];
      case 'Home':
        return event.ctrlKey ? [0, 0] : [0, this.row];
      case 'End':
        return event.ctrlKey ? [lastColumn, lastRow] : [lastColumn, this.row];
      default:
        return null;
    }
  }

  private moveTo(column: number, row: number, shown: boolean): void {
    this.board.querySelector('.cursor')?.classList.remove('cursor');
    this.column = Math.min(Math.max(column, 0), Math.max(this.columns - 1, 0));
    this.row = Math.min(Math.max(row, 0), Math.max(this.rows - 1, 0));
    const cell = this.cellAt(this.column, this.row);
    if (!cell) {
      this.board.removeAttribute('aria-activedescendant');
      return;
    }
    cell.classList.add('cursor');
    this.board.setAttribute('aria-activedescendant', cell.id);
    if (shown) {
      cell.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    }
  }
}

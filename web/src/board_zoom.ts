// How large the board is seen: its zoom, the whole board fitted to the space
// it has, and full screen for a projector, the board with the run's controls.
//
// The zoom scales the board's cells and letters alike, never the page: the
// keys the browser zooms the page with (Ctrl++, Ctrl+−, Ctrl+0) zoom the board
// only when the board or its view commands have the keyboard or the board is
// full screen, and Ctrl+wheel only over the board. Anywhere else they stay the
// browser's, which a reader who enlarges the whole page relies on; the page's
// own buttons zoom the board from anywhere.
import { limits } from '../generated/words';

const steps: readonly number[] = limits.zoomSteps;
// Zooms this close are the same step: a fitted zoom a hair below 1 steps to 1.1.
const sameStep = 1e-3;
// A wheel's notch in each of the wheel's delta modes (pixels, lines, pages).
const notchByMode = [100, 3, 1];

// The zoom one step in (`by` > 0) or out (< 0) along the steps the window takes.
export function stepZoom(zoom: number, by: number): number {
  let result = zoom;
  for (; by > 0; --by) {
    result = steps.find((step) => step > result + sameStep) ?? steps[steps.length - 1];
  }
  for (; by < 0; ++by) {
    result = [...steps].reverse().find((step) => step < result - sameStep) ?? steps[0];
  }
  return result;
}

const clampZoom = (zoom: number) => Math.min(Math.max(zoom, steps[0]), steps[steps.length - 1]);

export interface ViewControls {
  board: HTMLElement;
  // What goes full screen: the board and the controls beside it.
  frame: HTMLElement;
  controls: HTMLElement;
  commands: HTMLElement;
  fullScreenButton: HTMLButtonElement;
}

export class BoardZoom {
  private zoom = 1;
  private fitting = false;
  // The zoom before full screen, given back when it is left.
  private before = { zoom: 1, fitting: false };
  private wheelDelta = 0;

  constructor(private readonly view: ViewControls) {
    document.addEventListener('keydown', (event) => this.key(event));
    view.board.addEventListener('wheel', (event) => this.wheel(event), { passive: false });
    document.addEventListener('fullscreenchange', () => this.fullScreenChanged());
    addEventListener('resize', () => {
      if (this.fitting) {
        this.apply(this.fittedZoom());
      }
    });
  }

  get current(): number {
    return this.zoom;
  }

  zoomIn(): void {
    this.set(stepZoom(this.zoom, 1));
  }
  zoomOut(): void {
    this.set(stepZoom(this.zoom, -1));
  }
  actualSize(): void {
    this.set(1);
  }
  fit(): void {
    this.fitting = true;
    this.apply(this.fittedZoom());
    if (!this.fullScreen()) {
      this.view.board.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    }
  }
  toggleFullScreen(): void {
    if (this.fullScreen()) {
      void document.exitFullscreen();
    } else {
      void this.view.frame.requestFullscreen();
    }
  }

  private fullScreen(): boolean {
    return document.fullscreenElement === this.view.frame;
  }

  private set(zoom: number): void {
    this.fitting = false;
    this.apply(zoom);
  }

  private apply(zoom: number): void {
    this.zoom = clampZoom(zoom);
    this.view.board.style.setProperty('--zoom', String(this.zoom));
  }

  // The zoom at which the whole board fits the space beside the controls:
  // the page's width and the screen's height, or the full screen's.
  private fittedZoom(): number {
    const { board, frame, controls } = this.view;
    const style = getComputedStyle(frame);
    const px = (value: string) => parseFloat(value) || 0;
    const besideControls = style.flexDirection === 'row' && controls.getBoundingClientRect().width > 0;
    const width =
      frame.clientWidth - px(style.paddingLeft) - px(style.paddingRight) -
      (besideControls ? controls.getBoundingClientRect().width + px(style.columnGap) : 0);
    const margin = 8;
    const height = this.fullScreen()
      ? frame.clientHeight - px(style.paddingTop) - px(style.paddingBottom)
      : innerHeight - 2 * margin;
    const borders = board.offsetWidth - board.clientWidth;
    const side = Math.min(width, height) - borders;
    // The side at the zoom of 1, measured: the page's style sets it.
    board.style.setProperty('--zoom', '1');
    const sideAtOne = board.getBoundingClientRect().width - borders;
    board.style.setProperty('--zoom', String(this.zoom));
    return side > 0 && sideAtOne > 0 ? side / sideAtOne : 1;
  }

  private fullScreenChanged(): void {
    const on = this.fullScreen();
    this.view.fullScreenButton.setAttribute('aria-pressed', String(on));
    if (on) {
      this.before = { zoom: this.zoom, fitting: this.fitting };
      this.fit();
    } else if (this.before.fitting) {
      this.fit();
    } else {
      this.set(this.before.zoom);
    }
  }

  // Over the board, its view commands or in full screen only (see above).
  private key(event: KeyboardEvent): void {
    if (document.querySelector('dialog[open]')) {
      return;
    }
    if (event.key === 'F11' && !event.ctrlKey && !event.altKey && !event.shiftKey) {
      event.preventDefault();
      this.toggleFullScreen();
      return;
    }
    // The browser leaves full screen on Esc itself where it may; where it
    // gives the key to the page, the page leaves it.
    if (event.key === 'Escape' && this.fullScreen()) {
      void document.exitFullscreen();
      return;
    }
    const focus = document.activeElement;
    const over = this.fullScreen() || this.view.board.contains(focus) || this.view.commands.contains(focus);
    if (!over || !event.ctrlKey || event.altKey || event.metaKey) {
      return;
    }
    const command = (() => {
      if (event.key === '+' || event.key === '=') return () => this.zoomIn();
      if (event.key === '-' || event.key === '_') return () => this.zoomOut();
      if (event.key === '0') return () => this.actualSize();
      if (event.key === '9') return () => this.fit();
      return null;
    })();
    if (command) {
      event.preventDefault();
      command();
    }
  }

  private wheel(event: WheelEvent): void {
    if (!event.ctrlKey) {
      return;
    }
    event.preventDefault();
    // One step a notch; a touchpad's many small deltas add up to notches.
    const notch = notchByMode[event.deltaMode] ?? 1;
    this.wheelDelta -= event.deltaY;
    const notches = Math.trunc(this.wheelDelta / notch);
    this.wheelDelta -= notches * notch;
    if (notches !== 0) {
      this.set(stepZoom(this.zoom, notches));
    }
  }
}

// The board's view commands on the page: zoom in and out, the actual size,
// the whole board in view and full screen, in the window's words.
import { BoardZoom } from './board_zoom';
import type { WordName } from './texts';

export const viewTexts: Array<[string, WordName]> = [
  ['action_zoom_in', 'zoomIn'],
  ['action_zoom_out', 'zoomOut'],
  ['action_actual_size', 'actualSize'],
  ['action_fit_board', 'fitBoard'],
  ['action_full_screen', 'fullScreen'],
];

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export function wireViewCommands(board: HTMLElement): BoardZoom {
  const zoom = new BoardZoom({
    board,
    frame: byId('layout'),
    controls: byId('controls'),
    commands: byId('view_commands'),
    fullScreenButton: byId('action_full_screen'),
  });
  const commands: Array<[string, () => void]> = [
    ['action_zoom_in', () => zoom.zoomIn()],
    ['action_zoom_out', () => zoom.zoomOut()],
    ['action_actual_size', () => zoom.actualSize()],
    ['action_fit_board', () => zoom.fit()],
    ['action_full_screen', () => zoom.toggleFullScreen()],
  ];
  for (const [id, command] of commands) {
    byId<HTMLButtonElement>(id).addEventListener('click', command);
  }
  return zoom;
}

// The captions and counters of the page, in the current language.
import { tr } from './texts';

export const messages = {
  sourceEmpty: () => tr('sourceEmpty'),
  keyEmpty: () => tr('keyEmpty'),
  cryptogramEmpty: () => tr('cryptogramEmpty'),
  keyWrongLength: (length: number) => tr('keyWrongLength', length),
  cryptogramShorterThanKey: (cryptogram: number, key: number) => tr('cryptogramShorterThanKey', cryptogram, key),
  notUtf8: (name: string, offset: number) => tr('notUtf8', name, offset),
  modelMissing: (name: string) => tr('modelMissing', name),
  solverUnavailable: () => tr('solverUnavailable'),
};

export const captions = {
  tableWidth: (size: number) => tr('tableWidthCaption', size),
  animationSpeed: (speed: number) => tr('animationSpeedCaption', speed),
  source: (length: number, limit: number) => tr('sourceCaption', length, limit),
  key: (length: number) => tr('keyCaption', length),
  cryptogram: (length: number) => tr('cryptogramCaption', length),
};

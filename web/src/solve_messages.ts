// What the page and the solver's worker say to each other. The worker's words
// (refusals, warnings, progress, the verdict) come from the C++ core in the
// page's language, as every front end words them.
import type { GrilleRule } from './run_module';

export type SolveRequest = {
  // Every answer carries it, so that a cancelled solve's last words are told apart.
  job: number;
  // 0 Russian, 1 English.
  language: number;
  // One Int32 that the page sets to ask the solve to stop.
  cancel: SharedArrayBuffer;
} & (
  | { type: 'prepare'; cryptogram: string }
  | { type: 'solve'; words: string; start: string; threads: number; toTheLimit: boolean }
);

export interface Verdict {
  text: string;
  key: string;
  // The verdict's lines, one under another.
  lines: string;
  // The key drawn row by row, "#" for a hole.
  keyDrawing: string;
  // The message is text.slice(messageStart, messageStart + messageLength);
  // the rest is fill, before it for a message written backwards.
  messageStart: number;
  messageLength: number;
  // The board that takes the result when it fits: its N, and the rule it plays.
  size: number;
  rule: GrilleRule;
  convincing: boolean;
  fitsTheWindow: boolean;
  // The search gave up: nothing read as any language.
  readsAsNothing: boolean;
}

export type WorkerMessage = { job: number } & WorkerNews;
export type WorkerNews =
  | { type: 'loading' }
  | { type: 'ready'; notice: string }
  | { type: 'refused'; message: string }
  | { type: 'missing-model'; name: string }
  | { type: 'problem'; message: string }
  | { type: 'started' }
  | { type: 'progress'; text: string; key: string; elapsed: string }
  | { type: 'verdict'; verdict: Verdict }
  | { type: 'error'; reason: string }
  | { type: 'done' };

// What the page and the solver's worker say to each other. The worker's words
// (refusals, warnings, progress, the verdict) come from the C++ core in the
// page's language, as every front end words them.
import type { GrilleRule } from './run_module';

export type SolveRequest = {
  // Every answer carries it, so that a cancelled solve's last words are told apart.
  job: number;
  // 0 Russian, 1 English.
  language: number;
  // One Int32 that the page sets to ask the solve to stop; without shared
  // memory the page stops the worker instead.
  cancel: SharedArrayBuffer | ArrayBuffer;
} & (
  | { type: 'prepare'; cryptogram: string }
  | { type: 'solve'; words: string; start: string; threads: number; toTheLimit: boolean }
);

// What «Вставить в поля» puts into the page, as the core's break flow decides:
// the key's N and rule, the key, the whole text with its fill, and the
// cryptogram (repaired when a mistake in its writing was read around).
export interface Insertion {
  size: number;
  rule: GrilleRule;
  key: string;
  source: string;
  cryptogram: string;
}

// The verdict as web/cpp/solve_bindings.cpp writes it (VerdictJson).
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
  hasFill: boolean;
  convincing: boolean;
  fitsTheWindow: boolean;
  // The search gave up: nothing read as any language.
  readsAsNothing: boolean;
  // The cells of the key's board a mistake in writing concerns, row by row from 0.
  mistakeCells: number[];
  insert: Insertion;
}

// The module's answers, each to one call.
export type ModelsNews = { type: 'models'; names: string[] } | { type: 'refused'; message: string };
export type PrepareNews =
  | { type: 'ready'; notice: string }
  | { type: 'refused'; message: string }
  | { type: 'missing-model'; name: string };
export type SolveNews =
  | { type: 'verdict'; verdict: Verdict }
  | { type: 'problem'; message: string }
  | { type: 'error'; reason: string };

export type WorkerMessage = { job: number } & WorkerNews;
export type WorkerNews =
  | PrepareNews
  | SolveNews
  | { type: 'loading' }
  | { type: 'started' }
  | { type: 'progress'; text: string; key: string; elapsed: string }
  | { type: 'done' };

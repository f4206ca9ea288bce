// The run control of the program's core (common/run_control/), as the page
// drives it: the run's state, the commands given to it, which of the page's
// commands it allows, and its status line. The names come from the module
// (web/cpp/run_control_bindings.cpp); the page keeps no rule of its own.
import { HeapModule, readUnits } from './wasm_text';

export type RunState = 'idle' | 'running' | 'held' | 'one-step' | 'finishing';
export type RunCommand = 'start' | 'pause-or-continue' | 'next-step' | 'finish' | 'stop';
// The page's commands that a run may lock, by the core's names.
export type FormCommand =
  | 'encrypt'
  | 'decrypt'
  | 'table-width'
  | 'grille-rule'
  | 'open-text'
  | 'save'
  | 'export-stencil'
  | 'worksheets'
  | 'crack'
  | 'check-answer'
  | 'pause-or-continue'
  | 'next-step'
  | 'finish';

export interface RunControlExports extends HeapModule {
  _zl_run_names(table: number): number;
  _zl_run_state(): number;
  _zl_run_steps_shown(): number;
  _zl_run_command(command: number): number;
  _zl_run_shown_as_held(): number;
  _zl_run_command_enabled(command: number): number;
  _zl_run_locked_while_busy(command: number): number;
  _zl_run_status(english: number): void;
  _zl_result_units(): number;
  _zl_result_length(): number;
}

export class RunControl {
  private readonly states: string[];
  private readonly commands: string[];
  private readonly formCommands: string[];

  constructor(private readonly module: RunControlExports) {
    this.states = this.names(0);
    this.commands = this.names(1);
    this.formCommands = this.names(2);
  }

  get state(): RunState {
    return this.states[this.module._zl_run_state()] as RunState;
  }
  get stepsShown(): number {
    return this.module._zl_run_steps_shown();
  }
  // True when the run's state changed.
  command(command: RunCommand): boolean {
    return this.module._zl_run_command(this.index(this.commands, command)) !== 0;
  }
  get shownAsHeld(): boolean {
    return this.module._zl_run_shown_as_held() !== 0;
  }
  enabled(command: FormCommand): boolean {
    return this.module._zl_run_command_enabled(this.index(this.formCommands, command)) !== 0;
  }
  lockedWhileBusy(command: FormCommand): boolean {
    return this.module._zl_run_locked_while_busy(this.index(this.formCommands, command)) !== 0;
  }
  status(english: boolean): string {
    this.module._zl_run_status(english ? 1 : 0);
    return this.result();
  }

  private index(table: string[], name: string): number {
    const at = table.indexOf(name);
    if (at < 0) {
      throw new Error(`the run control has no ${name}`);
    }
    return at;
  }
  private names(table: number): string[] {
    this.module._zl_run_names(table);
    return this.result().split('\n').slice(0, -1);
  }
  private result(): string {
    return readUnits(this.module, this.module._zl_result_units(), this.module._zl_result_length());
  }
}

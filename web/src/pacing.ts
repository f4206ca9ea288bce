// How a run's steps are paced, and the user's hold on them: pause, one more
// step, finish without pauses, as the core's run control decides. A step that
// must wait hands the browser the thread until its pause is over, so the page
// handles its events meanwhile, as the window does inside a pause.
import { RunCommand, RunControl, RunState } from './run_control';

// How long a run without pauses may keep the browser from its events: a frame.
const FRAME_MS = 16;

// A macrotask that the browser does not delay: a pause of 0 ms still lets
// events and painting through, without the 4 ms floor of nested timers.
const channel = new MessageChannel();
const queued: Array<() => void> = [];
channel.port1.onmessage = () => queued.shift()?.();
function nextTask(): Promise<void> {
  return new Promise((resolve) => {
    queued.push(resolve);
    channel.port2.postMessage(0);
  });
}

export class Pacing {
  onChange: () => void = () => {};
  // The run module's control, once the module has loaded.
  control: RunControl | null = null;

  private wake: (() => void) | null = null;
  private timer = 0;
  // The state the page last showed.
  private shown: RunState = 'idle';
  // What is left of the pause of the step on screen.
  private remaining = 0;
  // When the browser last had a turn.
  private lastTurn = 0;

  get state(): RunState {
    return this.control?.state ?? 'idle';
  }
  get stepsShown(): number {
    return this.control?.stepsShown ?? 0;
  }

  startRun(): void {
    this.lastTurn = performance.now();
    this.command('start');
  }
  endRun(): void {
    this.command('stop');
    this.wakeUp();
  }

  // A step is on screen (counted, and a single step held, by the run module)
  // or a pause alone begins, with `pauseMs` left of its pause as the run's
  // schedule (common/step_schedule.h, kept by the run module) has it. True
  // when the run must wait for wait(): its pause, a hold, or a turn for the
  // browser to handle events and paint, at least once a frame at speed 100.
  show(counted: boolean, pauseMs: number): boolean {
    const state = this.state;
    if (state !== this.shown || (counted && state === 'held')) {
      this.changed();
    }
    this.remaining = state === 'running' ? pauseMs : 0;
    if (state === 'held' || this.remaining > 0) {
      return true;
    }
    return performance.now() - this.lastTurn >= FRAME_MS;
  }

  async wait(): Promise<void> {
    for (;;) {
      if (this.state === 'held') {
        await this.holdHere();
        // The user's command during the hold decides.
        if ((this.state as RunState) === 'running') {
          continue; // what was left of the pause is waited out
        }
        break; // one more step, or the finish: the rest of this pause is dropped
      }
      if (this.state !== 'running' || this.remaining <= 0) {
        await nextTask();
        // The user may have held the run meanwhile.
        if ((this.state as RunState) === 'held') {
          continue;
        }
        break;
      }
      const from = performance.now();
      await this.sleep(this.remaining);
      this.remaining -= performance.now() - from;
    }
    this.lastTurn = performance.now();
  }

  // The user's commands; where they make no sense the control ignores them.
  command(command: RunCommand): void {
    if (this.control?.command(command)) {
      this.wakeUp();
      this.changed();
    }
  }

  private changed(): void {
    this.shown = this.state;
    this.onChange();
  }

  // Waits while held.
  private async holdHere(): Promise<void> {
    while (this.state === 'held') {
      await new Promise<void>((resolve) => (this.wake = resolve));
    }
  }

  private sleep(ms: number): Promise<void> {
    return new Promise((resolve) => {
      this.wake = resolve;
      this.timer = window.setTimeout(() => this.wakeUp(), ms);
    });
  }

  private wakeUp(): void {
    window.clearTimeout(this.timer);
    const wake = this.wake;
    this.wake = null;
    wake?.();
  }
}

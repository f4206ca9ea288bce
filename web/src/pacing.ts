// How a run's steps are paced, and the user's hold on them: pause, one more
// step, finish without pauses. A step that must wait hands the browser the
// thread until its pause is over, so the page handles its events meanwhile, as
// the window does inside a pause.

export type RunState = 'idle' | 'running' | 'paused' | 'finishing';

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
  state: RunState = 'idle';
  stepsShown = 0;
  onChange: () => void = () => {};

  private wake: (() => void) | null = null;
  private timer = 0;
  private holdAfterNext = false;
  private stepping = false;
  // What is left of the pause of the step on screen.
  private remaining = 0;
  // When the browser last had a turn.
  private lastTurn = 0;

  startRun(): void {
    this.state = 'running';
    this.stepsShown = 0;
    this.holdAfterNext = false;
    this.stepping = false;
    this.lastTurn = performance.now();
    this.onChange();
  }
  endRun(): void {
    this.state = 'idle';
    this.wakeUp();
    this.onChange();
  }

  // A step is on screen (counted) or a pause alone begins (not counted), with
  // `pauseMs` left of its pause as the run's schedule (common/step_schedule.h,
  // kept by the run module) has it. True when the run must wait for wait():
  // its pause, a hold, or a turn for the browser to handle events and paint,
  // at least once a frame at speed 100.
  show(counted: boolean, pauseMs: number): boolean {
    if (counted) {
      ++this.stepsShown;
    }
    const before = this.state;
    if (this.holdAfterNext) {
      this.holdAfterNext = false;
      if (this.state === 'running') {
        this.state = 'paused';
      }
    }
    if (this.state !== before || this.state === 'paused') {
      this.onChange();
    }
    this.remaining = this.state === 'running' ? pauseMs : 0;
    if (this.state === 'paused' || this.remaining > 0) {
      return true;
    }
    return performance.now() - this.lastTurn >= FRAME_MS;
  }

  async wait(): Promise<void> {
    for (;;) {
      if (this.state === 'paused') {
        if (await this.holdHere()) {
          break; // one more step: the rest of this pause is dropped
        }
        continue;
      }
      if (this.state !== 'running' || this.remaining <= 0) {
        await nextTask();
        // The user may have held the run meanwhile.
        if ((this.state as RunState) === 'paused') {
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

  // The user's commands; where they make no sense they do nothing.
  pause(): void {
    if (this.state === 'running') {
      this.state = 'paused';
      this.wakeUp();
      this.onChange();
    }
  }
  resume(): void {
    if (this.state === 'paused') {
      this.state = 'running';
      this.wakeUp();
      this.onChange();
    }
  }
  stepOnce(): void {
    if (this.state === 'paused') {
      this.holdAfterNext = true;
      this.state = 'running';
      this.stepping = true;
      this.wakeUp();
    }
  }
  finish(): void {
    if (this.state === 'running' || this.state === 'paused') {
      this.state = 'finishing';
      this.wakeUp();
      this.onChange();
    }
  }

  // Waits while held; true when the user asked for one more step.
  private async holdHere(): Promise<boolean> {
    while (this.state === 'paused') {
      await new Promise<void>((resolve) => (this.wake = resolve));
    }
    const stepped = this.stepping;
    this.stepping = false;
    return stepped;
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

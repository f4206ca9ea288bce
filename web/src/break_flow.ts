// The one break flow of the core, followed step by step: the states, the steps
// each allows and where each leads are the core's (generated from
// common/break_flow/ when the page is built); the page only takes them.
import { BREAK_FLOW, type BreakFlowState, type BreakPhase, type BreakStep } from '../generated/words';
import type { Verdict } from './solve_messages';

export type { BreakPhase };

export class BreakFlow {
  private state: BreakFlowState = BREAK_FLOW[0];

  get phase(): BreakPhase {
    return this.state.phase;
  }
  get underWay(): boolean {
    return this.state.underWay;
  }
  get canInsert(): boolean {
    return this.state.canInsert;
  }
  get canRestore(): boolean {
    return this.state.canRestore;
  }
  get canSearchLonger(): boolean {
    return this.state.canSearchLonger;
  }

  // Takes the step if the flow allows it from where it is; false, and nothing
  // changed, if not. "finish" needs the verdict, by what the flow asks of it.
  take(step: Exclude<BreakStep, 'finish'>): boolean;
  take(step: 'finish', verdict: Verdict): boolean;
  take(step: BreakStep, verdict?: Verdict): boolean {
    const next =
      step === 'finish'
        ? this.state.next.finish[(verdict?.fitsTheWindow ? 1 : 0) + (verdict?.readsAsNothing ? 2 : 0)]
        : this.state.next[step];
    if (next === null || next === undefined) {
      return false;
    }
    this.state = BREAK_FLOW[next];
    return true;
  }
}

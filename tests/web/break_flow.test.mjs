// The break flow the page follows, as the core's flow made it when the page was
// built: walked step by step along the paths a person takes, each state's
// phase and buttons as worked out from what the flow must allow.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

const contract = process.env.ZILMARIN_CONTRACT ?? new URL('../../build/web/cmake/out/page_contract.json', import.meta.url).pathname;
const { states } = JSON.parse(readFileSync(contract, 'utf8')).breakFlow;

// The verdict's kind for the step "finish": 1 it fits the window, + 2 nothing reads.
const FITS = 1;
const READS_AS_NOTHING = 2;

// Follows the steps from a closed flow; null where one is refused.
function walk(steps) {
  let state = 0;
  for (const step of steps) {
    const [name, kind] = Array.isArray(step) ? step : [step];
    const next = name === 'finish' ? states[state].next.finish[kind] : states[state].next[name];
    if (next === null) return null;
    state = next;
  }
  const { phase, underWay, canInsert, canRestore, canSearchLonger } = states[state];
  return { phase, underWay, buttons: [canInsert && 'insert', canRestore && 'restore', canSearchLonger && 'longer'].filter(Boolean) };
}

test('the page follows the core\'s break flow: each path a person takes, and the steps it refuses', () => {
  assert.deepEqual(walk([]), { phase: 'closed', underWay: false, buttons: [] });
  const rows = [
    [['ask'], { phase: 'asking', underWay: true, buttons: [] }],
    [['ask', 'search'], { phase: 'searching', underWay: true, buttons: [] }],
    [['ask', 'search', 'askAgain'], { phase: 'asking', underWay: true, buttons: [] }],
    [['ask', 'search', ['finish', FITS]], { phase: 'done', underWay: false, buttons: ['insert'] }],
    [['ask', 'search', ['finish', FITS], 'insert'], { phase: 'done', underWay: false, buttons: ['restore'] }],
    [['ask', 'search', ['finish', FITS], 'insert', 'restore'], { phase: 'done', underWay: false, buttons: ['insert'] }],
    [['ask', 'search', ['finish', 0]], { phase: 'done', underWay: false, buttons: [] }],
    [['ask', 'search', ['finish', FITS + READS_AS_NOTHING]], { phase: 'done', underWay: false, buttons: ['insert', 'longer'] }],
    [['ask', 'search', ['finish', READS_AS_NOTHING], 'searchLonger'], { phase: 'searching', underWay: true, buttons: [] }],
    [['ask', 'search', 'cancel'], { phase: 'cancelled', underWay: false, buttons: [] }],
    [['ask', 'cancel'], { phase: 'cancelled', underWay: false, buttons: [] }],
    [['ask', 'search', 'fail'], { phase: 'failed', underWay: false, buttons: [] }],
    [['ask', 'search', ['finish', FITS], 'insert', 'close'], { phase: 'closed', underWay: false, buttons: [] }],
    [['ask', 'search', ['finish', FITS], 'insert', 'ask'], { phase: 'asking', underWay: true, buttons: [] }],
    // Refused: a second search while one runs, a verdict never searched for,
    // more time once something was inserted, a restore with nothing inserted.
    [['ask', 'search', 'search'], null],
    [['ask', 'search', 'ask'], null],
    [['ask', ['finish', FITS]], null],
    [['ask', 'search', ['finish', FITS + READS_AS_NOTHING], 'insert', 'searchLonger'], null],
    [['ask', 'search', ['finish', FITS], 'restore'], null],
    [['ask', 'search', ['finish', 0], 'insert'], null],
    [['ask', 'search', ['finish', FITS], 'cancel'], null],
  ];
  for (const [steps, expected] of rows) {
    assert.deepEqual(walk(steps), expected, JSON.stringify(steps));
  }
});

// «Правило решётки…»: how the board plays the grille beside its size: the
// stencil's turn, whether the message is written backwards as a whole, an even
// side 2N or an odd one 2N + 1, and what becomes of an odd board's centre. The
// rule lives in the run module, which a decryption's key may change too; the
// line beside the button says any rule other than the window's, in the core's
// words.
import type { GrilleRule, RunModule } from './run_module';
import { type WordName, language } from './texts';

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export class RuleDialog {
  private readonly dialog = byId<HTMLDialogElement>('rule_dialog');
  private readonly counterClockwise = byId<HTMLInputElement>('rule_counter_clockwise');
  private readonly backwards = byId<HTMLInputElement>('rule_backwards');
  private readonly odd = byId<HTMLInputElement>('rule_odd');
  private readonly centreLetter = byId<HTMLInputElement>('rule_centre_letter');
  private readonly centre = byId<HTMLFieldSetElement>('rule_centre');
  private readonly summary = byId<HTMLElement>('rule_summary');
  private rule: GrilleRule = { counterClockwise: false, backwards: false, oddSide: false, centreLetter: false };

  constructor(private readonly run: RunModule) {
    for (const radio of document.querySelectorAll<HTMLInputElement>('input[name=rule_side]')) {
      radio.addEventListener('change', () => this.showCentre());
    }
    // OK submits the form, which then closes the dialog; Cancel and Esc only close it.
    byId('rule_form').addEventListener('submit', () => this.run.setRule(this.chosen()));
    byId('rule_cancel').addEventListener('click', () => this.dialog.close());
  }

  open(): void {
    // Each pair's first choice is the window's own.
    const choose = (second: HTMLInputElement, first: string, isSecond: boolean) => {
      (isSecond ? second : byId<HTMLInputElement>(first)).checked = true;
    };
    choose(this.counterClockwise, 'rule_clockwise', this.rule.counterClockwise);
    choose(this.backwards, 'rule_forwards', this.rule.backwards);
    choose(this.odd, 'rule_even', this.rule.oddSide);
    choose(this.centreLetter, 'rule_centre_empty', this.rule.centreLetter);
    this.showCentre();
    this.dialog.showModal();
  }

  // The module's rule, whoever set it.
  heard(rule: GrilleRule): void {
    this.rule = rule;
    this.showSummary();
  }

  get current(): GrilleRule {
    return this.rule;
  }

  // Again whenever the size or the language changes: the line names the side.
  showSummary(): void {
    const text = this.run.ruleSummary(language() === 'en');
    this.summary.textContent = text;
    this.summary.hidden = text === '';
  }

  private chosen(): GrilleRule {
    return {
      counterClockwise: this.counterClockwise.checked,
      backwards: this.backwards.checked,
      oddSide: this.odd.checked,
      centreLetter: this.odd.checked && this.centreLetter.checked,
    };
  }

  // The centre's choice counts on an odd board only.
  private showCentre(): void {
    this.centre.disabled = !this.odd.checked;
  }
}

export const ruleTexts: Array<[string, WordName]> = [
  ['action_rule', 'rule'],
  ['rule_title', 'ruleTitle'],
  ['rule_turn_legend', 'ruleTurn'],
  ['rule_clockwise_text', 'ruleClockwise'],
  ['rule_counter_clockwise_text', 'ruleCounterClockwise'],
  ['rule_message_legend', 'ruleMessage'],
  ['rule_forwards_text', 'ruleForwards'],
  ['rule_backwards_text', 'ruleBackwards'],
  ['rule_side_legend', 'ruleSide'],
  ['rule_even_text', 'ruleEven'],
  ['rule_odd_text', 'ruleOdd'],
  ['rule_centre_legend', 'ruleCentre'],
  ['rule_centre_empty_text', 'ruleCentreEmpty'],
  ['rule_centre_letter_text', 'ruleCentreLetter'],
  ['rule_cancel', 'cancel'],
];

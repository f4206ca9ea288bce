// Why a run, a save or an export refuses its input, in the page's language:
// the window's own refusals in its words, a rule's in the core's.
import { messages } from './page_texts';
import { Refusal, type RunModule } from './run_module';
import { language } from './texts';

export function refusalWords(run: RunModule, refusal: Refusal, key: string, cryptogram: string): string {
  switch (refusal) {
    case Refusal.SourceEmpty:
      return messages.sourceEmpty();
    case Refusal.KeyEmpty:
      return messages.keyEmpty();
    case Refusal.CryptogramEmpty:
      return messages.cryptogramEmpty();
    case Refusal.KeyWrongLength:
      return messages.keyWrongLength(key.length);
    case Refusal.CryptogramShorterThanKey:
      return messages.cryptogramShorterThanKey(cryptogram.length, key.length);
    default:
      return run.ruleRefusal(refusal, key.length, cryptogram.length, language() === 'en');
  }
}

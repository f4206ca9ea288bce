// Writes the page's words and its contract with the core as one typed module,
// so that the page types no sentence, no limit and no code of its own:
//   - the window's words, both languages, from its translation (i18n/zilmarin_en.ts):
//     web/words.json names each message the page shows by its context and
//     source text, and a name the translation does not hold stops the build;
//   - the words only the page says, from the core's catalogue, and the limits,
//     the refusals and the opaque mark, from the core itself
//     (web/cpp/page_contract.cpp, whose output is given here).
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

const entities = { quot: '"', amp: '&', apos: "'", lt: '<', gt: '>' };
// A text of the translation file as the window's sources write it: entities
// and the bytes that lupdate writes as elements read back.
function decoded(xml) {
  return xml
    .replace(/<byte value="x([0-9a-f]+)"\/>/gi, (_, hex) => String.fromCharCode(parseInt(hex, 16)))
    .replace(/&(quot|amp|apos|lt|gt);/g, (_, name) => entities[name]);
}
// As the window shows it, less the accelerator marks that the page has none
// of ("&&" is a literal "&").
const withoutAccelerators = (text) => text.replace(/&(&?)/g, (_, literal) => literal);

// context → source text → its English, both as the window's sources write them.
export function readTranslation(path) {
  const contexts = new Map();
  const xml = readFileSync(path, 'utf8');
  for (const [, name, body] of xml.matchAll(/<context>\s*<name>(.*?)<\/name>([\s\S]*?)<\/context>/g)) {
    const messages = new Map();
    for (const [, source, translation] of body.matchAll(
      /<message>\s*<source>([\s\S]*?)<\/source>[\s\S]*?<translation(?: type="[^"]*")?>([\s\S]*?)<\/translation>/g,
    )) {
      messages.set(decoded(source), decoded(translation));
    }
    contexts.set(name, messages);
  }
  return contexts;
}

function windowWords(translation, references) {
  const words = {};
  for (const [name, [context, source]] of Object.entries(references)) {
    const english = translation.get(context)?.get(source);
    if (english === undefined || english === '') {
      throw new Error(`words.mjs: the window's translation has no "${source}" in ${context} (web/words.json, ${name})`);
    }
    words[name] = { ru: withoutAccelerators(source), en: withoutAccelerators(english) };
  }
  return words;
}

const literal = (text) => JSON.stringify(text);

export function pageModule(contract, translation, references) {
  const fromWindow = windowWords(translation, references);
  const twice = Object.keys(contract.phrases).filter((name) => name in fromWindow);
  if (twice.length > 0) {
    throw new Error(`words.mjs: ${twice.join(', ')} named both in web/words.json and by the catalogue`);
  }
  const words = { ...fromWindow, ...contract.phrases };
  const names = Object.keys(words);
  const table = (language) => names.map((name) => `    ${name}: ${literal(words[name][language])},`).join('\n');
  const limits = Object.entries(contract.limits).map(([name, value]) => `  ${name}: ${JSON.stringify(value)},`).join('\n');
  const enums = Object.entries(contract.enums).map(
    ([name, values]) => `export enum ${name} {\n${values.map((value, index) => `  ${value} = ${index},`).join('\n')}\n}`,
  );
  return `// Written by web/words.mjs when the page is built; change the sources it names.

export type Language = 'ru' | 'en';
export type WordName =\n${names.map((name) => `  | ${literal(name)}`).join('\n')};

export const words: Record<Language, Record<WordName, string>> = {
  ru: {
${table('ru')}
  },
  en: {
${table('en')}
  },
};

export const limits = {
${limits}
} as const;

// The codes the modules answer with (web/cpp/page_contract.cpp names them).
${enums.join('\n\n')}

// A cell holding exactly this text is covered by the stencil.
export const OPAQUE_MARK = ${literal(contract.opaqueMark)};

// The one break flow as states the page follows (web/cpp/break_flow_table.cpp):
// a step's next state by number, null where the flow refuses the step; the
// step "finish" by the verdict's kind (1 it fits the window, + 2 nothing reads).
export type BreakPhase = ${contract.breakFlow.phases.map(literal).join(' | ')};
export type BreakStep = ${contract.breakFlow.steps.map(literal).join(' | ')};
export interface BreakFlowState {
  phase: BreakPhase;
  underWay: boolean;
  canInsert: boolean;
  canRestore: boolean;
  canSearchLonger: boolean;
  next: { [step in Exclude<BreakStep, 'finish'>]: number | null } & { finish: Array<number | null> };
}
export const BREAK_FLOW: BreakFlowState[] = ${JSON.stringify(contract.breakFlow.states)};

// The model file a break of a class message reads, by the page's language.
export const OFFLINE_MODELS: Record<Language, string> = ${JSON.stringify(contract.offlineModels)};
`;
}

// contract: the JSON that page_contract printed; out: the module to write.
export function writePageModule(contractPath, out) {
  const contract = JSON.parse(readFileSync(contractPath, 'utf8'));
  const translation = readTranslation(join(here, '../i18n/zilmarin_en.ts'));
  const references = JSON.parse(readFileSync(join(here, 'words.json'), 'utf8'));
  writeFileSync(out, pageModule(contract, translation, references));
}

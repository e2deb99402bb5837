// Spell-checks the pack's words with Debian's hunspell dictionaries; a word
// that a dictionary lacks must be on the reviewed list in spelling.json.

import { spawnSync } from 'node:child_process';

// The dictionary of each language (Debian package in brackets): American
// English and Brazilian Portuguese, the variants the pack uses.
export const DICTIONARIES = {
  en: 'en_US', // hunspell-en-us
  fr: 'fr_FR', // hunspell-fr-comprehensive
  ru: 'ru_RU', // hunspell-ru
  es: 'es_ES', // hunspell-es
  pt: 'pt_BR', // hunspell-pt-br
  de: 'de_DE_frami', // hunspell-de-de-frami
  it: 'it_IT', // hunspell-it
};

// The words of `words` that the dictionary of `code` does not know. Words
// are given in capitals as the game shows them; hunspell accepts a word in
// capitals when it knows it in any case, and German SS for ß.
export function unknownWords(code, words) {
  if (words.length === 0) return [];
  const run = spawnSync('hunspell', ['-d', DICTIONARIES[code], '-l'], {
    input: words.join('\n') + '\n',
    encoding: 'utf8',
  });
  if (run.error || run.status !== 0) {
    throw new Error(
      `hunspell -d ${DICTIONARIES[code]} failed (${run.error?.message ?? run.stderr.trim()}); ` +
        'scripts/install-deps content installs it',
    );
  }
  return [...new Set(run.stdout.split('\n').filter(Boolean))];
}

// One line for each word of the plan that no dictionary nor the exceptions
// allow, and one for each exception that no word needs any more.
export function spellingProblems(plan, langs, exceptions) {
  const problems = [];
  for (const { code } of langs) {
    const levelOf = new Map();
    for (const level of plan) for (const it of level.items) levelOf.set(it.words[code], level.index);
    const unknown = new Set(unknownWords(code, [...levelOf.keys()]));
    const allowed = exceptions[code] ?? {};
    for (const word of unknown) {
      if (!(word in allowed)) problems.push(`level ${levelOf.get(word)}: ${code} ${word} fails the ${DICTIONARIES[code]} spell check`);
    }
    for (const word of Object.keys(allowed)) {
      if (!unknown.has(word)) problems.push(`spelling.json: ${code} ${word} is ${levelOf.has(word) ? 'in the dictionary' : 'not in the pack'}; drop it from the exceptions`);
    }
  }
  return problems;
}

#!/usr/bin/env node
// Builds the bundled level pack (assets/levels) from emoji art and CLDR names.
//
//   node tools/content/build-levels.mjs            build the pack
//   node tools/content/build-levels.mjs --plan     only choose and check the words, print them
//   node tools/content/build-levels.mjs --out DIR  write the pack somewhere else
//   node tools/content/build-levels.mjs --sheets DIR  write the review sheets there
//
// Pictures: SVGs of one art set per level (Twemoji, npm "@twemoji/svg"; IconPark and the
// Material Design Icons, npm "@iconify-json/icon-park" and "@iconify-json/mdi"; see
// art.mjs) on a light face, rasterised with rsvg-convert.
// Words: CLDR emoji annotations as shipped by npm "emojibase-data", overrides.json, and
// the icon sets' own word files (icon-park.json, mdi.json).
// Steering: levels.json (themes and pictures, in order) and overrides.json
// (per-picture words that replace CLDR's choice, and pictures never to use).
// See README.md beside this file.

import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { apacheLicenceText, ART_PACKAGES, artOf, withSetWords } from './art.mjs';
import { contrastProblem, faceFor, facedSvg, svgDocument } from './faces.mjs';
import { decodePng } from './png.mjs';
import { writeSheets } from './sheets.mjs';
import { spellingProblems } from './spelling.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const REPO = path.resolve(HERE, '..', '..');

// Pinned so that a rebuild gives the same pack.
const PACKAGES = { ...ART_PACKAGES, 'emojibase-data': '17.0.0' };

// The game's language order and the short line keys of a word list.
// Each language's letters beside A-Z (Russian: its own alphabet), upper case;
// the level checker holds the same table.
const LANGS = [
  { code: 'en', key: 'e', letters: 'A-Z' },
  { code: 'fr', key: 'f', letters: 'A-ZÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ' },
  { code: 'ru', key: 'r', letters: 'А-ЯЁ' },
  { code: 'es', key: 's', letters: 'A-ZÁÉÍÑÓÚÜ' },
  { code: 'pt', key: 'p', letters: 'A-ZÁÂÃÀÇÉÊÍÓÔÕÚ' },
  { code: 'de', key: 'g', letters: 'A-ZÄÖÜ' },
  { code: 'it', key: 'i', letters: 'A-ZÀÈÉÌÒÓÙ' },
].map((lang) => ({ ...lang, alphabet: new RegExp(`^[${lang.letters}]+$`, 'u') }));

const WORDS_PER_LEVEL = 20;
// Two levels of one group of themes are at least this many levels apart.
const GROUP_GAP = 3;
const MIN_LETTERS = 2;
const MAX_LETTERS = 13;
const CLDR_MIN_LETTERS = 3;
const CLDR_MAX_LETTERS = 10;
// Word pictures are sharp when zoomed; previews are shown small in the level list.
const IMAGE_SIZE = 512;
const PREVIEW_SIZE = 256;

// ---------------------------------------------------------------- arguments

function parseArgs(argv) {
  const args = {
    plan: false,
    out: path.join(REPO, 'assets', 'levels'),
    sheets: path.join(REPO, 'build', 'level-sheets'),
    keepTemp: false,
    from: 0,
  };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--plan') args.plan = true;
    else if (a === '--keep-temp') args.keepTemp = true;
    else if (a === '--out') args.out = path.resolve(argv[++i] ?? '');
    else if (a === '--sheets') args.sheets = path.resolve(argv[++i] ?? '');
    else if (a === '--from') args.from = Number.parseInt(argv[++i] ?? '', 10);
    else if (a === '--help' || a === '-h') {
      console.log('usage: build-levels.mjs [--plan] [--out DIR] [--sheets DIR] [--from N] [--keep-temp]');
      process.exit(0);
    } else {
      console.error(`unknown argument: ${a}`);
      process.exit(2);
    }
  }
  // Writing only some levels makes a partial pack: a preview, never the bundled one.
  if (!Number.isInteger(args.from) || args.from < 0) {
    console.error('--from takes a level number');
    process.exit(2);
  }
  if (args.from > 0 && args.out === path.join(REPO, 'assets', 'levels')) {
    console.error('--from writes a partial pack: give it an --out folder of its own');
    process.exit(2);
  }
  return args;
}

// ---------------------------------------------------------------- tools

function have(cmd) {
  return spawnSync('sh', ['-c', `command -v ${cmd}`], { stdio: 'ignore' }).status === 0;
}

function aptInstall(packages) {
  const isRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  const prefix = isRoot ? [] : have('sudo') ? ['sudo'] : null;
  if (prefix === null) {
    throw new Error(`missing ${packages.join(', ')}: install them with apt-get (needs root)`);
  }
  const run = (args) => {
    const [cmd, ...rest] = [...prefix, ...args];
    execFileSync(cmd, rest, { stdio: 'inherit', env: { ...process.env, DEBIAN_FRONTEND: 'noninteractive' } });
  };
  console.log(`installing ${packages.join(' ')} with apt-get`);
  run(['apt-get', 'update', '-q']);
  run(['apt-get', 'install', '-y', '-q', ...packages]);
}

function ensureTools() {
  const missing = [];
  if (!have('rsvg-convert')) missing.push('librsvg2-bin');
  if (!have('optipng')) missing.push('optipng');
  if (missing.length > 0) {
    try {
      aptInstall(missing);
    } catch (err) {
      if (!have('rsvg-convert')) throw err;
      console.warn(`warning: ${err.message}; pictures stay unoptimised`);
    }
  }
  if (!have('rsvg-convert')) throw new Error('rsvg-convert not found (Debian package librsvg2-bin)');
}

function installPackages(dir) {
  const specs = Object.entries(PACKAGES).map(([name, version]) => `${name}@${version}`);
  console.log(`fetching ${specs.join(' ')} into ${dir}`);
  fs.writeFileSync(path.join(dir, 'package.json'), '{"name":"level-pack-build","private":true}\n');
  execFileSync(
    'npm',
    ['install', '--no-save', '--no-package-lock', '--no-audit', '--no-fund', '--ignore-scripts', '--loglevel=error', ...specs],
    { cwd: dir, stdio: 'inherit' },
  );
  return path.join(dir, 'node_modules');
}

// ---------------------------------------------------------------- words

function readJson(file) {
  return JSON.parse(fs.readFileSync(file, 'utf8'));
}

// Upper case as players write it in capitals: German ß is SS (the game's own
// upper-casing maps one letter to one and would keep the lower-case ß).
function upper(word) {
  return Array.from(word.normalize('NFC'), (ch) => ch.toUpperCase()).join('').normalize('NFC');
}

function problemsOf(word, lang) {
  const problems = [];
  const letters = Array.from(word).length;
  if (!/^\p{L}+$/u.test(word)) problems.push('not letters only');
  else if (lang && !lang.alphabet.test(word)) problems.push('a letter outside the alphabet');
  if (letters < MIN_LETTERS || letters > MAX_LETTERS) problems.push(`${letters} letters`);
  return problems;
}

const isWord = (w, lang) => problemsOf(upper(w), lang).length === 0;

// CLDR's name is often several words ("tête de chien", "морда волка").
// Take the name when it is one word; otherwise the first tag that is one word
// and that the name contains (so "морда волка" gives the tag "волк").
function cldrWord(entry, lang) {
  if (!entry) return null;
  const label = entry.label.normalize('NFC');
  // CLDR gives a word of 3 to 10 letters: shorter ones are too often particles ("at"),
  // longer ones compounds ("Sonnenschirm" for a beach). Longer or shorter words come
  // only from overrides.json.
  const cldrOk = (w) => isWord(w, lang) && Array.from(w).length >= CLDR_MIN_LETTERS && Array.from(w).length <= CLDR_MAX_LETTERS;
  if (cldrOk(label)) return label;
  const lower = label.toLocaleLowerCase();
  const tokens = lower.split(/[^\p{L}]+/u).filter(Boolean);
  for (const tag of entry.tags ?? []) {
    const t = tag.normalize('NFC').toLocaleLowerCase();
    if (!cldrOk(t)) continue;
    if (tokens.includes(t)) return tag;
    const stem = Array.from(t).slice(0, Math.max(3, Array.from(t).length - 2)).join('');
    if (tokens.some((tok) => tok.startsWith(stem))) return tag;
  }
  return null;
}

function loadCldr(modules) {
  const byLang = {};
  for (const { code } of LANGS) {
    const data = readJson(path.join(modules, 'emojibase-data', code, 'data.json'));
    byLang[code] = new Map(data.map((e) => [e.hexcode.toUpperCase(), e]));
  }
  return byLang;
}

// Chooses the words of one picture in every language, or says why it cannot.
// A picture of a set without CLDR names has all its words from its set's word file.
function wordsFor(id, cldr, overrides, namedByCldr) {
  const words = {};
  const reasons = [];
  for (const lang of LANGS) {
    const { code } = lang;
    const forced = overrides.words?.[id]?.[code];
    const raw = forced ?? (namedByCldr ? cldrWord(cldr[code].get(id), lang) : null);
    if (raw == null) {
      const label = cldr[code].get(id)?.label ?? '(no CLDR entry)';
      reasons.push(namedByCldr ? `${code}: no single word in CLDR name "${label}"` : `${code}: no word given`);
      continue;
    }
    const word = upper(raw);
    const problems = problemsOf(word, lang);
    if (problems.length > 0) {
      reasons.push(`${code}: "${word}" ${problems.join(', ')}`);
      continue;
    }
    words[code] = word;
  }
  return reasons.length > 0 ? { reasons } : { words };
}

function planLevels(levels, cldr, overrides, modules) {
  const plan = [];
  const errors = [];
  // A word is used once in the whole pack in each language, and so is a picture:
  // the level it went to, by word and by picture.
  const taken = Object.fromEntries(LANGS.map(({ code }) => [code, new Map()]));
  const pictures = new Map();
  levels.forEach((level, index) => {
    const chosen = [];
    const art = artOf(level);
    for (const entry of level.pictures) {
      if (chosen.length === WORDS_PER_LEVEL) break;
      // An entry is the picture's name in its set, optionally followed by a name for the reader.
      const [name, ...rest] = entry.trim().split(/\s+/);
      const id = art.pictureId(name);
      if (overrides.exclude?.[id]) {
        console.log(`level ${index}: skipping ${id} (excluded: ${overrides.exclude[id]})`);
        continue;
      }
      if (art.namedByCldr && !cldr.en.has(id)) {
        errors.push(`level ${index}: ${id} is not an emoji known to CLDR`);
        continue;
      }
      const label = art.namedByCldr ? cldr.en.get(id).label : rest.join(' ') || name.replace(/-/g, ' ');
      if (pictures.has(id)) {
        console.log(`level ${index}: skipping ${id} (${label}): already in level ${pictures.get(id)}`);
        continue;
      }
      if (!art.has(modules, id)) {
        console.log(`level ${index}: skipping ${id} (${label}): no picture in ${art.name}`);
        continue;
      }
      const result = wordsFor(id, cldr, overrides, art.namedByCldr);
      if (result.reasons) {
        console.log(`level ${index}: skipping ${id} (${label}): ${result.reasons.join('; ')}`);
        continue;
      }
      const dup = LANGS.filter(({ code }) => taken[code].has(result.words[code]));
      if (dup.length > 0) {
        const what = dup.map(({ code }) => `${code} ${result.words[code]} (level ${taken[code].get(result.words[code])})`);
        console.log(`level ${index}: skipping ${id} (${label}): already in the pack: ${what.join(', ')}`);
        continue;
      }
      for (const { code } of LANGS) taken[code].set(result.words[code], index);
      pictures.set(id, index);
      chosen.push({ id, label, words: result.words });
    }
    if (chosen.length < WORDS_PER_LEVEL) {
      errors.push(`level ${index} (${level.theme}): only ${chosen.length} usable pictures of ${WORDS_PER_LEVEL}`);
    }
    if (index > 0 && level.kind === levels[index - 1].kind) {
      errors.push(`level ${index} (${level.theme}): of the same kind (${level.kind}) as the level before it`);
    }
    // Related kinds (animals, food, transport) share a group and lie apart.
    const near = levels.slice(Math.max(0, index - GROUP_GAP + 1), index).findIndex((l) => level.group && l.group === level.group);
    if (near >= 0) {
      const other = Math.max(0, index - GROUP_GAP + 1) + near;
      errors.push(`level ${index} (${level.theme}): of the group ${level.group} as level ${other}, fewer than ${GROUP_GAP} levels before it`);
    }
    if (level.accent !== undefined && !/^#[0-9A-Fa-f]{6}$/.test(level.accent)) {
      errors.push(`level ${index} (${level.theme}): accent "${level.accent}" is not a #RRGGBB colour`);
    }
    const accent = level.accent ? { main: level.accent, light: level.accentLight ?? level.accent } : null;
    plan.push({ index, theme: level.theme, art, accent, items: chosen });
  });
  errors.push(...curveProblems(plan));
  return { plan, errors };
}

// How hard a level is in one language: the mean length of its words in letters.
function meanLetters(level, code) {
  const total = level.items.reduce((sum, it) => sum + Array.from(it.words[code]).length, 0);
  return level.items.length > 0 ? total / level.items.length : 0;
}

// The first level is the easiest in every language.
function curveProblems(plan) {
  const problems = [];
  if (plan.length < 2) return problems;
  for (const { code } of LANGS) {
    const first = meanLetters(plan[0], code);
    for (const level of plan.slice(1)) {
      if (meanLetters(level, code) < first) {
        problems.push(
          `level 0 is not the easiest in ${code}: level ${level.index} has ${meanLetters(level, code).toFixed(2)} ` +
            `letters a word, level 0 ${first.toFixed(2)}`,
        );
      }
    }
  }
  return problems;
}

// ---------------------------------------------------------------- pictures

function rasterise(svg, png, size) {
  execFileSync('rsvg-convert', ['--width', String(size), '--height', String(size), '--keep-aspect-ratio', '--output', png, svg]);
}

// Four pictures on their faces on one transparent square, for the level list.
function montageSvg(svgFiles, faces, size) {
  const gap = size / 32;
  const cell = (size - 3 * gap) / 2;
  const parts = svgFiles.slice(0, 4).map((file, i) => {
    const x = gap + (i % 2) * (cell + gap);
    const y = gap + Math.floor(i / 2) * (cell + gap);
    return facedSvg(file, faces[i], x, y, cell, `p${i}`);
  });
  return svgDocument(size, parts.join(''));
}

function optimise(pngs) {
  if (!have('optipng') || pngs.length === 0) return;
  // Keep 8-bit RGBA: no colour type or bit depth reduction.
  execFileSync('optipng', ['-quiet', '-o2', '-strip', 'all', '-nc', '-nb', ...pngs]);
}

// ---------------------------------------------------------------- output

function wordList(items) {
  const lines = [];
  for (const item of items) {
    for (const { code, key } of LANGS) lines.push(`${key}:${item.words[code]}`);
  }
  return lines.join('\n') + '\n';
}

// The art sets the plan draws on, in the order of their first level.
const setsOf = (plan) => [...new Set(plan.map((level) => level.art))];

function licenceText(plan, modules) {
  const emojibaseVersion = PACKAGES['emojibase-data'];
  const rows = plan
    .map((level) => {
      const list = level.items.map((it, i) => `${String(i + 1).padStart(2, '0')} ${level.art.licenceLine(it)}`);
      return `### level_${level.index}: ${level.theme} (${level.art.name})\n\n` + list.map((l) => `- ${l}`).join('\n');
    })
    .join('\n\n');
  const sets = setsOf(plan);
  const levelsOf = (set) => {
    const levels = plan.filter((level) => level.art === set).map((level) => level.index);
    return levels.length === plan.length ? 'every level' : `levels ${levels.join(', ')}`;
  };
  const licences = sets.map((set) => `### ${set.title} (${levelsOf(set)})\n\n${set.licence}`).join('\n\n');
  const apache = sets.some((set) => set.apache) ? `\n## Apache License 2.0\n\n\`\`\`\n${apacheLicenceText()}\n\`\`\`\n` : '';
  const emojibaseLicence = fs.readFileSync(path.join(modules, 'emojibase-data', 'LICENSE'), 'utf8').trim();
  return `# Level pack: art and word licences

This folder is generated by \`tools/content/build-levels.mjs\`; do not edit it by hand.

## Pictures

Every picture in \`level_N/image/\` and every \`level_N/preview.png\` is made from the
art set its level names (one set a level; the list below says which):

${licences}

Changes to all of them: drawn on a light rounded square (white, or light blue for pale art)
and rasterised to ${IMAGE_SIZE} × ${IMAGE_SIZE} PNG; the previews put the level's first four
pictures together on one ${PREVIEW_SIZE} × ${PREVIEW_SIZE} square.

## Words

The words of the emoji pictures start from the emoji names of the **Unicode CLDR**
annotations (English, French, Russian, Spanish, Portuguese, German, Italian), as packaged in
the npm package \`emojibase-data\` ${emojibaseVersion}. Many were shortened or replaced by hand
(\`tools/content/overrides.json\`). The words of the other sets' pictures are the project's
own (\`tools/content/icon-park.json\`, \`tools/content/mdi.json\`).

- CLDR data: Copyright © 1991 onwards Unicode, Inc. Unicode License v3,
  https://www.unicode.org/license.txt
- emojibase-data:

\`\`\`
${emojibaseLicence}
\`\`\`

## Credits text

\`CREDITS.txt\` beside this file is the short text for the game's credits screen
(plain UTF-8, line feed line ends).

## Pictures by level

${rows}
${apache}`;
}

// The short text of the game's credits screen: the art sets in the order of
// their first level, a line each, then the words' source.
function creditsText(plan) {
  const sets = setsOf(plan);
  const words = `Words: based on the Unicode CLDR emoji names
(Unicode License v3), via emojibase-data (MIT)
`;
  return `Pictures:\n${sets.map((set) => `${set.credit}\n`).join('')}\n${words}`;
}

function writePack(plan, modules, outDir) {
  fs.mkdirSync(outDir, { recursive: true });
  // Only the level folders are ours to replace.
  for (const name of fs.readdirSync(outDir)) {
    if (/^level_\d+$/.test(name)) fs.rmSync(path.join(outDir, name), { recursive: true, force: true });
  }
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'level-preview-'));
  const pngs = [];
  const contrastErrors = [];
  try {
    for (const level of plan) {
      const dir = path.join(outDir, `level_${level.index}`);
      fs.mkdirSync(path.join(dir, 'text'), { recursive: true });
      fs.mkdirSync(path.join(dir, 'image'), { recursive: true });
      fs.writeFileSync(path.join(dir, 'text', 'words.txt'), wordList(level.items));
      const svgs = level.items.map((it) => level.art.svgFile(modules, it.id, { accent: level.accent, dir: tmp }));
      const faces = svgs.map((svg, i) => {
        const name = String(i + 1).padStart(2, '0');
        // The art alone first, to choose the face it stands out on.
        const bare = path.join(tmp, 'bare.png');
        rasterise(svg, bare, IMAGE_SIZE);
        const art = decodePng(fs.readFileSync(bare)).rgba;
        const face = faceFor(art);
        const faced = path.join(tmp, `faced.svg`);
        fs.writeFileSync(faced, svgDocument(IMAGE_SIZE, facedSvg(svg, face, 0, 0, IMAGE_SIZE, 'a')));
        const png = path.join(dir, 'image', `${name}.png`);
        rasterise(faced, png, IMAGE_SIZE);
        const problem = contrastProblem(art, face, decodePng(fs.readFileSync(png)).rgba, IMAGE_SIZE);
        if (problem) contrastErrors.push(`level_${level.index} image/${name}.png (${level.items[i].label}): ${problem}`);
        pngs.push(png);
        return face;
      });
      const montage = path.join(tmp, `preview_${level.index}.svg`);
      fs.writeFileSync(montage, montageSvg(svgs, faces, PREVIEW_SIZE));
      const preview = path.join(dir, 'preview.png');
      rasterise(montage, preview, PREVIEW_SIZE);
      pngs.push(preview);
      console.log(`level_${level.index}: ${level.theme}`);
    }
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
  if (contrastErrors.length > 0) {
    throw new Error(`pictures that would not stand out:\n  ${contrastErrors.join('\n  ')}`);
  }
  console.log(`optimising ${pngs.length} pictures`);
  for (let i = 0; i < pngs.length; i += 50) optimise(pngs.slice(i, i + 50));
  fs.writeFileSync(path.join(outDir, 'LICENSE-art.md'), licenceText(plan, modules));
  fs.writeFileSync(path.join(outDir, 'CREDITS.txt'), creditsText(plan));
}

function printPlan(plan) {
  const width = Math.max(6, ...plan.flatMap((level) => level.items.map((it) => it.id.length)));
  for (const level of plan) {
    const means = LANGS.map(({ code }) => `${code} ${meanLetters(level, code).toFixed(1)}`).join(' ');
    console.log(`\nlevel_${level.index}: ${level.theme} (letters a word: ${means})`);
    for (const it of level.items) {
      console.log(`  ${it.id.padEnd(width)} ${LANGS.map(({ code }) => it.words[code]).join(' | ')}`);
    }
  }
}

// ---------------------------------------------------------------- main

function main() {
  const args = parseArgs(process.argv.slice(2));
  const levels = readJson(path.join(HERE, 'levels.json')).levels;
  const overrides = withSetWords(readJson(path.join(HERE, 'overrides.json')), HERE);

  if (!args.plan) ensureTools();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'level-pack-'));
  try {
    const modules = installPackages(work);
    const cldr = loadCldr(modules);
    const { plan, errors } = planLevels(levels, cldr, overrides, modules);
    errors.push(...spellingProblems(plan, LANGS, readJson(path.join(HERE, 'spelling.json'))));
    if (args.plan) printPlan(plan);
    if (errors.length > 0) {
      for (const e of errors) console.error(`error: ${e}`);
      process.exitCode = 1;
      return;
    }
    if (args.plan) return;
    // The whole pack is planned and checked; --from only leaves earlier levels unwritten.
    const written = plan.filter((level) => level.index >= args.from);
    writePack(written, modules, args.out);
    console.log(`wrote ${written.length} levels to ${args.out}`);
    writeSheets(written, args.out, args.sheets, LANGS);
  } finally {
    if (args.keepTemp) console.log(`kept ${work}`);
    else fs.rmSync(work, { recursive: true, force: true });
  }
}

main();

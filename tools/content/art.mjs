// The art sets a level's pictures come from. A level draws all its pictures
// from one set (its "art", Twemoji when it names none), so that a level keeps
// one style; each set says how a picture is named in levels.json, where its
// SVG is, and how it is credited.

import fs from 'node:fs';
import path from 'node:path';

// Every set's npm package, pinned so that a rebuild gives the same pack.
export const ART_PACKAGES = { '@twemoji/svg': '15.0.0', '@iconify-json/icon-park': '1.2.4' };

// IconPark's two fill colours, which a level's "accent" replaces.
const ICON_PARK_FILL = '#2F88FF';
const ICON_PARK_LIGHT_FILL = '#43CCF8';

// Twemoji: a picture is the emoji's code points in hex as emojibase writes them
// (1F415, 1F43B-200D-2744-FE0F); its words start from CLDR's names.
const twemoji = {
  name: 'twemoji',
  namedByCldr: true,
  pictureId: (entry) => entry.toUpperCase(),
  has: (modules, id) => findTwemoji(modules, id) !== null,
  svgFile(modules, id) {
    const file = findTwemoji(modules, id);
    if (file === null) throw new Error(`no Twemoji picture for ${id}`);
    return file;
  },
  licenceLine: (item) => `U+${item.id.replace(/-/g, ' U+')} ${item.label}`,
};

function findTwemoji(modules, hex) {
  const dir = path.join(modules, '@twemoji', 'svg');
  const base = hex.toLowerCase();
  // Twemoji writes code points without leading zeros (keycap 0 is 30-20e3).
  const short = base.split('-').map((cp) => cp.replace(/^0+(?=.)/, '')).join('-');
  for (const name of [base, `${base}-fe0f`, base.replace(/-fe0f/g, ''), short.replace(/-fe0f/g, '')]) {
    const file = path.join(dir, `${name}.svg`);
    if (fs.existsSync(file)) return file;
  }
  return null;
}

// IconPark (ByteDance, Apache-2.0), its multicolour icons as Iconify ships them:
// a picture is the icon's name (washing-machine). It has no names in other
// languages, so icon-park.json beside this file gives every word of it, in
// the shape of overrides.json ("words", "exclude"), keyed by the icon's name.
const iconPark = {
  name: 'icon-park',
  namedByCldr: false,
  wordsFile: 'icon-park.json',
  pictureId: (entry) => `icon-park:${entry.toLowerCase()}`,
  has: (modules, id) => iconParkIcons(modules).icons[bareName(id)] !== undefined,
  svgFile(modules, id, { accent, dir }) {
    const set = iconParkIcons(modules);
    const icon = set.icons[bareName(id)];
    if (!icon) throw new Error(`no IconPark icon ${bareName(id)}`);
    const width = icon.width ?? set.width;
    const height = icon.height ?? set.height;
    let body = icon.body;
    if (accent) body = body.replaceAll(ICON_PARK_FILL, accent.main).replaceAll(ICON_PARK_LIGHT_FILL, accent.light ?? accent.main);
    const file = path.join(dir, `${bareName(id)}.svg`);
    fs.writeFileSync(
      file,
      `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${body}</svg>\n`,
    );
    return file;
  },
  licenceLine: (item) => `${bareName(item.id)} (${item.label})`,
};

const bareName = (id) => id.replace(/^icon-park:/, '');

const iconParkCache = new Map();
function iconParkIcons(modules) {
  if (!iconParkCache.has(modules)) {
    const file = path.join(modules, '@iconify-json', 'icon-park', 'icons.json');
    iconParkCache.set(modules, JSON.parse(fs.readFileSync(file, 'utf8')));
  }
  return iconParkCache.get(modules);
}

export const ART_SETS = { twemoji, 'icon-park': iconPark };

// The overrides with every set's own word file merged in, under the sets'
// picture ids (icon-park:washing-machine).
export function withSetWords(overrides, dir) {
  const merged = { words: { ...overrides.words }, exclude: { ...overrides.exclude } };
  for (const set of Object.values(ART_SETS)) {
    if (!set.wordsFile) continue;
    const own = JSON.parse(fs.readFileSync(path.join(dir, set.wordsFile), 'utf8'));
    for (const part of ['words', 'exclude']) {
      for (const [name, value] of Object.entries(own[part] ?? {})) merged[part][set.pictureId(name)] = value;
    }
  }
  return merged;
}

// The set a level draws from, or an error for an unknown one.
export function artOf(level) {
  const set = ART_SETS[level.art ?? 'twemoji'];
  if (!set) throw new Error(`level "${level.theme}": unknown art "${level.art}" (known: ${Object.keys(ART_SETS).join(', ')})`);
  return set;
}

// The licence texts of the sets the pack uses, for LICENSE-art.md.
export function artLicences(used, levelsOf) {
  const sections = [];
  if (used.has('twemoji')) {
    sections.push(`### Twemoji (${levelsOf('twemoji')})

- Copyright 2019 Twitter, Inc and other contributors; copyright 2022 onwards jdecked and other contributors.
- Licensed under **Creative Commons Attribution 4.0 International (CC BY 4.0)**,
  https://creativecommons.org/licenses/by/4.0/
- Source: https://github.com/jdecked/twemoji, taken as SVG from the npm package
  \`@twemoji/svg\` ${ART_PACKAGES['@twemoji/svg']} (the package itself is MIT-licensed; the graphics in it
  stay under CC BY 4.0).`);
  }
  if (used.has('icon-park')) {
    sections.push(`### IconPark (${levelsOf('icon-park')})

- Copyright ByteDance Inc. and IconPark contributors.
- Licensed under the **Apache License, Version 2.0** (its text is at the end of this file),
  https://www.apache.org/licenses/LICENSE-2.0
- Source: https://github.com/bytedance/IconPark, its multicolour icons taken as SVG from the
  npm package \`@iconify-json/icon-park\` ${ART_PACKAGES['@iconify-json/icon-park']}.
- Changes: the icons' blue fill is recoloured per level, as the level's accent colour.`);
  }
  return sections.join('\n\n');
}

// The Apache License's own text, which must travel with IconPark's art.
export function apacheLicenceText() {
  for (const file of ['/usr/share/common-licenses/Apache-2.0']) {
    if (fs.existsSync(file)) return fs.readFileSync(file, 'utf8').trim();
  }
  throw new Error('the Apache License 2.0 text was not found at /usr/share/common-licenses/Apache-2.0 (Debian base-files)');
}

export const ART_CREDITS = {
  twemoji: `Pictures: Twemoji
by Twitter, Inc, jdecked and other contributors
CC BY 4.0 (creativecommons.org/licenses/by/4.0)
`,
  'icon-park': `Pictures: IconPark
by ByteDance Inc. and contributors
Apache License 2.0 (apache.org/licenses/LICENSE-2.0)
`,
};

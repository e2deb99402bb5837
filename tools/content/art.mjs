// The art sets a level's pictures come from. A level draws all its pictures
// from one set (its "art", Twemoji when it names none), so that a level keeps
// one style; each set says how a picture is named in levels.json, where its
// SVG is, and how it is credited.

import fs from 'node:fs';
import path from 'node:path';

// Every set's npm package, pinned so that a rebuild gives the same pack.
export const ART_PACKAGES = { '@twemoji/svg': '15.0.0', '@iconify-json/icon-park': '1.2.4', '@iconify-json/mdi': '1.2.3' };

// Twemoji: a picture is the emoji's code points in hex as emojibase writes them
// (1F415, 1F43B-200D-2744-FE0F); its words start from CLDR's names.
const twemoji = {
  name: 'twemoji',
  title: 'Twemoji',
  namedByCldr: true,
  pictureId: (entry) => entry.toUpperCase(),
  has: (modules, id) => findTwemoji(modules, id) !== null,
  svgFile(modules, id) {
    const file = findTwemoji(modules, id);
    if (file === null) throw new Error(`no Twemoji picture for ${id}`);
    return file;
  },
  licenceLine: (item) => `U+${item.id.replace(/-/g, ' U+')} ${item.label}`,
  credit: 'Twemoji, by Twitter, Inc, jdecked and other contributors: CC BY 4.0 (creativecommons.org/licenses/by/4.0)',
  apache: false,
  licence: `- Copyright 2019 Twitter, Inc and other contributors; copyright 2022 onwards jdecked and other contributors.
- Licensed under **Creative Commons Attribution 4.0 International (CC BY 4.0)**,
  https://creativecommons.org/licenses/by/4.0/
- Source: https://github.com/jdecked/twemoji, taken as SVG from the npm package
  \`@twemoji/svg\` ${ART_PACKAGES['@twemoji/svg']} (the package itself is MIT-licensed; the graphics in it
  stay under CC BY 4.0).`,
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

// An icon set as Iconify ships it (icons.json: each icon's SVG body on a
// square of the set's size, aliases pointing at icons). A picture is the
// icon's name (washing-machine). The sets have no names in other languages,
// so a words file beside this script gives every word of their icons, in
// the shape of overrides.json ("words", "exclude"), keyed by the icon's name;
// the level's accent colours the icon.
function iconifySet({ name, title, packageName, recolour, credit, copyright, source, changes }) {
  const cache = new Map();
  const icons = (modules) => {
    if (!cache.has(modules)) {
      const file = path.join(modules, ...packageName.split('/'), 'icons.json');
      cache.set(modules, JSON.parse(fs.readFileSync(file, 'utf8')));
    }
    return cache.get(modules);
  };
  const bare = (id) => id.slice(name.length + 1);
  const find = (modules, id) => {
    const set = icons(modules);
    const icon = bare(id);
    return set.icons[icon] ?? set.icons[set.aliases?.[icon]?.parent] ?? null;
  };
  return {
    name,
    title,
    namedByCldr: false,
    wordsFile: `${name}.json`,
    pictureId: (entry) => `${name}:${entry.toLowerCase()}`,
    has: (modules, id) => find(modules, id) !== null,
    svgFile(modules, id, { accent, dir }) {
      const icon = find(modules, id);
      if (!icon) throw new Error(`no ${name} icon ${bare(id)}`);
      const set = icons(modules);
      const width = icon.width ?? set.width ?? 16;
      const height = icon.height ?? set.height ?? 16;
      const file = path.join(dir, `${name}-${bare(id)}.svg`);
      fs.writeFileSync(
        file,
        `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${recolour(icon.body, accent)}</svg>\n`,
      );
      return file;
    },
    licenceLine: (item) => `${bare(item.id)} (${item.label})`,
    credit,
    // Both Iconify sets the pack draws on are under the Apache License.
    apache: true,
    licence: `- ${copyright}
- Licensed under the **Apache License, Version 2.0** (its text is at the end of this file),
  https://www.apache.org/licenses/LICENSE-2.0
- Source: ${source}, taken as SVG from the npm
  package \`${packageName}\` ${ART_PACKAGES[packageName]}.
- Changes: ${changes}`,
  };
}

// IconPark (ByteDance, Apache-2.0): multicolour icons, drawn in black with
// IconPark's blue fill and its lighter second fill, which the accent replaces.
const ICON_PARK_FILL = '#2F88FF';
const ICON_PARK_LIGHT_FILL = '#43CCF8';
const iconPark = iconifySet({
  name: 'icon-park',
  title: 'IconPark',
  packageName: '@iconify-json/icon-park',
  recolour: (body, accent) =>
    accent ? body.replaceAll(ICON_PARK_FILL, accent.main).replaceAll(ICON_PARK_LIGHT_FILL, accent.light) : body,
  credit: 'IconPark, by ByteDance Inc. and contributors: Apache License 2.0 (apache.org/licenses/LICENSE-2.0)',
  copyright: 'Copyright ByteDance Inc. and IconPark contributors.',
  source: 'https://github.com/bytedance/IconPark, its multicolour icons',
  changes: "the icons' blue fills are recoloured per level, in the level's accent colours.",
});

// Material Design Icons (Pictogrammers, Apache-2.0): one-colour silhouettes,
// drawn in the level's accent (a dark blue when it names none).
const MDI_DEFAULT = '#2A6FB0';
const mdi = iconifySet({
  name: 'mdi',
  title: 'Material Design Icons',
  packageName: '@iconify-json/mdi',
  recolour: (body, accent) => body.replaceAll('currentColor', accent?.main ?? MDI_DEFAULT),
  credit: 'Material Design Icons, by Pictogrammers and contributors: Apache License 2.0',
  copyright:
    "Copyright Pictogrammers (Austin Andrews and contributors), and Google LLC for the icons\n  that come from Google's Material Icons.",
  source: 'https://github.com/Templarian/MaterialDesign',
  changes: "the one-colour icons are drawn in the level's accent colour.",
});

export const ART_SETS = { twemoji, 'icon-park': iconPark, mdi };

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

// The Apache License's own text, which must travel with the Apache-licensed sets' art.
export function apacheLicenceText() {
  const file = '/usr/share/common-licenses/Apache-2.0';
  if (!fs.existsSync(file)) throw new Error(`the Apache License 2.0 text was not found at ${file} (Debian base-files)`);
  return fs.readFileSync(file, 'utf8').trim();
}

// Review sheets: for each level one PNG of its pictures as the pack holds
// them, on the tile's grey, with the words of the seven languages under each.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const COLUMNS = 5;
const CELL_WIDTH = 300;
const PICTURE = 200;
const LINE = 21;
const escapeXml = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

function sheetSvg(level, levelDir, langs) {
  const cellHeight = PICTURE + 20 + LINE * langs.length + 16;
  const rows = Math.ceil(level.items.length / COLUMNS);
  const width = COLUMNS * CELL_WIDTH;
  const height = 60 + rows * cellHeight;
  const parts = [
    `<rect width="${width}" height="${height}" fill="#ababab"/>`,
    `<text x="16" y="40" font-family="DejaVu Sans" font-size="28" font-weight="bold">level_${level.index}: ${escapeXml(level.theme)}</text>`,
  ];
  level.items.forEach((item, i) => {
    const x = (i % COLUMNS) * CELL_WIDTH;
    const y = 60 + Math.floor(i / COLUMNS) * cellHeight;
    const file = path.join(levelDir, 'image', `${String(i + 1).padStart(2, '0')}.png`);
    const data = fs.readFileSync(file).toString('base64');
    parts.push(
      `<image x="${x + (CELL_WIDTH - PICTURE) / 2}" y="${y + 8}" width="${PICTURE}" height="${PICTURE}" xlink:href="data:image/png;base64,${data}"/>`,
    );
    langs.forEach(({ code }, l) => {
      const word = item.words[code];
      parts.push(
        `<text x="${x + 14}" y="${y + PICTURE + 34 + l * LINE}" font-family="DejaVu Sans" font-size="17">` +
          `<tspan fill="#444">${code}</tspan> <tspan font-weight="bold">${escapeXml(word)}</tspan> <tspan fill="#444">${Array.from(word).length}</tspan></text>`,
      );
    });
  });
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${width}" height="${height}">${parts.join('')}</svg>\n`
  );
}

// Writes sheetsDir/level_N.png for every level of the plan, from the pictures in packDir.
export function writeSheets(plan, packDir, sheetsDir, langs) {
  fs.mkdirSync(sheetsDir, { recursive: true });
  for (const level of plan) {
    const svg = path.join(sheetsDir, `level_${level.index}.svg`);
    fs.writeFileSync(svg, sheetSvg(level, path.join(packDir, `level_${level.index}`), langs));
    execFileSync('rsvg-convert', ['--output', path.join(sheetsDir, `level_${level.index}.png`), svg]);
    fs.rmSync(svg);
  }
  console.log(`wrote ${plan.length} review sheets to ${sheetsDir}`);
}

// The light, opaque face every picture of the pack is drawn on, and the
// contrast checks: the art against its face, and the whole picture against
// the grey of the photo tile it lies in.

import fs from 'node:fs';

// The photo tile's grey (171/255) that shows around and through a picture
// (GameTables::kGrayBorder); the pack checker measures against the same grey.
export const TILE_GREY = [171 / 255, 171 / 255, 171 / 255];
// White for most art; a light sky blue for pale art (clouds, ghosts, snow)
// that would fade into white.
export const FACES = {
  white: { fill: '#ffffff', rgb: [1, 1, 1] },
  sky: { fill: '#7fb8e6', rgb: [0x7f / 255, 0xb8 / 255, 0xe6 / 255] },
};
// Art whose mean brightness is above this gets the sky face.
const PALE_ART = 0.85;
// How far the mean colour of a picture's edge must lie from the tile's grey
// (the root mean square of the channel differences; the pack checker's
// rule), and how far the art's mean brightness from its face's.
export const MIN_TILE_DISTANCE = 0.12;
export const MIN_FACE_CONTRAST = 0.15;

export const luma = ([r, g, b]) => 0.2126 * r + 0.7152 * g + 0.0722 * b;

export function colourDistance(a, b) {
  return Math.sqrt(((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 + (a[2] - b[2]) ** 2) / 3);
}

// The mean colour of the art's own pixels, each counted by its opacity.
export function artColour(rgba) {
  const sum = [0, 0, 0];
  let weight = 0;
  for (let i = 0; i < rgba.length; i += 4) {
    const a = rgba[i + 3] / 255;
    for (let c = 0; c < 3; c++) sum[c] += (rgba[i + c] / 255) * a;
    weight += a;
  }
  return weight > 0 ? sum.map((s) => s / weight) : [0, 0, 0];
}

// The mean colour of a square picture's edge laid over a plain background:
// its outer ring, a sixteenth of its side wide, as the pack checker measures
// it on the picture made 16 pixels small.
export function edgeOver(rgba, side, background) {
  const ring = side / 16;
  const sum = [0, 0, 0];
  let pixels = 0;
  for (let y = 0; y < side; y++) {
    for (let x = 0; x < side; x++) {
      if (x >= ring && y >= ring && x < side - ring && y < side - ring) continue;
      const i = (y * side + x) * 4;
      const a = rgba[i + 3] / 255;
      for (let c = 0; c < 3; c++) sum[c] += (rgba[i + c] / 255) * a + background[c] * (1 - a);
      pixels++;
    }
  }
  return sum.map((s) => s / pixels);
}

export function faceFor(art) {
  return luma(artColour(art)) > PALE_ART ? 'sky' : 'white';
}

// Why a picture would not stand out, or null: its art against its face, and
// the edge of the picture as made (`side` pixels square) against the tile.
export function contrastProblem(art, faceName, made, side) {
  const face = FACES[faceName];
  const artLuma = luma(artColour(art));
  if (Math.abs(artLuma - luma(face.rgb)) < MIN_FACE_CONTRAST) {
    return `art of brightness ${artLuma.toFixed(2)} on a ${faceName} face of ${luma(face.rgb).toFixed(2)}`;
  }
  const distance = colourDistance(edgeOver(made, side, TILE_GREY), TILE_GREY);
  if (distance < MIN_TILE_DISTANCE) return `edge ${distance.toFixed(3)} from the tile's grey`;
  return null;
}

// An SVG file's drawing placed in a square at (x, y) of `size`, its ids kept
// apart from those of the other drawings in the same file by `prefix`.
export function placedSvg(file, x, y, size, prefix) {
  const text = fs.readFileSync(file, 'utf8');
  const open = text.match(/<svg\b[^>]*>/);
  const viewBox = open?.[0].match(/viewBox="([^"]+)"/)?.[1] ?? '0 0 36 36';
  const inner = text
    .slice(open.index + open[0].length, text.lastIndexOf('</svg>'))
    .replace(/\bid="([^"]+)"/g, `id="${prefix}-$1"`)
    .replace(/url\(#([^)]+)\)/g, `url(#${prefix}-$1)`)
    .replace(/href="#([^"]+)"/g, `href="#${prefix}-$1"`);
  return `<svg x="${x}" y="${y}" width="${size}" height="${size}" viewBox="${viewBox}">${inner}</svg>`;
}

// The art on its face in a square at (x, y) of `size`: a rounded square of
// the face's colour, the art inset so that no corner of it is cut.
export function facedSvg(file, faceName, x, y, size, prefix) {
  const radius = size * 0.11;
  const inset = size * 0.0625;
  return (
    `<rect x="${x}" y="${y}" width="${size}" height="${size}" rx="${radius}" fill="${FACES[faceName].fill}"/>` +
    placedSvg(file, x + inset, y + inset, size - 2 * inset, prefix)
  );
}

export function svgDocument(size, body) {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${size}" height="${size}" viewBox="0 0 ${size} ${size}">${body}</svg>\n`
  );
}

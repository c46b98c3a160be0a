// Builds the two 260 x 425 county maps of Illinois from Census county
// boundaries (us-atlas counties-10m) and checks them.
//
//   node generate.mjs          generate the PNGs, then check them
//   node generate.mjs --check  check the PNGs already in the tree
//
// county_hidden.png: counties in the county colour, borders and state outline
// black, the rest outside colour. Each county is one 4-connected region bounded
// by black, holding its own seed pixel and no other.
// county_shown.png: the same picture with the red isohyets and their labels.
// county_shown_2x.png: the shown map for screens of two device pixels to one
// map pixel, drawn from the same vector artwork at 520 x 850; the program's
// pixel logic never reads it.

import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateSync } from 'node:zlib';
import { createRequire } from 'node:module';
import * as topojson from 'topojson-client';
import pngjs from 'pngjs';

const { PNG } = pngjs;
const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));
const repoRoot = join(here, '..', '..');
const outDir = join(repoRoot, 'src', 'resources', 'maps');
const hiddenPath = join(outDir, 'county_hidden.png');
const shownPath = join(outDir, 'county_shown.png');
const fineShownPath = join(outDir, 'county_shown_2x.png');

const W = 260;
const H = 425;
const FINE = 2;  // device pixels per map pixel of the fine shown map

const COUNTY = [196, 252, 119];
const BLACK = [0, 0, 0];
const OUTSIDE = [119, 168, 136];
const RED = [255, 0, 0];

// Degrees to map pixels; the centre of pixel (i, j) is (i + 0.5, j + 0.5).
const A = 55.3669354317344, B = -0.8144381953623583, C = 5117.151165650446;
const D = -0.028155531425456137, E = -72.90434600808392, F = 3103.415516885487;
const project = ([lon, lat]) => [A * lon + B * lat + C, D * lon + E * lat + F];

// Names as shown in the program, in table order, with their seed pixels.
const SEEDS = [
  ['Adams', 35, 189], ['Alexander', 137, 390], ['Bond', 134, 270], ['Boone', 164, 24],
  ['Brown', 56, 192], ['Bureau', 125, 90], ['Calhoun', 62, 238], ['Carroll', 108, 40],
  ['Cass', 88, 192], ['Champaign', 200, 182], ['Christian', 140, 224], ['Clark', 222, 238],
  ['Clay', 186, 280], ['Clinton', 134, 288], ['Coles', 200, 224], ['Cook', 222, 62],
  ['Crawford', 224, 260], ['Cumberland', 200, 242], ['DeKalb', 166, 48], ['Dewitt', 162, 176],
  ['Douglas', 201, 207], ['DuPage', 207, 54], ['Edgar', 226, 210], ['Edwards', 211, 303],
  ['Effingham', 180, 258], ['Fayette', 153, 261], ['Ford', 200, 150], ['Franklin', 160, 335],
  ['Fulton', 90, 156], ['Gallatin', 200, 350], ['Greene', 75, 237], ['Grundy', 186, 96],
  ['Hamilton', 181, 330], ['Hancock', 34, 162], ['Hardin', 198, 369], ['Henderson', 49, 131],
  ['Henry', 96, 96], ['Iroquois', 220, 135], ['Jackson', 135, 351], ['Jasper', 204, 261],
  ['Jefferson', 159, 311], ['Jersey', 79, 254], ['Jo Daviess', 93, 21], ['Johnson', 163, 372],
  ['Kane', 187, 50], ['Kankakee', 217, 108], ['Kendall', 186, 73], ['Knox', 88, 122],
  ['Lake', 207, 20], ['LaSalle', 162, 90], ['Lawrence', 227, 282], ['Lee', 137, 63],
  ['Livingston', 180, 122], ['Logan', 135, 180], ['McDonough', 64, 156], ['McHenry', 187, 21],
  ['McLean', 165, 155], ['Macon', 156, 200], ['Macoupin', 103, 245], ['Madison', 109, 276],
  ['Marion', 160, 285], ['Marshall', 136, 116], ['Mason', 106, 170], ['Massac', 174, 389],
  ['Menard', 109, 189], ['Mercer', 61, 101], ['Monroe', 90, 315], ['Montgomery', 129, 246],
  ['Morgan', 88, 210], ['Moultrie', 177, 215], ['Ogle', 139, 42], ['Peoria', 114, 132],
  ['Perry', 133, 329], ['Piatt', 178, 192], ['Pike', 52, 215], ['Pope', 181, 372],
  ['Pulaski', 148, 390], ['Putnam', 142, 101], ['Randolph', 108, 330], ['Richland', 208, 282],
  ['Rock Island', 70, 87], ['St. Clair', 106, 302], ['Saline', 183, 351], ['Sangamon', 118, 207],
  ['Schuyler', 70, 177], ['Scott', 75, 216], ['Shelby', 163, 236], ['Stark', 111, 111],
  ['Stephenson', 118, 21], ['Tazewell', 129, 153], ['Union', 142, 377], ['Vermilion', 223, 179],
  ['Wabash', 220, 300], ['Warren', 68, 127], ['Washington', 132, 312], ['Wayne', 192, 306],
  ['White', 204, 327], ['Whiteside', 108, 62], ['Will', 208, 84], ['Williamson', 160, 356],
  ['Winnebago', 147, 21], ['Woodford', 146, 133],
];
// A second point inside Alexander that stands for "no county".
const SPARE = { name: 'Alexander', x: 142, y: 390 };

const CENSUS_NAME = { Dewitt: 'De Witt' };
const censusName = (name) => CENSUS_NAME[name] ?? name;

// Isohyets of the 10-year, 24-hour rainfall, each from its east end north-west.
const ISOHYETS = [
  ['4.0', [[238, 72], [215, 52], [208, 45], [198, 34], [184, 21], [179, 9]]],
  ['4.2', [[238, 137], [212, 117], [197, 98], [185, 83], [175, 73], [158, 51], [145, 31], [132, 10]]],
  ['4.4', [[238, 212], [215, 197], [180, 170], [155, 144], [128, 121], [110, 101], [84, 74]]],
  ['4.6', [[239, 270], [212, 248], [186, 226], [144, 196], [119, 178], [104, 162], [77, 140], [50, 114]]],
  ['4.8', [[206, 376], [192, 363], [174, 343], [161, 328], [136, 300], [123, 283], [103, 262],
    [87, 246], [67, 224], [50, 203], [20, 173]]],
  ['5.0', [[168, 397], [162, 385], [154, 375], [144, 365], [119, 342], [96, 325], [80, 311]]],
];
// Where each label goes, relative to the east end of its line: to the east
// for the lines that end on the Indiana border, below for the southern two.
const LABEL_OFFSET = {
  '4.0': [9, 0], '4.2': [9, 0], '4.4': [9, 0], '4.6': [9, 0], '4.8': [8, 8], '5.0': [4, 10],
};

// 4 x 7 bitmap font: just the digits of the labels and the point.
const GLYPHS = {
  '0': ['.##.', '#..#', '#..#', '#..#', '#..#', '#..#', '.##.'],
  '2': ['.##.', '#..#', '...#', '..#.', '.#..', '#...', '####'],
  '4': ['..#.', '.##.', '#.#.', '#.#.', '####', '..#.', '..#.'],
  '5': ['####', '#...', '###.', '...#', '...#', '#..#', '.##.'],
  '6': ['.##.', '#...', '#...', '###.', '#..#', '#..#', '.##.'],
  '8': ['.##.', '#..#', '#..#', '.##.', '#..#', '#..#', '.##.'],
  '.': ['.', '.', '.', '.', '.', '.', '#'],
};
const GLYPH_H = 7;

// ---------------------------------------------------------------- raster

class Raster {
  constructor(w, h, fill) {
    this.w = w;
    this.h = h;
    this.px = new Uint8Array(w * h * 3);
    if (fill) for (let i = 0; i < w * h; i++) this.px.set(fill, i * 3);
  }
  inside(x, y) { return x >= 0 && y >= 0 && x < this.w && y < this.h; }
  get(x, y) { const i = (y * this.w + x) * 3; return [this.px[i], this.px[i + 1], this.px[i + 2]]; }
  set(x, y, c) { if (this.inside(x, y)) this.px.set(c, (y * this.w + x) * 3); }
  is(x, y, c) {
    const i = (y * this.w + x) * 3;
    return this.px[i] === c[0] && this.px[i + 1] === c[1] && this.px[i + 2] === c[2];
  }
  clone() { const r = new Raster(this.w, this.h); r.px.set(this.px); return r; }
}

// Integer Bresenham line, both ends included, 8-connected.
function bresenham(x0, y0, x1, y1, plot) {
  const dx = Math.abs(x1 - x0), dy = -Math.abs(y1 - y0);
  const sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  let err = dx + dy;
  for (;;) {
    plot(x0, y0);
    if (x0 === x1 && y0 === y1) return;
    const e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

// 4-connected regions of pixels for which `open(i)` holds; returns the region
// index of every pixel (-1 where closed) and the pixel lists of the regions.
function regions(w, h, open) {
  const id = new Int32Array(w * h).fill(-1);
  const list = [];
  const stack = [];
  for (let start = 0; start < w * h; start++) {
    if (id[start] !== -1 || !open(start)) continue;
    const r = list.length;
    const pix = [];
    id[start] = r;
    stack.push(start);
    while (stack.length) {
      const p = stack.pop();
      pix.push(p);
      const x = p % w, y = (p - x) / w;
      const nb = [];
      if (x > 0) nb.push(p - 1);
      if (x < w - 1) nb.push(p + 1);
      if (y > 0) nb.push(p - w);
      if (y < h - 1) nb.push(p + w);
      for (const q of nb) if (id[q] === -1 && open(q)) { id[q] = r; stack.push(q); }
    }
    list.push(pix);
  }
  return { id, list };
}

const touchesEdge = (pix, w, h) => pix.some((p) => {
  const x = p % w, y = (p - x) / w;
  return x === 0 || y === 0 || x === w - 1 || y === h - 1;
});

// ---------------------------------------------------------------- geography

function loadIllinois() {
  const topo = JSON.parse(readFileSync(require.resolve('us-atlas/counties-10m.json'), 'utf8'));
  const geoms = topo.objects.counties.geometries.filter((g) => g.id.startsWith('17'));
  const byName = new Map();
  for (const g of geoms) {
    const f = topojson.feature(topo, g);
    const polys = f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates;
    const rings = polys.flat().map((ring) => ring.map(project));
    byName.set(g.properties.name, { id: g.id, name: g.properties.name, rings });
  }

  // Decoded arcs used by Illinois counties, each once, in the topology's own
  // order, so that a border shared by two counties rasterises only one way.
  const uses = new Map();
  const walk = (a) => (Array.isArray(a) ? a.forEach(walk) : uses.set(a < 0 ? ~a : a, (uses.get(a < 0 ? ~a : a) ?? 0) + 1));
  for (const g of geoms) walk(g.arcs);
  const decode = topojson.transform(topo.transform);
  const arcs = [];
  for (const [index, count] of [...uses].sort((a, b) => a[0] - b[0])) {
    const pts = topo.arcs[index].map((p, k) => project(decode(p.slice(), k)));
    arcs.push({ index, pts, outline: count === 1 });
  }
  return { counties: byName, arcs };
}

// County index (into `names`) of each pixel whose centre lies in a county, else
// -1, on a picture of `scale` pixels to a map pixel.
function labelPixels(counties, names, scale = 1) {
  const w = W * scale, h = H * scale;
  const label = new Int16Array(w * h).fill(-1);
  names.forEach((name, ci) => {
    const { rings } = counties.get(name);
    for (let y = 0; y < h; y++) {
      const cy = (y + 0.5) / scale;
      const xs = [];
      for (const ring of rings) {
        for (let k = 0; k + 1 < ring.length; k++) {
          const [x0, y0] = ring[k], [x1, y1] = ring[k + 1];
          if ((y0 <= cy) !== (y1 <= cy)) xs.push(x0 + ((cy - y0) / (y1 - y0)) * (x1 - x0));
        }
      }
      xs.sort((a, b) => a - b);
      for (let k = 0; k + 1 < xs.length; k += 2) {
        for (let x = Math.max(0, Math.ceil(xs[k] * scale - 0.5)); x < w && (x + 0.5) / scale < xs[k + 1]; x++) {
          label[y * w + x] = ci;
        }
      }
    }
  });
  return label;
}

function segmentDistance([px, py], [x0, y0], [x1, y1]) {
  const dx = x1 - x0, dy = y1 - y0;
  const len2 = dx * dx + dy * dy;
  const t = len2 ? Math.max(0, Math.min(1, ((px - x0) * dx + (py - y0) * dy) / len2)) : 0;
  return Math.hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

// ---------------------------------------------------------------- drawing

function drawHidden(geo, label) {
  const img = new Raster(W, H, OUTSIDE);
  for (let p = 0; p < W * H; p++) if (label[p] >= 0) img.px.set(COUNTY, p * 3);

  const black = (x, y) => img.set(x, y, BLACK);
  for (const { pts } of geo.arcs) {
    for (let k = 0; k + 1 < pts.length; k++) {
      bresenham(Math.floor(pts[k][0]), Math.floor(pts[k][1]),
        Math.floor(pts[k + 1][0]), Math.floor(pts[k + 1][1]), black);
    }
  }

  // Open water that the state outline closes off, slivers of counties cut off
  // by their own borders: whatever region holds no seed does not belong.
  const seedPix = new Set([...SEEDS.map(([, x, y]) => y * W + x), SPARE.y * W + SPARE.x]);
  const { list } = regions(W, H, (p) => !img.is(p % W, Math.floor(p / W), BLACK));
  for (const pix of list) {
    let colour;
    if (touchesEdge(pix, W, H)) colour = OUTSIDE;
    else if (pix.some((p) => seedPix.has(p))) colour = COUNTY;
    else colour = BLACK;
    for (const p of pix) img.px.set(colour, p * 3);
  }
  return img;
}

function textWidth(text) {
  return [...text].reduce((w, ch) => w + GLYPHS[ch][0].length, 0) + text.length - 1;
}

function drawText(img, text, x0, y0, colour) {
  let x = x0;
  for (const ch of text) {
    const g = GLYPHS[ch];
    g.forEach((row, dy) => [...row].forEach((c, dx) => { if (c === '#') img.set(x + dx, y0 + dy, colour); }));
    x += g[0].length + 1;
  }
}

// Nearest place to `anchor` (the wanted centre of the label) where the label
// and a one-pixel margin round it cover only the outside colour.
function placeLabel(img, text, anchor) {
  const w = textWidth(text), h = GLYPH_H;
  let best = null;
  for (let y = 1; y + h + 1 < H; y++) {
    for (let x = 1; x + w + 1 < W; x++) {
      const d = Math.hypot(x + w / 2 - anchor[0], y + h / 2 - anchor[1]);
      if (best && d >= best.d) continue;
      let clear = true;
      for (let yy = y - 1; clear && yy <= y + h; yy++) {
        for (let xx = x - 1; xx <= x + w; xx++) if (!img.is(xx, yy, OUTSIDE)) { clear = false; break; }
      }
      if (clear) best = { x, y, d };
    }
  }
  if (!best) throw new Error(`no room for the label ${text}`);
  return best;
}

function drawShown(hidden) {
  const img = hidden.clone();
  // Two pixels wide: the Bresenham pixel and its neighbour across the line.
  for (const [, pts] of ISOHYETS) {
    for (let k = 0; k + 1 < pts.length; k++) {
      const [x0, y0] = pts[k], [x1, y1] = pts[k + 1];
      const steep = Math.abs(y1 - y0) > Math.abs(x1 - x0);
      bresenham(x0, y0, x1, y1, (x, y) => {
        img.set(x, y, RED);
        if (steep) img.set(x + 1, y, RED); else img.set(x, y + 1, RED);
      });
    }
  }
  const labels = [];
  for (const [text, pts] of ISOHYETS) {
    const [ex, ey] = pts[0];
    const [ox, oy] = LABEL_OFFSET[text];
    const { x, y } = placeLabel(img, text, [ex + ox, ey + oy]);
    drawText(img, text, x, y, RED);
    labels.push({ text, x, y });
  }
  return { img, labels };
}

// ---------------------------------------------------------------- fine shown map

// Strokes of the label digits in the cells of the bitmap font: positions are
// the centres of the cell's pixels (column 0 to 3, row 0 to 6), each glyph a
// list of polylines drawn one map pixel wide, so that the fine glyph covers
// what the bitmap glyph covers.
const arc = (cx, cy, r, from, to, steps = 12) => Array.from({ length: steps + 1 }, (_, k) => {
  const a = ((from + ((to - from) * k) / steps) * Math.PI) / 180;
  return [cx + r * Math.cos(a), cy + r * Math.sin(a)];
});
// y grows downwards: 270 degrees is the top of an arc, 90 its bottom.
const STROKES = {
  '0': [[...arc(1.5, 1.5, 1.5, 180, 360), ...arc(1.5, 4.5, 1.5, 0, 180), [0, 1.5]]],
  '2': [[...arc(1.5, 1.5, 1.5, 180, 360), [3, 2], [0, 5], [0, 6], [3, 6]]],
  '4': [[[2, 6], [2, 0], [0, 2], [0, 4], [3, 4]]],
  '5': [[[3, 0], [0, 0], [0, 2], ...arc(1.5, 3.5, 1.5, 270, 360, 6), ...arc(1.5, 4.5, 1.5, 0, 150, 10)]],
  '6': [[...arc(1.5, 1.5, 1.5, 330, 180, 10), [0, 4.5]], arc(1.5, 4.5, 1.5, 0, 360, 24)],
  '8': [arc(1.5, 1.5, 1.5, 0, 360, 24), arc(1.5, 4.5, 1.5, 0, 360, 24)],
  '.': [[[0, 6]]],
};
const BORDER_HALF_WIDTH = 0.4;  // map pixels: 1.6 device pixels wide
const SUB = 4;                  // subsamples per device pixel and axis

// Which subsamples of each device pixel lie under a stroke; strokes that
// overlap cover a subsample once, so that joints do not darken.
class Coverage {
  constructor(w, h) { this.w = w; this.h = h; this.mask = new Uint16Array(w * h); }
  // Every subsample within `half` map pixels of the segment from p0 to p1.
  segment(p0, p1, half) {
    const x0 = Math.max(0, Math.floor((Math.min(p0[0], p1[0]) - half) * FINE));
    const x1 = Math.min(this.w - 1, Math.floor((Math.max(p0[0], p1[0]) + half) * FINE));
    const y0 = Math.max(0, Math.floor((Math.min(p0[1], p1[1]) - half) * FINE));
    const y1 = Math.min(this.h - 1, Math.floor((Math.max(p0[1], p1[1]) + half) * FINE));
    for (let y = y0; y <= y1; y++) {
      for (let x = x0; x <= x1; x++) {
        let bits = 0;
        for (let sy = 0; sy < SUB; sy++) {
          for (let sx = 0; sx < SUB; sx++) {
            const at = [(x + (sx + 0.5) / SUB) / FINE, (y + (sy + 0.5) / SUB) / FINE];
            if (segmentDistance(at, p0, p1) <= half) bits |= 1 << (sy * SUB + sx);
          }
        }
        this.mask[y * this.w + x] |= bits;
      }
    }
  }
  polyline(pts, half) {
    if (pts.length === 1) this.segment(pts[0], pts[0], half);
    for (let k = 0; k + 1 < pts.length; k++) this.segment(pts[k], pts[k + 1], half);
  }
  // Lays `colour` over the picture in proportion to the covered subsamples.
  paint(img, colour) {
    for (let p = 0; p < this.w * this.h; p++) {
      let m = this.mask[p], n = 0;
      while (m) { m &= m - 1; n++; }
      if (!n) continue;
      const c = n / (SUB * SUB);
      for (let k = 0; k < 3; k++) img.px[p * 3 + k] = Math.round(img.px[p * 3 + k] * (1 - c) + colour[k] * c);
    }
  }
}

// Counties filled by device-pixel centre from the Census polygons, every
// border arc as an antialiased stroke along the true boundary, the isohyets as
// the 1x map's two-pixel bands and the labels in strokes at the places found
// on the 1x map.
function drawFineShown(geo, counties, names, labels) {
  const w = W * FINE, h = H * FINE;
  const img = new Raster(w, h, OUTSIDE);
  const fineLabel = labelPixels(counties, names, FINE);
  for (let p = 0; p < w * h; p++) if (fineLabel[p] >= 0) img.px.set(COUNTY, p * 3);

  const borders = new Coverage(w, h);
  for (const { pts } of geo.arcs) borders.polyline(pts, BORDER_HALF_WIDTH);
  borders.paint(img, BLACK);

  const red = new Coverage(w, h);
  for (const [, pts] of ISOHYETS) {
    // The 1x band: the Bresenham pixel and the one below it (to the right of a steep line).
    const band = pts.map(([x, y]) => [x + 0.5, y + 0.5]);
    for (let k = 0; k + 1 < band.length; k++) {
      const [x0, y0] = band[k], [x1, y1] = band[k + 1];
      const [ox, oy] = Math.abs(y1 - y0) > Math.abs(x1 - x0) ? [0.5, 0] : [0, 0.5];
      red.segment([x0 + ox, y0 + oy], [x1 + ox, y1 + oy], 1);
    }
  }
  for (const { text, x, y } of labels) {
    let left = x;
    for (const ch of text) {
      for (const line of STROKES[ch]) red.polyline(line.map(([gx, gy]) => [left + gx + 0.5, y + gy + 0.5]), 0.5);
      left += GLYPHS[ch][0].length + 1;
    }
  }
  red.paint(img, RED);
  return img;
}

// ---------------------------------------------------------------- PNG

// The maps have at most four colours: written as 2-bit palette PNGs, a
// twelfth of the bytes to inflate of 24-bit RGB, which start-up decodes.
const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

function writePng(path, img) {
  const colours = [...new Set(Array.from({ length: img.w * img.h }, (_, p) =>
    (img.px[p * 3] << 16) | (img.px[p * 3 + 1] << 8) | img.px[p * 3 + 2]))].sort((a, b) => a - b);
  if (colours.length > 4) throw new Error(`${path}: ${colours.length} colours, more than a 2-bit palette holds`);
  const index = new Map(colours.map((c, i) => [c, i]));
  const stride = Math.ceil(img.w / 4) + 1;
  const raw = Buffer.alloc(stride * img.h);  // filter 0 on every row
  for (let y = 0; y < img.h; y++)
    for (let x = 0; x < img.w; x++) {
      const p = y * img.w + x;
      const i = index.get((img.px[p * 3] << 16) | (img.px[p * 3 + 1] << 8) | img.px[p * 3 + 2]);
      raw[y * stride + 1 + (x >> 2)] |= i << (6 - 2 * (x & 3));
    }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(img.w, 0);
  ihdr.writeUInt32BE(img.h, 4);
  ihdr.set([2, 3, 0, 0, 0], 8);  // bit depth 2, palette, deflate, no filter method, no interlace
  const plte = Buffer.from(colours.flatMap((c) => [c >> 16, (c >> 8) & 0xff, c & 0xff]));
  writeFileSync(path, Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr), chunk('PLTE', plte), chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]));
}

function readPng(path) {
  const buf = readFileSync(path);
  // IHDR: bit depth at byte 24, colour type at byte 25; a 2-bit palette.
  if (buf[24] !== 2 || buf[25] !== 3) throw new Error(`${path}: not a 2-bit palette PNG (depth ${buf[24]}, colour type ${buf[25]})`);
  const png = PNG.sync.read(buf);
  const img = new Raster(png.width, png.height);
  for (let p = 0; p < png.width * png.height; p++) {
    img.px[p * 3] = png.data[p * 4];
    img.px[p * 3 + 1] = png.data[p * 4 + 1];
    img.px[p * 3 + 2] = png.data[p * 4 + 2];
  }
  return img;
}

// ---------------------------------------------------------------- checks

function check(hidden, shown, fine, geo, label, names) {
  const faults = [];
  const fault = (msg) => faults.push(msg);

  for (const [what, img] of [['hidden', hidden], ['shown', shown]]) {
    if (img.w !== W || img.h !== H) fault(`${what} map is ${img.w} x ${img.h}, not ${W} x ${H}`);
  }
  if (faults.length) return faults;

  const stray = new Map();
  for (let p = 0; p < W * H; p++) {
    const x = p % W, y = (p - x) / W;
    if (!hidden.is(x, y, COUNTY) && !hidden.is(x, y, BLACK) && !hidden.is(x, y, OUTSIDE)) {
      const key = hidden.get(x, y).join(',');
      stray.set(key, (stray.get(key) ?? 0) + 1);
    }
  }
  for (const [c, n] of stray) fault(`hidden map has ${n} pixels of stray colour (${c})`);

  const seeds = [...SEEDS.map(([name, x, y]) => ({ name, x, y })), SPARE];
  for (const s of seeds) {
    if (!hidden.is(s.x, s.y, COUNTY)) fault(`seed of ${s.name} (${s.x}, ${s.y}) is not county colour`);
  }

  // Fill from each seed as the program does: 4-connected, stopped by black.
  const { id, list } = regions(W, H, (p) => !hidden.is(p % W, Math.floor(p / W), BLACK));
  const regionOf = (s) => id[s.y * W + s.x];
  const owner = new Map();
  for (const s of seeds.slice(0, SEEDS.length)) {
    const r = regionOf(s);
    if (r < 0) continue;
    if (owner.has(r)) fault(`${s.name} and ${owner.get(r)} share one region`);
    else owner.set(r, s.name);
    if (touchesEdge(list[r], W, H)) fault(`fill from ${s.name} reaches the edge of the map`);
  }
  if (regionOf(SPARE) !== regionOf(seeds[1])) fault(`spare point (${SPARE.x}, ${SPARE.y}) is not in Alexander's region`);
  for (let p = 0; p < W * H; p++) {
    const x = p % W, y = (p - x) / W;
    if (hidden.is(x, y, COUNTY) && !owner.has(id[p])) {
      fault(`county pixel (${x}, ${y}) is reachable from no seed`);
      break;
    }
  }

  // The region of each seed is that county: its pixels lie in the Census polygon
  // of that name, and it holds nearly all of that polygon's pixels not under a border.
  const censusCount = new Map();
  for (let p = 0; p < W * H; p++) {
    if (label[p] >= 0 && !hidden.is(p % W, Math.floor(p / W), BLACK)) censusCount.set(label[p], (censusCount.get(label[p]) ?? 0) + 1);
  }
  const sizes = [];
  SEEDS.forEach(([name], ci) => {
    const r = regionOf(seeds[ci]);
    if (r < 0) return;
    const pix = list[r];
    const own = pix.filter((p) => label[p] === ci).length;
    if (own < 0.95 * pix.length) fault(`${name}: only ${own} of ${pix.length} region pixels lie in its Census polygon`);
    if (own < 0.95 * (censusCount.get(ci) ?? 0)) fault(`${name}: region holds ${own} of its ${censusCount.get(ci)} open Census pixels`);
    sizes.push([name, pix.length]);
  });

  // Distance of each seed's pixel centre to the nearest border.
  const clearance = seeds.map((s) => {
    const c = [s.x + 0.5, s.y + 0.5];
    let d = Infinity;
    for (const { pts } of geo.arcs) for (let k = 0; k + 1 < pts.length; k++) d = Math.min(d, segmentDistance(c, pts[k], pts[k + 1]));
    return { d, s };
  }).sort((a, b) => a.d - b.d);
  for (const { d, s } of clearance) if (d < 1.5) fault(`seed of ${s.name} is only ${d.toFixed(2)} px from a border`);

  // The shown map is the hidden one with red added, and carries every isohyet point.
  let differ = 0;
  for (let p = 0; p < W * H; p++) {
    const x = p % W, y = (p - x) / W;
    if (!shown.is(x, y, RED) && shown.get(x, y).join() !== hidden.get(x, y).join()) differ++;
  }
  if (differ) fault(`shown map differs from the hidden map at ${differ} pixels that are not red`);
  for (const [rain, pts] of ISOHYETS) {
    for (const [x, y] of pts) if (!shown.is(x, y, RED)) fault(`isohyet ${rain} point (${x}, ${y}) is not red`);
  }
  for (const s of seeds) if (shown.is(s.x, s.y, RED)) console.log(`note: seed of ${s.name} lies under an isohyet`);

  // The fine shown map is the shown one drawn finer: a pixel of county or
  // outside colour with nothing else within two pixels covers four fine pixels
  // of its colour, and each isohyet point's four are at least half red.
  if (fine.w !== W * FINE || fine.h !== H * FINE) {
    fault(`fine shown map is ${fine.w} x ${fine.h}, not ${W * FINE} x ${H * FINE}`);
  } else {
    let off = 0, first = null;
    for (let y = 2; y < H - 2; y++) {
      for (let x = 2; x < W - 2; x++) {
        const c = shown.get(x, y);
        if (!shown.is(x, y, COUNTY) && !shown.is(x, y, OUTSIDE)) continue;
        let plain = true;
        for (let dy = -2; plain && dy <= 2; dy++) for (let dx = -2; dx <= 2; dx++) if (!shown.is(x + dx, y + dy, c)) { plain = false; break; }
        if (!plain) continue;
        for (let k = 0; k < FINE * FINE; k++) {
          if (!fine.is(FINE * x + (k % FINE), FINE * y + Math.floor(k / FINE), c)) { off++; first ??= [x, y]; break; }
        }
      }
    }
    if (off) fault(`fine shown map differs from the shown map at ${off} plain pixels, first (${first})`);
    for (const [rain, pts] of ISOHYETS) {
      for (const [x, y] of pts) {
        for (let k = 0; k < FINE * FINE; k++) {
          const [r, g] = fine.get(FINE * x + (k % FINE), FINE * y + Math.floor(k / FINE));
          if (r < 200 || g > 128) {
            fault(`isohyet ${rain} point (${x}, ${y}) is not red on the fine shown map`);
            break;
          }
        }
      }
    }
  }

  sizes.sort((a, b) => b[1] - a[1]);
  console.log('county region sizes (pixels):');
  for (const [name, n] of sizes) console.log(`  ${name.padEnd(12)} ${n}`);
  console.log('seeds nearest a border:');
  for (const { d, s } of clearance.slice(0, 5)) console.log(`  ${s.name.padEnd(12)} (${s.x}, ${s.y}) ${d.toFixed(2)} px`);
  return faults;
}

// ---------------------------------------------------------------- main

const geo = loadIllinois();
const names = SEEDS.map(([name]) => censusName(name));
const missing = names.filter((n) => !geo.counties.has(n));
if (missing.length || geo.counties.size !== SEEDS.length) {
  console.error(`county names do not match the Census data: ${missing.join(', ')}`);
  process.exit(1);
}
const label = labelPixels(geo.counties, names);

if (!process.argv.includes('--check')) {
  const hidden = drawHidden(geo, label);
  const { img: shown, labels } = drawShown(hidden);
  const fineShown = drawFineShown(geo, geo.counties, names, labels);
  mkdirSync(outDir, { recursive: true });
  writePng(hiddenPath, hidden);
  writePng(shownPath, shown);
  writePng(fineShownPath, fineShown);
  console.log(`wrote ${hiddenPath}\nwrote ${shownPath}\nwrote ${fineShownPath}`);
}

const faults = check(readPng(hiddenPath), readPng(shownPath), readPng(fineShownPath), geo, label, names);
if (faults.length) {
  for (const f of faults) console.error(`FAULT: ${f}`);
  process.exit(1);
}
console.log('all checks passed');

// Converts Natural Earth's 1:110m land (public domain) into the world outline the
// position editor draws its map on. Run once; the output is kept in the repository.
//
//   npm install world-atlas@2.0.2 topojson-client@3.1.0   (in a scratch folder)
//   node make-outline.mjs /path/to/node_modules ../../src/app/window/WorldOutline.bin
//
// Source: world-atlas 2.0.2 (https://github.com/topojson/world-atlas, ISC), a
// TopoJSON redistribution of Natural Earth 4.1.0 "land" at 1:110m
// (https://www.naturalearthdata.com/, public domain); read with topojson-client 3.1.0.
//
// Output, all little-endian:
//   "WOL1"                     magic and format version
//   uint16 ringCount
//   ringCount times:
//     uint16 pointCount
//     pointCount times: int16 longitude * 100, int16 latitude * 100
// Each ring is one closed land outline. Longitudes are unwrapped along the ring (a
// ring that crosses 180° runs on past it instead of jumping back) and its west end
// lies within -180 to 180, so a reader draws each ring also shifted by -360° and
// clips to the map. A ring that circles the pole
// (Antarctica) is closed along latitude -90, so it fills as land.

import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [modules, output] = process.argv.slice(2);
if (!modules || !output) {
    console.error('usage: node make-outline.mjs NODE_MODULES OUTPUT');
    process.exit(2);
}
const require = createRequire(path.join(path.resolve(modules), 'x.js'));
const topojson = require('topojson-client');
const topology = JSON.parse(readFileSync(path.join(modules, 'world-atlas/land-110m.json'), 'utf8'));
const land = topojson.feature(topology, topology.objects.land);

const rings = [];
for (const feature of land.features ?? [land]) {
    const geometry = feature.geometry;
    const polygons = geometry.type === 'MultiPolygon' ? geometry.coordinates : [geometry.coordinates];
    for (const polygon of polygons) {
        for (const ring of polygon) rings.push(unwrapped(ring));
    }
}

function unwrapped(ring) {
    const out = [];
    let shift = 0;
    for (let i = 0; i < ring.length; i++) {
        const [lon, lat] = ring[i];
        if (i > 0) {
            const step = lon + shift - out[out.length - 1][0];
            if (step > 180) shift -= 360;
            else if (step < -180) shift += 360;
        }
        out.push([lon + shift, lat]);
    }
    const drift = out[out.length - 1][0] - out[0][0];
    if (Math.abs(drift) > 180) {
        // Around the pole: the ring comes back a whole turn away from its start.
        const pole = out[0][1] < 0 ? -90 : 90;
        out.push([out[out.length - 1][0], pole], [out[0][0], pole], out[0]);
    }
    // Whole turns moved so that the ring's west end lies within -180 to 180.
    const west = Math.min(...out.map(([lon]) => lon));
    const turns = Math.floor((west + 180) / 360);
    return out.map(([lon, lat]) => [lon - 360 * turns, lat]);
}

const parts = [Buffer.from('WOL1', 'latin1'), u16(rings.length)];
let points = 0;
for (const ring of rings) {
    const kept = [];
    for (const [lon, lat] of ring) {
        const p = [Math.round(lon * 100), Math.round(lat * 100)];
        const last = kept[kept.length - 1];
        if (!last || last[0] !== p[0] || last[1] !== p[1]) kept.push(p);
    }
    parts.push(u16(kept.length));
    for (const [x, y] of kept) {
        if (Math.abs(x) > 32767 || Math.abs(y) > 32767) throw new Error(`point out of range: ${x} ${y}`);
        const b = Buffer.alloc(4);
        b.writeInt16LE(x, 0);
        b.writeInt16LE(y, 2);
        parts.push(b);
    }
    points += kept.length;
}
writeFileSync(output, Buffer.concat(parts));
console.log(`${rings.length} rings, ${points} points written to ${output}`);

function u16(n) {
    const b = Buffer.alloc(2);
    b.writeUInt16LE(n, 0);
    return b;
}

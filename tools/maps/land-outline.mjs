// Projects the Natural Earth land outline (world-atlas, public domain) onto
// the World Time View's 570 x 300 map and writes it as one SVG path, so the
// bitmap generator can fill it without node.
//   node land-outline.mjs          writes land.svg beside this script
//   node land-outline.mjs --fit    prints how well labels and voyage fit
// Longitude is linear in x (180 W at 0, Greenwich at 285, 180 E at 570);
// latitude follows Miller's cylindrical projection, scaled and cropped so the
// view's fixed city labels sit on their cities (see docs/world-map.md).
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { geoContains, geoPath, geoProjection } from "d3-geo";
import { feature } from "topojson-client";

const here = dirname(fileURLToPath(import.meta.url));
const atlas = JSON.parse(readFileSync(join(here, "node_modules/world-atlas/land-50m.json"), "utf8"));
const land = feature(atlas, atlas.objects.land);
// The fit's sea test runs thousands of point-in-land tests: the coarse outline serves.
const coarseAtlas = JSON.parse(readFileSync(join(here, "node_modules/world-atlas/land-110m.json"), "utf8"));
const coarseLand = feature(coarseAtlas, coarseAtlas.objects.land);

export const WIDTH = 570;
export const HEIGHT = 300;
// Chosen by --fit: vertical stretch of Miller's y against the x scale, and
// the map row of the equator.
const STRETCH = 0.88;
const EQUATOR_Y = 193;

const miller = (phi) => 1.25 * Math.log(Math.tan(Math.PI / 4 + 0.4 * phi));
const millerInverse = (y) => 2.5 * Math.atan(Math.exp(0.8 * y)) - 0.625 * Math.PI;

function makeProjection(stretch, equatorY) {
    const raw = (lambda, phi) => [lambda, stretch * miller(phi)];
    raw.invert = (x, y) => [x, millerInverse(y / stretch)];
    return geoProjection(raw)
        .scale(WIDTH / (2 * Math.PI))
        .translate([WIDTH / 2, equatorY])
        .clipExtent([[0, 0], [WIDTH, HEIGHT]])
        .precision(0.1);
}

// The view's city labels: name, text x and y (view), refresh box x and width,
// the drawn name's width (its cell in the view's city font, "Arial" 12 as
// DejaVu Sans Condensed 10 px draws it: 11 rows), and where the city is
// (longitude, latitude).
const cities = [
    ["Casablanca", 250, 135, 250, 50, 55, -7.59, 33.57],
    ["London", 300, 105, 300, 50, 35, -0.13, 51.51],
    ["Moscow", 351, 100, 345, 50, 37, 37.62, 55.76],
    ["New York", 184, 130, 184, 80, 42, -74.01, 40.71],
    ["Tokyo", 520, 140, 520, 50, 25, 139.69, 35.69],
    ["Beijing", 470, 130, 470, 60, 33, 116.41, 39.90],
    ["Hong Kong", 475, 165, 475, 80, 52, 114.17, 22.32],
    ["Sydney", 535, 240, 535, 60, 34, 151.21, -33.87],
    ["Lima", 170, 200, 170, 50, 23, -77.04, -12.05],
    ["Cape Town", 290, 237, 290, 80, 49, 18.42, -33.92],
    ["Beunos Aires", 210, 235, 210, 100, 62, -58.38, -34.60],
    ["San Francisco", 70, 140, 70, 100, 65, -122.42, 37.77],
    ["Vancouver", 65, 105, 65, 70, 49, -123.12, 49.28],
    ["Chicago", 140, 125, 140, 50, 38, -87.63, 41.88],
];
const MAP_LEFT = 25;
const LABEL_HEIGHT = 11;

// The boat's voyage: [dx, dy, moves] per leg from (190, 100), the sprite's
// top-left in map pixels; its 22 x 22 cell's middle is what is at sea or not.
const E = [1, 0], SE = [1, 1], S = [0, 1], NE = [1, -1], N = [0, -1], W = [-1, 0], SW = [-1, 1];
const voyage = [[E, 2], [SE, 30], [S, 120], [E, 70], [NE, 35], [N, 15], [NE, 25], [E, 25], [SE, 40],
    [S, 45], [E, 85], [NE, 40], [N, 207], [W, 250], [SW, 125], [W, 20], [SW, 40], [W, 40], [N, 80],
    [W, 20], [S, 80], [E, 80], [N, 15]];
function voyageCells() {
    const cells = [];
    let x = 190, y = 100;
    for (const [[dx, dy], limit] of voyage)
        for (let i = 0; i <= limit; ++i) { x += dx; y += dy; cells.push([x + 11, y + 11]); }
    return cells;
}

function measure(stretch, equatorY) {
    const projection = makeProjection(stretch, equatorY);
    const labels = cities.map(([name, tx, ty, bx, bw, tw, lon, lat]) => {
        const [mx, my] = projection([lon, lat]);
        const vx = mx + MAP_LEFT;
        // Distance from the city to the nearest pixel of the drawn name.
        const dx = Math.max(tx - vx, 0, vx - (tx + tw - 1));
        const dy = Math.max(ty - my, 0, my - (ty + LABEL_HEIGHT - 1));
        return { name, x: vx, y: my, off: Math.hypot(dx, dy), dy: my - (ty + LABEL_HEIGHT / 2) };
    });
    const cells = voyageCells();
    const atSea = cells.filter(([x, y]) => !geoContains(coarseLand, projection.invert([x, y]))).length;
    const rms = Math.sqrt(labels.reduce((s, l) => s + l.dy * l.dy, 0) / labels.length);
    return { labels, atSea, moves: cells.length, rms, worst: Math.max(...labels.map((l) => l.off)) };
}

if (process.argv.includes("--fit")) {
    // 441 projections, each with the voyage's sea test: minutes, not seconds.
    const rows = [];
    for (let stretch = 0.8; stretch <= 1.001; stretch += 0.01)
        for (let eq = 185; eq <= 205; ++eq) {
            const m = measure(stretch, eq);
            const off = m.labels.filter((l) => l.off > 0).length;
            rows.push([stretch.toFixed(2), eq, off, m.worst.toFixed(1), m.rms.toFixed(1),
                (100 * m.atSea / m.moves).toFixed(1)]);
        }
    // Fewest cities beside their names, then the farthest one nearest.
    rows.sort((a, b) => a[2] - b[2] || a[3] - b[3]);
    console.log("stretch equatorY citiesOff worstGap rmsLabelRow seaShare%");
    for (const r of rows.slice(0, 15)) console.log(r.join("\t"));
    const chosen = measure(STRETCH, EQUATOR_Y);
    console.log(`\nchosen stretch ${STRETCH}, equator at y ${EQUATOR_Y}:`);
    const top = makeProjection(STRETCH, EQUATOR_Y).invert([0, 0])[1];
    const bottom = makeProjection(STRETCH, EQUATOR_Y).invert([0, HEIGHT])[1];
    console.log(`map rows 0..300 span latitude ${top.toFixed(1)} to ${bottom.toFixed(1)}`);
    for (const l of chosen.labels)
        console.log(`${l.name}\tcity at (${l.x.toFixed(0)}, ${l.y.toFixed(0)})\tgap ${l.off.toFixed(1)} px\trow off ${l.dy.toFixed(1)}`);
    console.log(`voyage at sea: ${chosen.atSea} of ${chosen.moves} moves (${(100 * chosen.atSea / chosen.moves).toFixed(1)}%)`);
} else {
    // One decimal is finer than the map's pixels and keeps the file small.
    const path = geoPath(makeProjection(STRETCH, EQUATOR_Y)).digits(1)(land);
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${WIDTH}" height="${HEIGHT}" viewBox="0 0 ${WIDTH} ${HEIGHT}">\n` +
        `<!-- Land of Natural Earth 1:50m (public domain) via world-atlas 2.0.2; written by tools/maps/land-outline.mjs -->\n` +
        `<path fill-rule="nonzero" d="${path}"/>\n</svg>\n`;
    writeFileSync(join(here, "land.svg"), svg);
    console.log(`land.svg: ${path.length} characters of path`);
}

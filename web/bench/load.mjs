// The load benchmark of the browser build: the game's page (build-web/site) beside the plain
// SDL2 page built the same way (build-web/plain, web/bench/PlainPage.cpp). For each: the gzipped
// download, and over fresh loads in headless Chromium the time from navigation to the first
// frame and to "Tap to start"; for the game also the frame times of a launch's first seconds.
// Builds nothing (make web-bench does); prints a table and writes build-web/bench.json.
// Needs web/tests' node modules (npm ci there). BENCH_RUNS sets the number of loads (5).
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  enterGame, flyLaunch, launchChromium, serveFolder, siteExists, spread, tapToStart,
  touchContext, waitForStat, webBuild,
} from '../tests/harness.mjs';

const RUNS = Number(process.env.BENCH_RUNS || 5);
const TARGETS = { gzipTotalBytes: 1.5e6, firstFrameMs: 1000, frameMs: 1000 / 30 };
const PLAIN_FRAMES_MS = 3000;  // the plain page draws the same every frame: a few seconds tell

const pages = [
  {
    name: 'game',
    folder: join(webBuild, 'site'),
    wasm: 'orbitalyard.wasm',
    js: 'orbitalyard.js',
    page: ['index.html', 'page.css', 'page.js'],
    // "Tap to start" over the running main menu; then a launch, flown by touch.
    interactive: (page) => waitForStat(page, 'interactiveMs'),
    frames: async (page) => {
      await tapToStart(page);
      await enterGame(page);
      return flyLaunch(page);
    },
  },
  {
    name: 'plain',
    folder: join(webBuild, 'plain'),
    wasm: 'plain.wasm',
    js: 'plain.js',
    page: ['index.html'],
    interactive: (page) => waitForStat(page, 'firstFrameMs'),
    frames: async (page) => {
      await page.waitForTimeout(PLAIN_FRAMES_MS);
      return page.evaluate(() => [...window.oyStats.frameMs]);
    },
  },
];

const gzipBytes = (file) => execFileSync('gzip', ['-9', '-c', file], { maxBuffer: 1 << 28 }).length;

function sizes(site) {
  const wasm = gzipBytes(join(site.folder, site.wasm));
  const js = gzipBytes(join(site.folder, site.js));
  const page = site.page.reduce((sum, file) => sum + gzipBytes(join(site.folder, file)), 0);
  return { wasm, js, page, total: wasm + js + page };
}

async function measure(browser, site) {
  const server = await serveFolder(site.folder);
  const loads = [];
  const frames = [];
  try {
    for (let run = 0; run < RUNS; ++run) {
      const context = await touchContext(browser);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(server.url);
      const firstFrameMs = await waitForStat(page, 'firstFrameMs');
      const interactiveMs = await site.interactive(page);
      frames.push(...await site.frames(page));
      await context.close();
      if (errors.length) throw new Error(`${site.name}: page errors: ${errors.join('; ')}`);
      loads.push({ firstFrameMs, interactiveMs });
      console.error(`${site.name} load ${run + 1}/${RUNS}: ` +
                    `first frame ${firstFrameMs.toFixed(0)} ms`);
    }
  } finally {
    await server.close();
  }
  return {
    sizes: sizes(site),
    loads,
    firstFrameMs: spread(loads.map((l) => l.firstFrameMs)),
    interactiveMs: spread(loads.map((l) => l.interactiveMs)),
    frameMs: spread(frames),
  };
}

const kb = (bytes) => `${(bytes / 1000).toFixed(0)} kB`;
const ms = (value) => `${value.toFixed(1)} ms`;
const mark = (value, limit) => (value <= limit ? 'ok' : 'OVER');

function printTable(results) {
  const { game, plain } = results;
  const rows = [
    ['gzip -9: wasm', kb(game.sizes.wasm), kb(plain.sizes.wasm), ''],
    ['gzip -9: js', kb(game.sizes.js), kb(plain.sizes.js), ''],
    ['gzip -9: html+css+page js', kb(game.sizes.page), kb(plain.sizes.page), ''],
    ['gzip -9: total', kb(game.sizes.total), kb(plain.sizes.total),
     `<= ${kb(TARGETS.gzipTotalBytes)} ${mark(game.sizes.total, TARGETS.gzipTotalBytes)}`],
    [`first frame, median of ${RUNS}`, ms(game.firstFrameMs.median), ms(plain.firstFrameMs.median),
     `<= ${ms(TARGETS.firstFrameMs)} ${mark(game.firstFrameMs.median, TARGETS.firstFrameMs)}`],
    ['first frame, slowest', ms(game.firstFrameMs.max), ms(plain.firstFrameMs.max), ''],
    [`interactive, median of ${RUNS}`, ms(game.interactiveMs.median),
     ms(plain.interactiveMs.median), ''],
    ['frame time, median', ms(game.frameMs.median), ms(plain.frameMs.median),
     `<= ${ms(TARGETS.frameMs)} ${mark(game.frameMs.median, TARGETS.frameMs)}`],
    ['frame time, 95th percentile', ms(game.frameMs.p95), ms(plain.frameMs.p95),
     `<= ${ms(TARGETS.frameMs)} ${mark(game.frameMs.p95, TARGETS.frameMs)}`],
    ['frame time, largest', ms(game.frameMs.max), ms(plain.frameMs.max), ''],
    ['frames measured', String(game.frameMs.count), String(plain.frameMs.count), ''],
  ];
  const header = ['', 'game', 'plain SDL2', 'target (game)'];
  const widths = header.map((_, c) => Math.max(...[header, ...rows].map((r) => r[c].length)));
  const line = (row) => row.map((cell, c) => cell.padEnd(widths[c])).join('  ').trimEnd();
  console.log(line(header));
  console.log(widths.map((w) => '-'.repeat(w)).join('  '));
  rows.forEach((row) => console.log(line(row)));
}

for (const site of pages) {
  if (!siteExists(site.folder)) {
    console.error(`no page in ${site.folder}: run make web-bench`);
    process.exit(1);
  }
}
const browser = await launchChromium();
const results = {};
try {
  for (const site of pages) results[site.name] = await measure(browser, site);
} finally {
  await browser.close();
}
printTable(results);
const out = join(webBuild, 'bench.json');
writeFileSync(out, JSON.stringify({ runs: RUNS, targets: TARGETS, ...results }, null, 2) + '\n');
console.log(`\nwritten: ${out}`);

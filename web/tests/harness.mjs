// What the browser tests and the load benchmark share: a small static server for a built page,
// headless Chromium (Debian's, WebGL through SwiftShader), and the moves a player makes on the
// game's page: wait for figures in window.oyStats, find a control where it is drawn, tap it.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';

const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',  // the browser compiles a streamed download only with this type
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.data': 'application/octet-stream',
};

// Serves the files under `root` on a free port of 127.0.0.1. Resolves to { url, close }.
export async function serveFolder(root) {
  const base = resolve(root);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(base, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== base && !file.startsWith(base + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': MIME_TYPES[extname(file)] || 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': 'no-store',
      });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => server.close(done)),
  };
}

// Debian's Chromium: $CHROMIUM, else the first chromium on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this name; try the next
    }
  }
  throw new Error('Chromium not found: install Debian\'s chromium package or set CHROMIUM');
}

// Headless Chromium with a fresh profile, drawing WebGL in software (no GPU on the test machines).
export function launchChromium() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
    ],
  });
}

// A phone-like context: touch input, the given viewport in CSS pixels.
export function touchContext(browser, width = 1280, height = 720) {
  return browser.newContext({ viewport: { width, height }, hasTouch: true });
}

// Resolves once `figure` of window.oyStats is set; its value.
export async function waitForStat(page, figure, timeout = 30000) {
  await page.waitForFunction((name) => window.oyStats && window.oyStats[name] !== null,
                             figure, { timeout });
  return page.evaluate((name) => window.oyStats[name], figure);
}

// The control at a scene path as drawn now, in CSS pixels of the page ({ x, y, w, h }), or null
// when it is not on the screen.
export async function controlRect(page, path) {
  return page.evaluate((controlPath) => {
    const answer = window.Module.ccall('oy_control_rect', 'string', ['string'], [controlPath]);
    if (!answer) return null;
    const [x, y, w, h] = answer.split(' ').map(Number);
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const scale = canvas.clientWidth / canvas.width;
    return { x: box.left + x * scale, y: box.top + y * scale, w: w * scale, h: h * scale };
  }, path);
}

// Long enough for a few game frames: a control that has not moved over it is at rest. One that
// still moves after many of these is a fault (a panel that never settles).
const CONTROL_SETTLE_MS = 150;
const CONTROL_SETTLE_TRIES = 40;

// Waits until the control at `path` is drawn; its rect.
export async function waitForControl(page, path, timeout = 15000) {
  const handle = await page.waitForFunction(
      (controlPath) => window.Module && window.Module.ccall &&
                       window.Module.ccall('oy_control_rect', 'string', ['string'], [controlPath]),
      path, { timeout });
  await handle.dispose();
  return controlRect(page, path);
}

// The control at `path` once it is drawn and has stopped moving (panels slide and grow in as
// they open): a player taps what stands still.
export async function settledControl(page, path) {
  let rect = await waitForControl(page, path);
  for (let tries = 0; tries < CONTROL_SETTLE_TRIES; ++tries) {
    await page.waitForTimeout(CONTROL_SETTLE_MS);
    const now = await controlRect(page, path);
    if (now && JSON.stringify(now) === JSON.stringify(rect)) return rect;
    rect = now || (await waitForControl(page, path));
  }
  throw new Error(`${path} never stopped moving (last at ${JSON.stringify(rect)})`);
}

// Taps the middle of the control at `path` with a finger, as a player would.
export async function tapControl(page, path) {
  const rect = await settledControl(page, path);
  await page.touchscreen.tap(rect.x + rect.w / 2, rect.y + rect.h / 2);
  return rect;
}

// The launch as tests/scripts/launch.txt flies it, in ms of game time after the Game scene
// opened; the main engine has just started when the flight ends.
const ROLL_OUT_MS = 2000;
const GO_MS = 16000;
const LAUNCH_END_MS = 22000;
const GAME_FRAME_MS = 1000 / 30;  // every game frame is a thirtieth of a second of game time

export const START_GAME = 'Canvas/Menu/Start';
const ON_THE_PAD = 'Canvas/StartPanel/Card/OnThePad';  // "Where does this flight begin?"
const ROLL_OUT = 'Canvas/Dashboard/LaunchPanel/Card/RollOut';
const GO = 'Canvas/Dashboard/LaunchPanel/Card/Go';

// Waits for "Tap to start" and taps it with a finger; the overlay goes.
export async function tapToStart(page) {
  await waitForStat(page, 'interactiveMs');
  const button = page.locator('#start');
  await button.waitFor({ state: 'visible' });
  assert.match(await button.innerText(), /Tap to start/);
  const box = await button.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await button.waitFor({ state: 'hidden', timeout: 5000 });
  assert.notEqual(await page.evaluate(() => window.oyStats.startedMs), null);
}

// From the main menu into the Game scene, on the pad, until the launch panel is drawn.
export async function enterGame(page) {
  await tapControl(page, START_GAME);
  await tapControl(page, ON_THE_PAD);
  await waitForControl(page, ROLL_OUT);
  // From here oyStats.frameMs counts the scene's frames (it keeps 900, more than a launch needs).
  await page.evaluate(() => { window.oyStats.frameMs.length = 0; });
}

// Waits until the game has run `ms` of game time since the page's first frame, or since
// enterGame. The game counts frames, not the clock: on a loaded machine its frames come later,
// and so must the taps.
export async function waitForGameTime(page, ms) {
  await page.waitForFunction((frames) => window.oyStats.frameMs.length >= frames,
                             Math.round(ms / GAME_FRAME_MS),
                             { timeout: 2 * ms + 30000, polling: 20 });
}

// The game time since the page's first frame or since enterGame, in ms (up to the 30 s that
// oyStats.frameMs keeps).
export const gameTime = (page) =>
  page.evaluate((frameMs) => window.oyStats.frameMs.length * frameMs, GAME_FRAME_MS);

// Flies the first seconds of the launch after enterGame; the run-and-draw times of its frames.
export async function flyLaunch(page) {
  await waitForGameTime(page, ROLL_OUT_MS);
  await tapControl(page, ROLL_OUT);
  await waitForGameTime(page, GO_MS);
  await tapControl(page, GO);
  await waitForGameTime(page, LAUNCH_END_MS);
  return page.evaluate(() => [...window.oyStats.frameMs]);
}

// The median, the 95th percentile and the largest of a list of numbers.
export function spread(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (fraction) =>
    sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))];
  return { count: sorted.length, median: at(0.5), p95: at(0.95), max: sorted[sorted.length - 1] };
}

// Where a built page lives, from this folder (web/tests) in the work tree.
export const webBuild = resolve(new URL('../..', import.meta.url).pathname,
                                process.env.WEB_BUILD || 'build-web');

export const siteExists = (folder) => existsSync(join(folder, 'index.html'));

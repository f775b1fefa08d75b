// The browser build as a player meets it, in headless Chromium: the page loads and asks for a
// tap, the main menu and a launch are drawn at phone and desktop sizes, progress survives a
// reload, the back gesture opens the in-game menu, a browser that lacks WebAssembly or WebGL is
// told so, and the frames of a launch keep to the 30-a-second budget. Serves build-web/site
// (make web builds it); screenshots go to build-web/screenshots/.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  controlRect, enterGame, flyLaunch, gameTime, launchChromium, serveFolder, settledControl,
  siteExists, spread, START_GAME, tapControl, tapToStart, touchContext, waitForControl,
  waitForGameTime, waitForStat, webBuild,
} from './harness.mjs';

const site = join(webBuild, 'site');
const screenshots = join(webBuild, 'screenshots');
const STORE = '/persist/settings.json';
const FRAME_BUDGET_MS = 1000 / 30;  // the game draws 30 frames a second
// Scenes fade in from black, the main menu after the first frame and the Game scene on entry;
// the in-game menu's veil fades in over the game.
const MENU_SHOWN_MS = 2000;

let browser;
let server;

before(async () => {
  assert.ok(siteExists(site), `no page in ${site}: run make web first`);
  mkdirSync(screenshots, { recursive: true });
  server = await serveFolder(site);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Runs `body` on a page in a fresh context, which may raise no script error meanwhile. The
// page records the loading bar's widths while it shows (it fills within a second, so it is
// watched from inside the page).
async function onFreshPage({ width = 1280, height = 720, initScript = null }, body) {
  const context = await touchContext(browser, width, height);
  try {
    if (initScript) await context.addInitScript(initScript);
    await context.addInitScript(() => {
      window.oyTest = { barWidths: [] };
      document.addEventListener('DOMContentLoaded', () => {
        const fill = document.getElementById('loading-fill');
        const loading = document.getElementById('loading');
        new MutationObserver(() => {
          if (!loading.classList.contains('hidden')) window.oyTest.barWidths.push(fill.style.width);
        }).observe(fill, { attributes: true, attributeFilter: ['style'] });
      });
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(server.url);
    await body(page);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
}

const shown = (page, selector) => page.locator(selector).isVisible();

const readStore = (page) => page.evaluate((path) => {
  try {
    return JSON.parse(window.Module.FS.readFile(path, { encoding: 'utf8' }));
  } catch (error) {
    return { unreadable: String(error) };
  }
}, STORE);

// The volume as the store holds it: {"values": {"master_volume": {"float": 0.5}}}.
const volume = (store) => store.values?.master_volume?.float;

async function screenshot(page, name) {
  const file = join(screenshots, name);
  const picture = await page.screenshot({ path: file });
  // A canvas left black or blank compresses to a few kilobytes; a drawn scene does not.
  assert.ok(picture.length > 20000, `${name} looks empty (${picture.length} bytes)`);
}

test('the page loads with its bar, asks for a tap, starts on a tap and draws the main menu',
     async () => {
  await onFreshPage({}, async (page) => {
    assert.ok(await waitForStat(page, 'firstFrameMs') > 0);
    await tapToStart(page);
    await waitForControl(page, START_GAME);
    await waitForGameTime(page, MENU_SHOWN_MS);
    await screenshot(page, 'menu-1280x720.png');

    const bar = await page.evaluate(() => window.oyTest.barWidths);
    assert.ok(bar.some((w) => parseInt(w, 10) > 0 && parseInt(w, 10) < 90),
              `the bar never showed part of the download: ${bar.join(' ')}`);
    assert.ok(bar.some((w) => parseInt(w, 10) >= 90), `the bar never filled: ${bar.join(' ')}`);
    assert.equal(await shown(page, '#loading'), false);
    assert.equal(await shown(page, '#problem'), false);
  });
});

test('a launch flown by touch keeps its frames within the budget', async () => {
  await onFreshPage({}, async (page) => {
    await tapToStart(page);
    await enterGame(page);
    const times = spread(await flyLaunch(page));
    await screenshot(page, 'launch-1280x720.png');
    assert.ok(times.median < FRAME_BUDGET_MS, `median frame ${times.median} ms`);
    assert.ok(times.p95 < FRAME_BUDGET_MS, `95th percentile frame ${times.p95} ms`);
  });
});

test('a volume set by touch is saved and read back from IndexedDB after a reload', async () => {
  await onFreshPage({}, async (page) => {
    await tapToStart(page);
    assert.equal(volume(await readStore(page)), undefined, 'a fresh store holds no volume');
    await tapControl(page, 'Canvas/Menu/Options');
    // The slider is tapped at a fifth of its length, once the panel has opened.
    const slider = await settledControl(page, 'Canvas/Options/Card/Volume');
    await page.touchscreen.tap(slider.x + slider.w * 0.2, slider.y + slider.h / 2);
    await tapControl(page, 'Canvas/Options/Card/SaveandExit');
    await page.waitForFunction((path) => window.Module.FS.readFile(path, { encoding: 'utf8' })
                                            .includes('master_volume'), STORE, { timeout: 5000 })
        .catch(() => {});

    const saved = await readStore(page);
    assert.ok(volume(saved) > 0.1 && volume(saved) < 0.3,
              `volume ${volume(saved)} after a tap at 20%`);
    await page.waitForFunction(() => window.oyStats.syncs > 0 && window.oyStats.syncErrors === 0);
    await page.reload();
    await waitForStat(page, 'firstFrameMs');
    assert.deepEqual(await readStore(page), saved);
  });
});

// The menu and the launch at a wide phone and a narrow desktop window. (One page at a time:
// Chromium stalls the frames of pages that draw side by side.)
for (const [width, height] of [[2400, 1080], [1600, 720]]) {
  test(`the main menu and a launch are drawn at ${width}x${height}`, async () => {
    await onFreshPage({ width, height }, async (page) => {
      await tapToStart(page);
      await waitForControl(page, START_GAME);
      await waitForGameTime(page, MENU_SHOWN_MS);
      await screenshot(page, `menu-${width}x${height}.png`);
      await enterGame(page);
      await flyLaunch(page);
      await screenshot(page, `launch-${width}x${height}.png`);
    });
  });
}

test('the back gesture in the Game scene opens the in-game menu', async () => {
  await onFreshPage({}, async (page) => {
    await tapToStart(page);
    await enterGame(page);
    // After the scene's fade-in from black: the menu pauses the game, and the fade with it.
    await waitForGameTime(page, MENU_SHOWN_MS);
    assert.equal(await controlRect(page, 'InGameMenu/Card/Resume'), null);
    await page.goBack();
    await waitForControl(page, 'InGameMenu/Card/Resume', 5000);
    await waitForGameTime(page, (await gameTime(page)) + MENU_SHOWN_MS);  // its fade-in
    await screenshot(page, 'back-gesture-1280x720.png');
  });
});

// A browser without what the game needs gets the problem notice instead of a stuck bar.
const missingFeatures = [
  {
    what: 'WebAssembly',
    initScript: () => { delete window.WebAssembly; },
    text: /cannot run WebAssembly/,
  },
  {
    what: 'WebGL',
    initScript: () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        if (/webgl/.test(kind)) return null;
        return getContext.call(this, kind, ...rest);
      };
    },
    text: /WebGL switched off or unavailable/,
  },
];
for (const { what, initScript, text } of missingFeatures) {
  test(`a browser without ${what} is told so`, async () => {
    await onFreshPage({ initScript }, async (page) => {
      await page.locator('#problem').waitFor({ state: 'visible', timeout: 10000 });
      assert.match(await page.locator('#problem-text').innerText(), text);
      assert.equal(await shown(page, '#loading'), false);
      assert.equal(await shown(page, '#start'), false);
      await screenshot(page, `no-${what.toLowerCase()}.png`);
    });
  });
}

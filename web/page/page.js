// The page around the browser build: checks that the browser can run it, loads the WebAssembly
// with a progress bar, mounts the settings folder from IndexedDB before the game starts, asks for
// a tap (browsers allow sound only after one), and hands the page's events to the game: hidden
// or closed (save and copy the store), the back gesture (the in-game menu).
"use strict";

(function () {
  var $ = function (id) { return document.getElementById(id); };
  var canvas = $("canvas");
  var started = false;

  // Figures the browser tests and the load benchmark read.
  var stats = window.oyStats = {
    firstFrameMs: null,     // navigation to the first frame the game drew
    interactiveMs: null,    // navigation to "Tap to start" shown over the running main menu
    startedMs: null,        // the tap
    frameMs: [],            // the last frames' run-and-draw times
    syncs: 0,               // store copies written to IndexedDB
    syncErrors: 0
  };

  function problem(text) {
    $("loading").classList.add("hidden");
    $("start").classList.add("hidden");
    $("problem-text").textContent = text;
    $("problem").classList.remove("hidden");
  }

  function hasWebGL() {
    try {
      var test = document.createElement("canvas");
      return !!(test.getContext("webgl2") || test.getContext("webgl"));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.validate !== "function") {
    problem("This browser cannot run WebAssembly, which the game needs. " +
            "Please open the page in a current version of Chrome, Firefox, Safari or Edge.");
    return;
  }
  if (!hasWebGL()) {
    problem("This browser has WebGL switched off or unavailable, which the game needs to draw. " +
            "Please turn on hardware acceleration in the browser's settings, or try another browser.");
    return;
  }

  // Copies of the store folder to IndexedDB, one at a time: a request during a copy runs after it.
  var syncing = false, syncAgain = false;
  function syncStore() {
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    Module.FS.syncfs(false, function (error) {
      syncing = false;
      if (error) { stats.syncErrors++; console.error("Orbital Yard: saving to IndexedDB failed", error); }
      else stats.syncs++;
      if (syncAgain) { syncAgain = false; syncStore(); }
    });
  }

  // The screen stays on while the game asks for it (a game scene), where the browser allows; a
  // lock is dropped by the browser when the page is hidden, so it is taken again on return.
  var wantAwake = false, wakeLock = null;
  function keepAwake(on) {
    wantAwake = on;
    if (!("wakeLock" in navigator)) return;
    if (on && !wakeLock && document.visibilityState === "visible") {
      navigator.wakeLock.request("screen").then(function (lock) {
        wakeLock = lock;
        lock.addEventListener("release", function () { wakeLock = null; });
        if (!wantAwake) lock.release();
      }).catch(function () { /* not allowed here (no gesture yet, low battery) */ });
    } else if (!on && wakeLock) {
      wakeLock.release();
    }
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "visible" && wantAwake) keepAwake(true);
  });

  function showStart() {
    if (started || stats.interactiveMs !== null) return;
    stats.interactiveMs = performance.now();
    $("loading").classList.add("hidden");
    $("start").classList.remove("hidden");
  }

  var Module = window.Module = {
    canvas: canvas,
    noExitRuntime: true,
    preRun: [function () {
      var FS = Module.FS;
      FS.mkdir("/persist");
      FS.mount(FS.filesystems.IDBFS, {}, "/persist");
      Module.addRunDependency("persist");
      FS.syncfs(true, function (error) {
        if (error) console.error("Orbital Yard: reading the saved progress failed", error);
        Module.removeRunDependency("persist");
      });
    }],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    oySyncStore: syncStore,
    oyKeepAwake: keepAwake,
    oyFrame: function (ms) {
      if (stats.firstFrameMs === null) {
        stats.firstFrameMs = performance.now();
        showStart();
      }
      stats.frameMs.push(ms);
      if (stats.frameMs.length > 900) stats.frameMs.shift();
    },
    onAbort: function (what) {
      problem("The game stopped with an error (" + what + "). Reload the page to play on; " +
              "your progress up to the last save is kept.");
    }
  };

  function tell(fraction, text) {
    $("loading-fill").style.width = Math.round(fraction * 100) + "%";
    $("loading-text").textContent = text;
  }

  // The WebAssembly is fetched here, for the progress bar, and handed to the game's loader.
  function fetchWasm(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error("HTTP " + response.status);
      var total = Number(response.headers.get("Content-Length")) || 0;
      if (!response.body || !total) return response.arrayBuffer();
      var reader = response.body.getReader(), chunks = [], received = 0;
      function pump() {
        return reader.read().then(function (part) {
          if (part.done) {
            var bytes = new Uint8Array(received), at = 0;
            chunks.forEach(function (c) { bytes.set(c, at); at += c.length; });
            return bytes.buffer;
          }
          chunks.push(part.value);
          received += part.value.length;
          tell(Math.min(received / total, 1) * 0.9, "Loading… " + Math.round(received / total * 100) + "%");
          return pump();
        });
      }
      return pump();
    });
  }

  fetchWasm("orbitalyard.wasm").then(function (bytes) {
    Module.wasmBinary = bytes;
    tell(0.95, "Starting…");
    var script = document.createElement("script");
    script.src = "orbitalyard.js";
    script.onerror = function () { problem("The game could not be loaded. Check the connection and reload the page."); };
    document.body.appendChild(script);
  }).catch(function (error) {
    problem("The game could not be loaded (" + error.message + "). Check the connection and reload the page.");
  });

  // The tap: sound may start now; go full screen in landscape where the browser allows it.
  function start(event) {
    if (event) event.preventDefault();
    if (started) return;
    started = true;
    stats.startedMs = performance.now();
    $("start").classList.add("hidden");
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== "running") audio.resume();
    var root = document.documentElement;
    if (window.matchMedia("(pointer: coarse)").matches && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: "hide" }).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
      }).catch(function () { /* full screen is a nicety; the game plays without it */ });
    }
    // The back gesture opens the in-game menu: keep one entry of our own on the history.
    history.pushState({ orbitalyard: true }, "");
    canvas.focus();
  }
  $("start").addEventListener("click", start);
  $("start").addEventListener("touchend", start);

  window.addEventListener("popstate", function () {
    if (!started) return;
    if (Module._oy_back) Module._oy_back();
    history.pushState({ orbitalyard: true }, "");
  });

  // Hidden (another tab, the home screen, the phone locked) or closed: save and copy now.
  function hidden() { if (Module._oy_page_hidden) Module._oy_page_hidden(); }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") hidden();
  });
  window.addEventListener("pagehide", hidden);

  // No zoom on double tap or pinch (iOS ignores the viewport's user-scalable).
  document.addEventListener("dblclick", function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener("gesturestart", function (e) { e.preventDefault(); }, { passive: false });
  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
})();

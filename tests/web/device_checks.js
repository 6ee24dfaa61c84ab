// The browser test's checks of what a phone's browser adds to the game: sound that may start
// only at the player's first touch, the screen turning while a game is on, and the page
// playing offline from its service worker (a new build's worker replacing the old copy).
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const web = require('./web_support');

// Before the page loads: every signal the page sends to the speakers also reaches an analyser,
// whose loudest sample so far the test reads as window.quartetAudioPeak.
async function listenToTheSpeakers(page) {
  await page.evaluateOnNewDocument(() => {
    window.quartetAudioPeak = 0;
    const connect = AudioNode.prototype.connect;
    AudioNode.prototype.connect = function(target, ...rest) {
      if (target instanceof AudioDestinationNode) {
        const analyser = this.context.createAnalyser();
        analyser.fftSize = 32768;  // the last ~0.7 s, read far more often than that
        connect.call(this, analyser);
        const samples = new Float32Array(analyser.fftSize);
        setInterval(() => {
          analyser.getFloatTimeDomainData(samples);
          for (const s of samples) window.quartetAudioPeak = Math.max(window.quartetAudioPeak, Math.abs(s));
        }, 100);
      }
      return connect.call(this, target, ...rest);
    };
  });
}

// Log lines and page errors that tell of sound failing.
async function soundComplaints(q) {
  const lines = (await q.drive({cmd: 'log'})).lines.filter((l) => /sound/i.test(l));
  return lines.concat(q.errors.filter((e) => /audio|sound|mix/i.test(e)));
}

async function soundOf(q, nodePath) {
  const n = (await q.nodes()).find((x) => x.path === nodePath);
  return n && n.components.SoundSource;
}

// The audio device may open in idle time before the player touches the page; until the
// browser lets it run (a phone's only at a touch) nothing reaches the speakers, and nothing is
// said about it either way. The first tap leaves it running, and the button's click is decoded
// from its OGG, mixed and sent to the speakers until it ends.
async function soundStartsOnTheFirstTouch(q, touch) {
  const before = await q.page.evaluate(
      () => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  assert.ok(['none', 'suspended', 'running'].includes(before), `audio device state ${before}`);
  assert.deepStrictEqual(await soundComplaints(q), [], 'nothing fails before the first touch');
  if (before !== 'running')
    assert.strictEqual(await q.page.evaluate(() => window.quartetAudioPeak), 0,
                       'a device the browser holds back plays nothing');
  await touch(q, 'SettingsButton');
  const state = await q.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  assert.strictEqual(state, 'running', 'the first tap opens the audio device, allowed to play');
  // The tap is handled at the page's next frame.
  const pressed = Date.now() + 3000;
  while (!(await soundOf(q, 'SettingsButton')) && Date.now() < pressed)
    await new Promise((r) => setTimeout(r, 20));
  assert.strictEqual(((await soundOf(q, 'SettingsButton')) || {}).clip, 'ui_click', 'the tap plays its click');
  // A clip that never ends was never mixed; one that ends without a sample heard was silent
  // (or not decoded, which the log would tell).
  const end = Date.now() + 3000;
  let peak = 0;
  while ((await soundOf(q, 'SettingsButton')).playing || peak === 0) {
    assert.ok(Date.now() < end, `the click plays through and is heard (loudest sample ${peak})`);
    await new Promise((r) => setTimeout(r, 40));
    peak = await q.page.evaluate(() => window.quartetAudioPeak);
  }
  // The click's first tenth peaks at 0.53; its last tenths fall below 0.01, all that was heard
  // when the mixer's buffer ran dry during the frame after the tap.
  assert.ok(peak > 0.1, `the click reaches the speakers whole (loudest sample ${peak})`);
  assert.deepStrictEqual(await soundComplaints(q), [], 'the mixer opened without a word against it');
  await q.settle();
  await touch(q, 'GameManager/Settings/CanvasConstantSize/CloseButton');
  await q.settle();
  return peak;
}

// The canvas fills the page exactly, at one pixel ratio both ways, and no edge of the picture
// is a dark band (the scene's colours are all light).
async function fillsThePage(q, width, height) {
  const box = await q.page.evaluate(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return {rect: [r.x, r.y, r.width, r.height], page: [innerWidth, innerHeight], pixels: [c.width, c.height]};
  });
  assert.deepStrictEqual(box.page, [width, height], 'the page took the new size');
  assert.deepStrictEqual(box.rect, [0, 0, width, height], 'the canvas covers the page exactly');
  const [rx, ry] = [box.pixels[0] / width, box.pixels[1] / height];
  assert.ok(rx >= 1 && Math.abs(rx - ry) * Math.max(width, height) <= 1,
            `the canvas's pixels follow its box both ways (${box.pixels} for ${width} x ${height})`);
  const png = await q.page.screenshot({encoding: 'base64'});
  const edges = await q.page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height), g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const w = img.width, h = img.height, tw = Math.ceil(w / 10), th = Math.ceil(h / 10);
    const luma = (x, y, cw, ch) => {
      const d = g.getImageData(x, y, cw, ch).data;
      let sum = 0;
      for (let i = 0; i < d.length; i += 4) sum += 0.2126 * d[i] + 0.7152 * d[i + 1] + 0.0722 * d[i + 2];
      return sum / (d.length / 4) / 255;
    };
    return {top: luma(0, 0, w, th), bottom: luma(0, h - th, w, th), left: luma(0, 0, tw, h), right: luma(w - tw, 0, tw, h)};
  }, png);
  for (const [edge, luma] of Object.entries(edges))
    assert.ok(luma > 0.5, `no dark band at the ${edge} (${width} x ${height}: mean light ${luma.toFixed(2)})`);
}

async function backgroundShown(q) {
  return (await q.nodes()).filter((n) => n.active && n.components.Picture &&
                                         /^UI\/background/.test(n.components.Picture.picture))
                          .map((n) => n.components.Picture.picture);
}

// What a turn must not change: the Sudoku round, its cells and the selection.
async function sudokuState(q) {
  const nodes = await q.nodes();
  return {manager: web.component(nodes, 'SU_GameManager'),
          cells: nodes.filter((n) => n.components.SU_Casilla).map((n) => n.components.SU_Casilla)};
}

// In a Sudoku round with a cell chosen: the phone turns to landscape, the scene takes its
// landscape arrangement with the round as it was, a digit tapped there fills the cell, and the
// turn back restores the portrait arrangement with nothing lost.
async function turnsWhilePlaying(q, touch, phone, shots) {
  await touch(q, 'Games/SudokuButton');
  await q.waitScene('Sudoku');
  await q.settle();
  const cell = (await q.nodes()).find((n) => n.active && n.components.SU_Casilla &&
                                             !n.components.SU_Casilla.locked_ && n.components.SU_Casilla.number_ === 0);
  await touch(q, cell.path);
  await q.settle();
  const before = await sudokuState(q);
  assert.ok(before.manager.squareSelected_, 'a cell chosen before the turn');

  await q.page.setViewport({...phone, width: phone.height, height: phone.width, isLandscape: true});
  await q.settle();
  assert.strictEqual(await q.scene(), 'Sudoku');
  assert.deepStrictEqual(await backgroundShown(q), ['UI/background_wide'], 'the landscape arrangement');
  await fillsThePage(q, phone.height, phone.width);
  assert.deepStrictEqual(await sudokuState(q), before, 'the round as it was before the turn');
  const digit = cell.components.SU_Casilla.correctNumber_;
  const key = (await q.nodes()).find((n) => n.active && n.components.SU_Key && n.components.SU_Key.value === digit);
  await touch(q, key.path);
  await q.settle();
  const turned = await sudokuState(q);
  const filled = turned.cells.find((c) => c.row_ === cell.components.SU_Casilla.row_ && c.col_ === cell.components.SU_Casilla.col_);
  assert.strictEqual(filled.number_, digit, 'a digit tapped in landscape fills the chosen cell');
  await q.page.screenshot({path: path.join(shots, 'phone-sudoku-landscape.png')});

  await q.page.setViewport({...phone, isLandscape: false});
  await q.settle();
  assert.deepStrictEqual(await backgroundShown(q), ['UI/background'], 'the portrait arrangement again');
  await fillsThePage(q, phone.width, phone.height);
  assert.deepStrictEqual(await sudokuState(q), turned, 'the round as it was before the turn back');
}

// The page served from a folder of links to the built site, so that a test may put a new
// build's page and worker in place while the page is open.
function siteCopy(site) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quartet-web-site-'));
  for (const f of fs.readdirSync(site)) fs.symlinkSync(path.resolve(site, f), path.join(dir, f));
  return dir;
}

// A new build on the server: its worker's cache has a name of its own and its page differs.
function putANewBuild(dir) {
  for (const f of ['sw.js', 'index.html']) {
    const text = fs.readFileSync(path.join(dir, f), 'utf8');
    fs.rmSync(path.join(dir, f));
    fs.writeFileSync(path.join(dir, f), f === 'sw.js' ? text.replace(/quartet-([0-9a-f]+)/, 'quartet-$1next')
                                                      : text.replace('</body>', '<!-- the next build -->\n</body>'));
  }
}

async function cachesOf(page) {
  return page.evaluate(async () => {
    const out = {};
    for (const name of await caches.keys())
      out[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.replace(/^.*\//, ''));
    return out;
  });
}

// The worker of the build on the server controls the page and holds every file in the one cache
// of its version.
async function workerReady(q, cacheSuffix) {
  const end = Date.now() + 15000;
  for (;;) {
    const state = await q.page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return {active: r && r.active && r.active.state, controlled: !!navigator.serviceWorker.controller};
    });
    const caches = await cachesOf(q.page);
    const names = Object.keys(caches);
    if (state.active === 'activated' && state.controlled && names.length === 1 && names[0].endsWith(cacheSuffix))
      return caches[names[0]];
    if (Date.now() > end) throw new Error(`the worker never took over: ${JSON.stringify({state, caches})}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// With the server gone and the browser offline, the page loaded again (straight into the menu)
// is the newest build's from the worker's cache: its first frame, and a game can be entered.
async function playsOffline(q, server, touch, shots) {
  const files = await workerReady(q, 'next');
  for (const f of ['', 'quartet.js', 'quartet.wasm', 'data.js', 'quartet.data', 'manifest.webmanifest'])
    assert.ok(files.includes(f), `the offline copy holds "${f}" (it has ${files})`);
  server.stop();
  await q.page.setOfflineMode(true);
  await q.goto(`${server.url}?seed=7&scene=Game`);
  assert.ok(await q.page.evaluate(() => document.documentElement.innerHTML.includes('the next build')),
            'offline, the page of the newest build');
  await q.settle();
  await touch(q, 'Games/TicTacToeButton');
  await q.waitScene('TicTacToe');
  await q.settle();
  await q.page.screenshot({path: path.join(shots, 'phone-offline-tictactoe.png')});
}

module.exports = {listenToTheSpeakers, soundStartsOnTheFirstTouch, turnsWhilePlaying, siteCopy, putANewBuild,
                  workerReady, playsOffline};

// The web build in a real browser: Debian's chromium, headless, driven by puppeteer-core, on a
// phone-sized touch screen (390 x 844 CSS pixels at 3 device pixels each). It waits for the first
// frame, hears the sound start at the first touch, taps into each game and back, wins a Hangman
// round, drags a Word Search word by finger, turns the phone during a Sudoku round, chooses
// preferences and finds them kept after a reload, compares the page's pictures with the desktop
// program's at the same size and seed, and plays offline from the newest build's worker. The
// game's state is read through the page's driver (the JSON lines of --driver).
//   node tests/web/browser_test.js SITE_DIR [DESKTOP_QUARTET]
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFile} = require('child_process');
const web = require('./web_support');
const device = require('./device_checks');

const site = process.argv[2];
const desktop = process.argv[3];
const shots = path.join(site, '..', 'test-shots');
const repo = path.join(__dirname, '..', '..');
fs.mkdirSync(shots, {recursive: true});

const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// Puts a finger down at the centre of a node and lifts it.
async function touch(q, nodePath) {
  const [x, y] = await q.centre(nodePath);
  await q.page.touchscreen.tap(x, y);
}

async function intoEachGameAndBack(q) {
  for (const game of ['Hangman', 'Sudoku', 'WordSearch', 'TicTacToe']) {
    await touch(q, `Games/${game}Button`);
    await q.waitScene(game);
    await q.settle();
    await q.page.screenshot({path: path.join(shots, `phone-${game}.png`)});
    await touch(q, await q.activeNamed('HomeButton'));
    await q.waitScene('Game');
    await q.settle();
  }
}

async function winHangman(q) {
  await touch(q, 'Games/HangmanButton');
  await q.waitScene('Hangman');
  await q.settle();
  const nodes = await q.nodes();
  const manager = web.component(nodes, 'HM_GameManager');
  const keys = new Map();
  for (const n of nodes) {
    const key = n.components.HM_LetterButton;
    if (key && n.active) keys.set(key.letter_, n.path);
  }
  // Each letter of the word, by its own key or, for a marked letter, its base letter's.
  const word = [...manager.currentWord_.normalize('NFD').replace(/\p{Mn}/gu, '')];
  assert.ok(word.length > 0, 'a word to guess');
  for (const letter of new Set(word)) {
    if (!keys.has(letter)) continue;  // a blank or a hyphen shows from the start
    await touch(q, keys.get(letter));
    await q.settle();
  }
  const after = web.component(await q.nodes(), 'HM_GameManager');
  assert.strictEqual(after.roundInPlay, false, 'the round is over once every letter is found');
  assert.strictEqual(after.lives_, manager.lives_, 'no wrong letter was pressed');
  assert.ok(after.currentScore_ > manager.currentScore_ || after.tutoriallevel_ > manager.tutoriallevel_,
            `the round counts as won: ${JSON.stringify(after)}`);
  await q.page.screenshot({path: path.join(shots, 'phone-hangman-won.png')});
  await touch(q, await q.activeNamed('HomeButton'));
  await q.waitScene('Game');
  await q.settle();
}

async function dragAWordSearchWord(q) {
  await touch(q, 'Games/WordSearchButton');
  await q.waitScene('WordSearch');
  await q.settle();
  const nodes = await q.nodes();
  const manager = web.component(nodes, 'WS_GameManager');
  const cells = new Map();
  for (const n of nodes) {
    const l = n.components.WS_WordSearchLetter;
    if (l) cells.set(`${l.row_},${l.col_}`, n.rect);
  }
  const steps = [[0, 1], [0, -1], [1, 0], [-1, 0], [1, 1], [-1, -1], [-1, 1], [1, -1]];
  const placed = manager.placedWords[0];
  const [dr, dc] = steps[placed.direction];
  const length = [...placed.word].length;
  const centre = (r, c) => {
    const rect = cells.get(`${r},${c}`);
    return [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2];
  };
  const from = centre(placed.row, placed.col);
  const to = centre(placed.row + dr * (length - 1), placed.col + dc * (length - 1));
  const t = q.page.touchscreen;
  await t.touchStart(from[0], from[1]);
  for (let i = 1; i <= 12; ++i)
    await t.touchMove(from[0] + (to[0] - from[0]) * i / 12, from[1] + (to[1] - from[1]) * i / 12);
  await t.touchEnd();
  await q.settle();
  const after = web.component(await q.nodes(), 'WS_GameManager');
  assert.strictEqual(after.SolvedWords_, (manager.SolvedWords_ || 0) + 1,
                     `dragging "${placed.word}" by finger finds it`);
  await q.page.screenshot({path: path.join(shots, 'phone-wordsearch-found.png')});
  await touch(q, await q.activeNamed('HomeButton'));
  await q.waitScene('Game');
  await q.settle();
}

// In the Sudoku settings: the hard difficulty and the sound off.
async function chooseSudokuPreferences(q) {
  const settings = 'SU_GameManager/Settings/';
  await touch(q, 'Game/CanvasButtons/SettingsButton');
  await q.settle();
  // One after the other, as a player's quick taps, while the markers still move.
  await touch(q, `${settings}CanvasSettings/Difficulty2`);
  await touch(q, `${settings}CanvasSettings/NoButton`);
  await touch(q, `${settings}CanvasConstantSize/CloseButton`);
  await q.settle();
  await touch(q, await q.activeNamed('HomeButton'));
  await q.waitScene('Game');
  await q.settle();
}

// A language chosen in the menu, then the page loaded again (straight into the menu): every
// preference comes back from IndexedDB as it was (the language, the sound, the Sudoku
// difficulty and the Hangman record among them).
async function preferencesKeptAcrossAReload(q, url) {
  await touch(q, 'SettingsButton');
  await q.settle();
  const persisted = await q.page.evaluate(() => Module.quartetPersists || 0);
  await touch(q, 'GameManager/Settings/CanvasSettings/FlagsPanel/DE');
  await q.settle();
  assert.strictEqual(web.component(await q.nodes(), 'GameManager').language_, 'DE');
  // Written back to IndexedDB: a write-back after the choice, none under way.
  await q.page.waitForFunction((n) => (Module.quartetPersists || 0) > n && !Module.quartetSyncing,
                               {timeout: 10000}, persisted);
  const prefs = (await q.drive({cmd: 'prefs'})).prefs;
  assert.deepStrictEqual([prefs.Language, prefs.SoundAndMusic, prefs.Sudoku_Difficulty], ['DE', 0, 2],
                         `the choices made: ${JSON.stringify(prefs)}`);
  assert.ok(prefs.Hangman_MaxScore >= 1, `the won round is a record: ${JSON.stringify(prefs)}`);
  await q.goto(`${url}?seed=7&scene=Game`);
  await q.settle();
  assert.deepStrictEqual((await q.drive({cmd: 'prefs'})).prefs, prefs, 'the preferences before the reload');
  const nodes = await q.nodes();
  assert.strictEqual(web.component(nodes, 'GameManager').language_, 'DE', 'the language chosen before the reload');
  assert.strictEqual(web.component(nodes, 'AudioManager').volume, false, 'the sound as switched off');
  await q.page.screenshot({path: path.join(shots, 'phone-menu-de.png')});
}

// The page against the desktop program's screenshot of the same scene and seed with as many
// pixels: at 390 x 844 CSS pixels, one device pixel each, and once at two (the capped pixel
// ratio's own path). Both draw on whole pixels, so what may differ is only how WebGL and SDL's
// software renderer round a blend: a few levels (4 at most today) on a channel. A pixel counts
// as different past kLevels; a shifted picture, a missing glyph, a wrong scene or language
// differ in hundreds.
const kLevels = 8;
const kMostPixels = 64;  // today none, in any scene
const compared = [
  {scene: 'Game', ratio: 1}, {scene: 'Hangman', ratio: 1}, {scene: 'Sudoku', ratio: 1},
  {scene: 'WordSearch', ratio: 1}, {scene: 'TicTacToe', ratio: 1}, {scene: 'Game', ratio: 2},
];

// A program's run to its end, with its output (a non-zero exit is not a failure here).
function run(program, args, options = {}) {
  return new Promise((resolve) => {
    execFile(program, args, {encoding: 'utf8', ...options}, (error, stdout) => resolve(stdout));
  });
}

// `task` for each item, at most `width` at a time; the answers in the items' order.
async function inLanes(items, width, task) {
  const answers = new Array(items.length);
  let next = 0;
  await Promise.all(Array.from({length: width}, async () => {
    while (next < items.length) {
      const i = next++;
      answers[i] = await task(items[i], i);
    }
  }));
  return answers;
}

async function desktopShot(scene, ratio, file) {
  const config = fs.mkdtempSync(path.join(os.tmpdir(), 'quartet-web-test-'));
  await run(desktop, ['--scene', scene, '--seed', '7', '--screenshot', file, '--frames', '240',
                      '--size', `${390 * ratio}x${844 * ratio}`, '--config-dir', config],
            {env: {...process.env, LANGUAGE: 'en_US', XDG_CACHE_HOME: config}});
  fs.rmSync(config, {recursive: true, force: true});
}

async function compareWithDesktop(browser, url) {
  if (!desktop || !fs.existsSync(desktop)) {
    console.log('  screenshots: no desktop build to compare with (give its quartet as the second argument)');
    return [];
  }
  const name = ({scene, ratio}) => `${scene}${ratio > 1 ? `-x${ratio}` : ''}`;
  const shot = (side, c) => path.join(shots, `${side}-${name(c)}.png`);
  // The desktop's pictures all at once, the pages three at a time (each in its own context):
  // most of a page's time is its start and its scene's entrance, which runs on the clock.
  const drawn = compared.map((c) => desktopShot(c.scene, c.ratio, shot('desktop', c)));
  const diffs = await inLanes(compared, 3, async (c, i) => {
    const q = await web.open(browser, `${url}?scene=${c.scene}&seed=7&nosw`,
                             {width: 390, height: 844, deviceScaleFactor: c.ratio});
    await q.settle();
    await q.page.screenshot({path: shot('web', c)});
    await q.close();
    const png_diff = path.join(repo, 'bench', 'png_diff.py');
    return {of: drawn[i].then(() => run('python3', [png_diff, shot('web', c), shot('desktop', c), String(kLevels)]))};
  });
  const results = [];
  for (const [i, c] of compared.entries()) {
    const diff = (await diffs[i].of).trim();
    const match = /^(\d+) of (\d+)/.exec(diff);
    assert.ok(match, `${name(c)}: ${diff}`);  // "sizes differ", or no desktop picture
    const count = Number(match[1]);
    console.log(`  ${name(c)}: ${diff}`);
    assert.ok(count <= kMostPixels, `${name(c)}: the page and the desktop program draw the same picture`);
    results.push({scene: name(c), count});
  }
  return results;
}

async function main() {
  const served = device.siteCopy(site);
  // Served as many hosts do, the files kept by the browser for ten minutes: a new build must
  // still replace the offline copy.
  const server = await web.serve(served, 600);
  // As a phone's browser: sound only in answer to a gesture.
  const browser = await web.launch(['--autoplay-policy=user-gesture-required']);
  const step = (what, since) => console.log(`  ${what}: ok (${((Date.now() - since) / 1000).toFixed(1)} s)`);
  try {
    const q = await web.open(browser, `${server.url}?seed=7`, phone, {before: device.listenToTheSpeakers});
    console.log(`  first frame ${Math.round(q.firstFrame)} ms after navigation`);
    await q.page.screenshot({path: path.join(shots, 'phone-first-frame.png')});
    await q.waitScene('Game', 30000);
    await q.settle();
    let t = Date.now();
    const peak = await device.soundStartsOnTheFirstTouch(q, touch);
    step(`sound from the first touch (loudest sample ${peak.toFixed(2)})`, t);
    await intoEachGameAndBack(q);
    console.log('  into each game by touch and back: ok');
    await winHangman(q);
    console.log('  a Hangman round won by touch: ok');
    await dragAWordSearchWord(q);
    console.log('  a Word Search word dragged by finger: ok');
    t = Date.now();
    await device.turnsWhilePlaying(q, touch, phone, shots);
    step('a Sudoku round turned to landscape and back', t);
    t = Date.now();
    await chooseSudokuPreferences(q);
    const version = /quartet-([0-9a-f]+)/.exec(fs.readFileSync(path.join(site, 'sw.js'), 'utf8'))[1];
    await device.workerReady(q, version);
    device.putANewBuild(served);
    await preferencesKeptAcrossAReload(q, server.url);
    step('the preferences kept across a reload', t);
    await compareWithDesktop(browser, server.url);
    t = Date.now();
    await device.playsOffline(q, server, touch, shots);
    step('offline, the newest build from its worker, a game entered', t);
    await q.close();
    console.log('web: browser test passed');
  } finally {
    await browser.close();
    server.stop();
    fs.rmSync(served, {recursive: true, force: true});
  }
}

main().catch((e) => {
  console.error('web: browser test FAILED:', e);
  process.exit(1);
});

// Figures of the web build: what it transfers (gzip), its first frame in headless chromium
// from 127.0.0.1 with a cold profile (median of 5, then with the CPU throttled 4x), the
// slowest frame of a scene change at 390 x 844 and device pixel ratio 3, and the frames run
// while the page sits idle.   node bench/web_figures.js [build/web/site]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const web = require('../tests/web/web_support');

const site = process.argv[2] || path.join(__dirname, '..', 'build', 'web', 'site');
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const gz = (files) => files.reduce((n, f) => n + zlib.gzipSync(fs.readFileSync(path.join(site, f)), {level: 9}).length, 0);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';

async function firstFrame(url, throttle) {
  const browser = await web.launch();  // a new profile each time: nothing cached
  try {
    const q = await web.open(browser, url, phone, {
      before: async (page) => {
        if (throttle) await (await page.createCDPSession()).send('Emulation.setCPUThrottlingRate', {rate: throttle});
      }});
    return q.firstFrame;
  } finally {
    await browser.close();
  }
}

async function main() {
  console.log(`program (wasm + JS), gzip: ${mb(gz(['quartet.wasm', 'quartet.js']))}  (target 1.2 MB)`);
  console.log(`data (package + loader), gzip: ${mb(gz(['quartet.data', 'data.js']))}  (target 1.5 MB)`);
  const server = await web.serve(site);
  try {
    const url = `${server.url}?nosw`;
    await firstFrame(url, 0);  // the server compresses each file once, on its first request
    for (const [rate, target] of [[0, 800], [4, 2500]]) {
      const times = [];
      for (let i = 0; i < 5; ++i) times.push(await firstFrame(url, rate));
      console.log(`first frame${rate ? `, CPU ${rate}x slower` : ''}: median ${Math.round(median(times))} ms` +
                  ` of ${times.map(Math.round).join(', ')}  (target ${target} ms)`);
    }
    const browser = await web.launch();
    try {
      const q = await web.open(browser, `${url}&seed=7`, phone);
      await q.waitScene('Game', 30000);
      await q.settle();
      const frames = await q.page.evaluate(() => Module.quartetFrames);
      await new Promise((r) => setTimeout(r, 3000));
      console.log(`idle for 3 s on the menu: ${(await q.page.evaluate(() => Module.quartetFrames)) - frames} frames run`);
      let slowest = 0, count = 0;
      for (const game of ['Hangman', 'Sudoku', 'WordSearch', 'TicTacToe']) {
        for (const [target, back] of [[`Games/${game}Button`, false], [null, true]]) {
          await q.page.evaluate(() => { Module.quartetFrameTimes = []; });
          const nodePath = back ? await q.activeNamed('HomeButton') : target;
          const [x, y] = await q.centre(nodePath);
          await q.page.touchscreen.tap(x, y);
          await q.waitScene(back ? 'Game' : game);
          await q.settle();
          const times = await q.page.evaluate(() => Module.quartetFrameTimes);
          count += times.length;
          slowest = Math.max(slowest, ...times);
        }
      }
      console.log(`scene changes at 390x844, ratio 3 (drawn at ${await q.page.evaluate(() => Module.canvas.width)}` +
                  ` px wide): slowest of ${count} frames ${slowest.toFixed(1)} ms  (target 16.7 ms)`);
    } finally {
      await browser.close();
    }
  } finally {
    server.stop();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });

// What the browser test and bench/web_figures share: the page served on 127.0.0.1, Debian's
// chromium started headless with a fresh profile, and a page with its driver.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {spawn} = require('child_process');
const puppeteer = require(path.join(__dirname, 'node_modules', 'puppeteer-core'));

const repo = path.join(__dirname, '..', '..');

// tools/web/serve.py on a free port (files kept by the browser for maxAge seconds, if given);
// resolves once it listens.
function serve(site, maxAge) {
  return new Promise((resolve, reject) => {
    const args = [path.join(repo, 'tools', 'web', 'serve.py'), site, '0'].concat(maxAge ? [String(maxAge)] : []);
    const proc = spawn('python3', args,
                       {stdio: ['ignore', 'pipe', 'ignore']});
    proc.on('error', reject);
    proc.stdout.on('data', (d) => {
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(d));
      if (m) resolve({url: m[1], stop: () => proc.kill()});
    });
  });
}

// Chromium from PATH (or QUARTET_CHROMIUM), headless, quiet on the network, a new profile.
async function launch(extra = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quartet-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--user-data-dir=${profile}`, '--lang=en-US', '--enable-unsafe-swiftshader', ...extra];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.QUARTET_CHROMIUM || '/usr/bin/chromium', headless: true, args,
    ignoreDefaultArgs: ['--headless=new'], protocolTimeout: 120000});
  browser.on('disconnected', () => {
    try {
      fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5});
    } catch (e) {
      // the last of chromium's writers may still be closing: left for the system's cleaning
    }
  });
  return browser;
}

function component(nodes, type) {
  for (const n of nodes) if (n.components[type]) return n.components[type];
  throw new Error(`no ${type} in the scene`);
}

// A page of the game in a context of its own, loaded and past its first frame.
async function open(browser, url, viewport, {timeout = 30000, before} = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];  // the page's uncaught errors and error messages, for tests to read
  page.on('pageerror', (e) => { errors.push(e.message); console.log('  page error:', e.message); });
  page.on('console', (m) => {
    if (m.type() !== 'error') return;
    errors.push(m.text());
    console.log('  page:', m.text());
  });
  await page.setViewport(viewport);
  if (before) await before(page);
  const q = {
    page, context, errors,
    async load(go) {
      await go();
      await page.waitForFunction(() => window.quartetFirstFrame, {timeout});
      q.firstFrame = await page.evaluate(() => window.quartetFirstFrame);
    },
    async reload() { await q.load(() => page.reload({waitUntil: 'load'})); },
    async goto(address) { await q.load(() => page.goto(address, {waitUntil: 'load'})); },
    async drive(command) {
      const answer = JSON.parse(await page.evaluate((line) => window.quartetDriver(line), JSON.stringify(command)));
      if (!answer.ok) throw new Error(`driver: ${JSON.stringify(command)} -> ${answer.error}`);
      return answer;
    },
    // The scene's nodes, then those that survive scene changes (paths from their own top).
    async nodes() {
      const tree = await q.drive({cmd: 'tree'});
      return tree.nodes.concat(tree.survivors || []);
    },
    async scene() { return (await q.drive({cmd: 'scene'})).scene; },
    async waitScene(name, ms = 15000) {
      const end = Date.now() + ms;
      while ((await q.scene()) !== name) {
        if (Date.now() > end) throw new Error(`scene ${name} never came (at ${await q.scene()})`);
        await new Promise((r) => setTimeout(r, 50));
      }
    },
    // Until no frame has run for a while: animations over, the picture still.
    async settle(ms = 20000) {
      const end = Date.now() + ms;
      let last = -1, still = 0;
      while (still < 3) {
        if (Date.now() > end) throw new Error('the page never settled');
        await new Promise((r) => setTimeout(r, 80));
        const s = await page.evaluate(() => [Module.quartetBusy, Module.quartetFrames]);
        still = !s[0] && s[1] === last ? still + 1 : 0;
        last = s[1];
      }
    },
    // Centre of a node in CSS pixels: the driver's window units on the page.
    async centre(nodePath) {
      const n = (await q.nodes()).find((x) => x.path === nodePath);
      if (!n) throw new Error(`no node ${nodePath}`);
      if (!n.active) throw new Error(`node ${nodePath} is not shown`);
      return [n.rect[0] + n.rect[2] / 2, n.rect[1] + n.rect[3] / 2];
    },
    async activeNamed(name) {
      const n = (await q.nodes()).find((x) => x.name === name && x.active && x.interactable !== false);
      if (!n) throw new Error(`no ${name} shown`);
      return n.path;
    },
    async close() { await context.close(); },
  };
  await q.load(() => page.goto(url, {waitUntil: 'load'}));
  return q;
}

module.exports = {serve, launch, open, component};

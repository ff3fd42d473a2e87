// The web build in the system's headless Chromium at a phone's size, driven by touch:
//   node phone_test.mjs WEB_DIR SERVE_SCRIPT [SCREENSHOT_DIR]   (that folder also gets the console)
// Starts its own server on a free port, plays through menu and match, reloads, hides the page
// and finally reloads with the server gone. Prints "ok:" per check and "figure:" per measure;
// exits non-zero at the first failed check.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [webDir, serveScript, shotDir] = process.argv.slice(2);

function check(ok, what) {
  if (!ok) throw new Error('check failed: ' + what);
  console.log('ok: ' + what);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The server of ./play --web, on a port the system picks. It tells the bytes of each file it
// sends: the page's loads and the service worker's copies alike.
const served = {bytes: 0};
// The browser to drive: CHROMIUM if set, else the first chromium on PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (dir && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH; set CHROMIUM to the browser to drive');
}

function startServer() {
  const server = spawn('/usr/bin/python3', [serveScript, '0', webDir],
                       {stdio: ['ignore', 'pipe', 'inherit'], env: {...process.env, FARMCROWD_SERVE_LOG: '1'}});
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => {
      for (const m of String(d).matchAll(/^served \S+ (\d+)$/gm)) served.bytes += Number(m[1]);
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(d));
      if (m) resolve({server, url: m[0]});
    });
    server.on('exit', (code) => reject(new Error('server ended with ' + code)));
  });
}

// Decodes the 8-bit RGB(A) PNG a screenshot gives: enough to read the pixels back.
function decodePng(buffer) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos), type = buffer.toString('ascii', pos + 4, pos + 8);
    const body = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels, pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      pixels[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  return {width, height, channels, pixels};
}

// Distinct colours (in steps of 16) and the share of pixels that are not black.
function pictureStats(png) {
  const {width, height, channels, pixels} = decodePng(png);
  const colours = new Set();
  let lit = 0;
  for (let i = 0; i < width * height; ++i) {
    const r = pixels[i * channels], g = pixels[i * channels + 1], b = pixels[i * channels + 2];
    colours.add((r >> 4) << 8 | (g >> 4) << 4 | (b >> 4));
    if (r + g + b > 30) ++lit;
  }
  return {width, height, colours: colours.size, lit: lit / (width * height)};
}

const log = [];
function lines(kind) {
  return log.filter((l) => l.json && l.json.kind === kind);
}
async function waitFor(what, test, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const hit = log.find((l) => l.seq >= waitFor.from && test(l));
    if (hit) return hit;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(50);
  }
}
waitFor.from = 0;
const sceneIs = (name) => (l) => l.json && l.json.kind === 'scene' && l.json.what === name;
const lastState = () => lines('state').at(-1).json;

async function locate(page, name) {
  waitFor.from = log.length;
  await page.evaluate((n) => Module.ccall('fc_locate', null, ['string'], [n]), name);
  const hit = await waitFor('the place of ' + name, (l) => l.json && l.json.kind === 'locate' && l.json.name === name, 5000);
  check(hit.json.found, name + ' is on the screen');
  return hit.json;
}
async function tap(page, name) {
  const at = await locate(page, name);
  await page.touchscreen.tap(at.x, at.y);
}
async function shot(page, file) {
  const png = await page.screenshot({type: 'png'});
  if (shotDir) fs.writeFileSync(path.join(shotDir, file), png);
  return pictureStats(png);
}

async function main() {
  const {server, url} = await startServer();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'farmcrowd-chromium-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox',
                '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--disable-quic'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  let browser = null;
  try {
    browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args, userDataDir: profile});
    const page = await browser.newPage();
    await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => {
      const text = m.text();
      let json = null;
      if (text.startsWith('{')) try { json = JSON.parse(text); } catch (e) {}
      log.push({seq: log.length, at: Date.now(), type: m.type(), text, json});
      // The menu's connectivity probe asks another site; with no network the browser reports
      // that load as failed, which is the probe's answer, not a fault of the page.
      const where = m.location().url || '';
      const probe = text.startsWith('Failed to load resource') && where && !where.startsWith(url);
      if (m.type() === 'error' && !probe) errors.push(text + ' (' + (where || 'no address') + ')');
    });

    // The page's ad slot, as an ad provider's page would set it: every video is watched, after
    // a moment. The game's rewards on the web come only through it.
    await page.evaluateOnNewDocument(() => {
      window.farmcrowdAdSlot = {
        shown: 0,
        ready: () => true,
        show(done) {
          this.shown += 1;
          setTimeout(() => done(true), 300);
        },
      };
    });

    // First load: the first frame, then the menu through the start-up and opening scenes.
    const start = Date.now();
    await page.goto(url, {waitUntil: 'load'});
    const first = await waitFor('the first frame', (l) => l.text === 'web: first frame', 60000);
    const menu = await waitFor('the menu', sceneIs('menu'), 120000);
    console.log(`figure: first frame after ${first.at - start} ms, menu after ${menu.at - start} ms`);
    await sleep(2000);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(1000);
    const transferred = served.bytes;
    console.log(`figure: ${transferred} bytes transferred on first load (files as sent, service worker's copies included)`);
    check(transferred <= 12 * 1024 * 1024, 'the first load transfers at most 12 MB');
    const menuPicture = await shot(page, 'web_menu.png');
    check(menuPicture.width === 390 * 3 && menuPicture.height === 844 * 3, 'the page is drawn at the phone pixel ratio');
    check(menuPicture.colours > 40 && menuPicture.lit > 0.6, `the menu is drawn (${menuPicture.colours} colours)`);

    // The daily gift pays coins on a first visit; a reload must keep them.
    const goldBefore = lastState().gold;
    await tap(page, 'b_daily');
    await waitFor('coins from the gift', (l) => l.json && l.json.kind === 'state' && l.json.gold > goldBefore, 10000);
    check(await page.evaluate(() => window.farmcrowdAdSlot.shown) === 1, 'the gift came through the page\'s ad slot');
    const gold = lastState().gold;
    waitFor.from = log.length;
    // Frames follow the real clock, so no two matches are alike: a strong starting crowd keeps
    // the steered leader from being knocked out before the test is done with it.
    await page.evaluate(() => localStorage.setItem('farmcrowd/settings/skill2', '22'));
    await page.reload({waitUntil: 'load'});
    await waitFor('the menu after the reload', sceneIs('menu'), 120000);
    await waitFor('a state line', (l) => l.json && l.json.kind === 'state', 5000);
    check(lastState().gold === gold, `a reload keeps the coins (${gold})`);

    // A tap on play, a tap on the crowd offer (its video watched through the slot), and the match loads.
    await sleep(1000);
    await tap(page, 'b_play');
    await sleep(2000);
    waitFor.from = log.length;
    await tap(page, 'b_crowd');
    await waitFor('the match', sceneIs('game'), 60000);
    await sleep(1500);

    // The first tap starts the leader; one finger then steers it round for 20 s. A second
    // finger on the other side of the screen must not take over.
    await page.touchscreen.tap(195, 500);
    const centre = {x: 195, y: 600};
    await page.touchscreen.touchStart(centre.x, centre.y);
    const steerStart = Date.now();
    let matchPicture = null;
    while (Date.now() - steerStart < 20000) {
      const a = (Date.now() - steerStart) / 5000 * 2 * Math.PI;
      await page.touchscreen.touchMove(centre.x + 70 * Math.cos(a), centre.y + 70 * Math.sin(a));
      if (!matchPicture && Date.now() - steerStart > 12000) matchPicture = await shot(page, 'web_match.png');
      await sleep(100);
    }
    await page.touchscreen.touchEnd();
    const steered = lines('state').filter((l) => l.at >= steerStart).map((l) => l.json);
    const xs = steered.map((s) => s.heroX), zs = steered.map((s) => s.heroZ);
    const spread = Math.max(...xs) - Math.min(...xs) + Math.max(...zs) - Math.min(...zs);
    check(steered.every((s) => s.scene === 'game' && s.crowd >= 1), 'the match ran with the leader in it');
    const steerXs = steered.map((s) => s.steerX);
    check(Math.max(...steerXs) > 0.5 && Math.min(...steerXs) < -0.5, 'the finger turned the joystick both ways');
    check(spread > 3, `the leader walked where it was steered (${spread.toFixed(1)} units of ground)`);
    check(matchPicture.colours > 40 && matchPicture.lit > 0.6, `the match is drawn (${matchPicture.colours} colours)`);
    const frames = steered.at(-1).frame - steered[0].frame;
    const seconds = (lines('state').at(-1).at - lines('state').filter((l) => l.at >= steerStart)[0].at) / 1000;
    const ratio = log.filter((l) => l.text.startsWith('web: frames are slow')).map((l) => l.text).at(-1) || 'pixel ratio 2 kept';
    console.log(`figure: ${(frames / seconds).toFixed(1)} frames a second in the match (${frames} frames in ${seconds.toFixed(1)} s; ${ratio})`);

    // One finger steers right; a second finger dragging to the left changes nothing.
    const cdp = await page.createCDPSession();
    const touches = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
    const down = {x: 195, y: 600, id: 1}, right = {x: 265, y: 600, id: 1};
    await touches('touchStart', [down]);
    await sleep(300);
    await touches('touchMove', [right]);
    await sleep(1500);
    await touches('touchStart', [right, {x: 100, y: 300, id: 2}]);
    for (let i = 1; i <= 10; ++i) {
      await touches('touchMove', [right, {x: 100 - 8 * i, y: 300, id: 2}]);
      await sleep(150);
    }
    waitFor.from = log.length;
    const twoFingers = (await waitFor('a state line with two fingers down', (l) => l.json && l.json.kind === 'state', 5000)).json;
    await touches('touchEnd', []);
    check(twoFingers.held === 1 && twoFingers.steerX > 0.5, `the first finger keeps the joystick (steerX ${twoFingers.steerX})`);

    // Hidden, the game's clock stands still; shown again, it goes on.
    waitFor.from = log.length;
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const before = (await waitFor('the state line at hiding', (l) => l.json && l.json.kind === 'state', 5000)).json;
    await sleep(3000);
    waitFor.from = log.length;
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'visible'});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const after = (await waitFor('a state line after showing', (l) => l.json && l.json.kind === 'state', 5000)).json;
    check(after.unscaled - before.unscaled < 0.2,
          `hiding the page paused the clock (${(after.unscaled - before.unscaled).toFixed(2)} s passed in 3 s hidden)`);
    await sleep(3000);
    check(lastState().unscaled > after.unscaled + 0.5, 'shown again, the clock goes on');

    // Offline: the server is gone and the network off; the service worker starts the game.
    server.kill();
    await page.setOfflineMode(true);
    waitFor.from = log.length;
    await page.reload({waitUntil: 'load'});
    await waitFor('the menu offline', sceneIs('menu'), 120000);
    check(true, 'an offline reload starts the game');
    check(errors.length === 0, 'no console errors: ' + errors.join(' | '));
  } finally {
    server.kill();  // also when a check failed: nothing of the test outlives it
    if (shotDir) fs.writeFileSync(path.join(shotDir, 'web_console.log'), log.map((l) => l.type + ': ' + l.text).join('\n') + '\n');
    if (browser) await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().then(() => process.exit(0), (e) => {
  console.error(String(e.stack || e));
  console.error('--- last console lines ---\n' + log.slice(-30).map((l) => l.type + ': ' + l.text).join('\n'));
  process.exit(1);
});

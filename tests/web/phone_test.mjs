// The web build in the system's headless Chromium at phones' sizes, driven by touch:
//   node phone_test.mjs WEB_DIR SERVE_SCRIPT [SCREENSHOT_DIR]   (that folder also gets the consoles)
// Starts its own server on a free port. At three phones it goes through the menu's pages and
// pop-ups and a match to its half-time offer and end panel, checking each screen as a player
// sees it (no black bands, thumb-sized controls, texts tall and readable, a sharp backing store)
// and listening to the menu after the first touch. Then, at one phone, it plays a match by a
// dragged finger, reloads, hides the page and finally reloads with the server gone. Prints
// "ok:" per check and "figure:" per measure; exits non-zero at the first failed check, or after
// a phone's run with every screen problem of that phone.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [webDir, serveScript, shotDir] = process.argv.slice(2);

const PHONES = [
  {width: 360, height: 640, ratio: 2},
  {width: 390, height: 844, ratio: 3},
  {width: 412, height: 915, ratio: 2.625},
];
const STORE_PREFIX = 'farmcrowd/settings/';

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

// The screen rules, in CSS pixels and WCAG's relative luminance.
const MIN_TARGET = 44, MIN_TEXT = 12, LARGE_TEXT = 24, READABLE = 4.5, READABLE_LARGE = 3, MAX_BLACK = 0.01;
const HIDDEN = 1.1;  // a contrast below it: no text shows where the label lies

function luminance(r, g, b) {
  const lin = (c) => (c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// The share of the rows (or columns, whichever is more) black from side to side.
function blackShare({width, height, channels, pixels}) {
  const black = (x, y) => {
    const i = (y * width + x) * channels;
    return Math.max(pixels[i], pixels[i + 1], pixels[i + 2]) <= 8;
  };
  let rows = 0, columns = 0;
  for (let y = 0; y < height; ++y) {
    let all = true;
    for (let x = 0; x < width && all; ++x) all = black(x, y);
    rows += all;
  }
  for (let x = 0; x < width; ++x) {
    let all = true;
    for (let y = 0; y < height && all; ++y) all = black(x, y);
    columns += all;
  }
  return Math.max(rows / height, columns / width);
}

// A text's contrast on the screenshot: between the light and the dark ends of the pixels under
// its glyphs (the 97th and 3rd percentile of luminance), that is the text against what lies
// right beneath it: its panel, the field, or its own outline.
function measuredContrast({width, height, channels, pixels}, rect, scale) {
  const x0 = Math.max(0, Math.floor(rect[0] * scale)), y0 = Math.max(0, Math.floor(rect[1] * scale));
  const x1 = Math.min(width, Math.ceil(rect[2] * scale)), y1 = Math.min(height, Math.ceil(rect[3] * scale));
  const l = [];
  for (let y = y0; y < y1; ++y)
    for (let x = x0; x < x1; ++x) {
      const i = (y * width + x) * channels;
      l.push(luminance(pixels[i], pixels[i + 1], pixels[i + 2]));
    }
  if (l.length === 0) return 0;
  l.sort((a, b) => a - b);
  const dark = l[Math.floor(l.length * 0.03)], light = l[Math.min(l.length - 1, Math.floor(l.length * 0.97))];
  return (light + 0.05) / (dark + 0.05);
}

// Distinct colours (in steps of 16) and the share of pixels that are not black.
function pictureStats(png) {
  const {width, height, channels, pixels} = typeof png.width === 'number' ? png : decodePng(png);
  const colours = new Set();
  let lit = 0;
  for (let i = 0; i < width * height; ++i) {
    const r = pixels[i * channels], g = pixels[i * channels + 1], b = pixels[i * channels + 2];
    colours.add((r >> 4) << 8 | (g >> 4) << 4 | (b >> 4));
    if (r + g + b > 30) ++lit;
  }
  return {width, height, colours: colours.size, lit: lit / (width * height)};
}

// One page of the game and what its console said.
class Session {
  constructor(page, name) {
    this.page = page;
    this.name = name;
    this.log = [];
    this.errors = [];
    this.from = 0;  // waits look at lines from here on
    page.on('pageerror', (e) => this.errors.push(String(e)));
    page.on('console', (m) => {
      const text = m.text();
      let json = null;
      if (text.startsWith('{')) try { json = JSON.parse(text); } catch (e) {}
      this.log.push({seq: this.log.length, at: Date.now(), type: m.type(), text, json});
      // The menu's connectivity probe asks another site; with no network the browser reports
      // that load as failed, which is the probe's answer, not a fault of the page.
      const where = m.location().url || '';
      const probe = text.startsWith('Failed to load resource') && where && !where.startsWith(served.url);
      if (m.type() === 'error' && !probe) this.errors.push(text + ' (' + (where || 'no address') + ')');
    });
  }
  mark() {
    this.from = this.log.length;
  }
  lines(kind) {
    return this.log.filter((l) => l.json && l.json.kind === kind);
  }
  lastState() {
    return this.lines('state').at(-1).json;
  }
  async waitFor(what, test, timeoutMs) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const hit = this.log.find((l) => l.seq >= this.from && test(l));
      if (hit) return hit;
      if (Date.now() > end) throw new Error(`${this.name}: timed out waiting for ${what}`);
      await sleep(50);
    }
  }
  async locate(name) {
    this.mark();
    await this.page.evaluate((n) => Module.ccall('fc_locate', null, ['string'], [n]), name);
    const hit = await this.waitFor('the place of ' + name, (l) => l.json && l.json.kind === 'locate' && l.json.name === name, 5000);
    check(hit.json.found, `${this.name}: ${name} is on the screen`);
    return hit.json;
  }
  async tap(name) {
    const at = await this.locate(name);
    await this.page.touchscreen.tap(at.x, at.y);
  }
  drawItems() {
    return this.page.evaluate(() => window.farmcrowd.drawItems());
  }
  // Taps the middle of the control the frame draws for the named object, once it shows (pages
  // slide in).
  async tapItem(name) {
    const end = Date.now() + 5000;
    for (;;) {
      const items = await this.drawItems();
      const item = items.find((i) => i.object === name && i.tap) || items.find((i) => i.object === name);
      if (item) {
        const [x0, y0, x1, y1] = item.rect;
        await this.page.touchscreen.tap((x0 + x1) / 2, (y0 + y1) / 2);
        return;
      }
      if (Date.now() > end) {
        const names = [...new Set(items.filter((i) => i.tap || i.object.startsWith('b_')).map((i) => i.object))];
        throw new Error(`${this.name}: no ${name} on the screen, only ${names.join(' ')}`);
      }
      await sleep(200);
    }
  }
  saveConsole() {
    if (shotDir) fs.writeFileSync(path.join(shotDir, `web_console_${this.name}.log`),
                                  this.log.map((l) => l.type + ': ' + l.text).join('\n') + '\n');
  }
}
const sceneIs = (name) => (l) => l.json && l.json.kind === 'scene' && l.json.what === name;
const shows = (items, name) => items.some((i) => i.object === name || i.path.includes(name));

async function shot(page, file) {
  const png = await page.screenshot({type: 'png'});
  if (shotDir) fs.writeFileSync(path.join(shotDir, file), png);
  return decodePng(png);
}

// The loudest sample of the game's own sound over a while, read by an analyser on its node.
function loudness(page, ms) {
  return page.evaluate(async (ms) => {
    const node = window.farmcrowd.audioNode();
    if (!node) return {peak: 0, state: 'no sound node'};
    const analyser = node.context.createAnalyser();
    analyser.fftSize = 2048;
    node.connect(analyser);
    const data = new Float32Array(analyser.fftSize);
    let peak = 0;
    for (const end = performance.now() + ms; performance.now() < end;) {
      analyser.getFloatTimeDomainData(data);
      for (const v of data) peak = Math.max(peak, Math.abs(v));
      await new Promise((r) => setTimeout(r, 40));
    }
    node.disconnect(analyser);
    return {peak, state: node.context.state};
  }, ms);
}

// An item that something drawn later covers whole (a tile over a locked award, the veil over
// the field behind a pop-up) is neither read nor pressed. Draw items come in drawing order, the
// opaque meshes first: a mesh after a text is a see-through one, drawn over it.
function covered(items, index) {
  const [x0, y0, x1, y1] = items[index].rect;
  for (let j = index + 1; j < items.length; ++j) {
    const b = items[j];
    if (b.kind !== 'sprite' && b.kind !== 'mesh') continue;
    const [bx0, by0, bx1, by1] = b.rect;
    if (bx0 <= x0 + 1 && by0 <= y0 + 1 && bx1 >= x1 - 1 && by1 >= y1 - 1) return true;
  }
  return false;
}

// Waits until the panel under root stands still: a panel pops in over a few frames, and on a
// slow software-GL page a check made while it still grows reads its texts on pixels that are not
// under them yet. Buttons and what lies on them pulse for ever, so only the rest is compared;
// a panel that never rests (a count still running) is checked as it is, and said so.
async function panelSettled(s, root) {
  const still = (items) => JSON.stringify(items.filter((i) => i.path.includes(root) && !i.tap &&
                                                        !i.path.some((p) => p.startsWith('b_'))).map((i) => i.rect));
  let before = still(await s.drawItems());
  for (let tries = 0; tries < 20; ++tries) {
    await sleep(300);
    const now = still(await s.drawItems());
    if (now === before) return;
    before = now;
  }
  console.log(`figure: ${s.name}: ${root} still moving after six seconds`);
}

// Every rule on one screen: the screenshot's pixels and the frame's draw items. Problems go to
// the list; the smallest figures to seen.
async function checkScreen(s, phone, label, problems, seen) {
  await sleep(400);  // a frame or two after the last change
  const items = await s.drawItems();
  const file = `web_${phone.width}x${phone.height}_${label.replace(/ /g, '_')}`;
  const picture = await shot(s.page, file + '.png');
  if (shotDir) fs.writeFileSync(path.join(shotDir, file + '.json'), JSON.stringify(items));
  const store = await s.page.evaluate(() => {
    const c = document.getElementById('canvas'), box = c.getBoundingClientRect();
    return {width: c.width, height: c.height, cssWidth: box.width, cssHeight: box.height, ratio: devicePixelRatio};
  });
  const where = `${s.name} ${label}`;
  const ratio = Math.min(store.ratio, 3);
  if (store.width !== Math.round(store.cssWidth * ratio) || store.height !== Math.round(store.cssHeight * ratio))
    problems.push(`${where}: backing store ${store.width} x ${store.height} for ${store.cssWidth} x ${store.cssHeight} CSS px at ratio ${store.ratio}`);
  const black = blackShare(picture);
  seen.black = Math.max(seen.black, black);
  if (black > MAX_BLACK) problems.push(`${where}: black bands over ${(black * 100).toFixed(1)} % of the screen`);
  const scale = picture.width / store.cssWidth;
  items.forEach((item, index) => {
    const [x0, y0, x1, y1] = item.rect;
    const onScreen = x1 > 0 && y1 > 0 && x0 < store.cssWidth && y0 < store.cssHeight;
    if (!onScreen || covered(items, index)) return;
    const name = `${item.kind} ${[...item.path, item.object].join('/')}${item.text ? ` "${item.text}"` : ''}`;
    if (item.tap) {
      const side = Math.min(x1 - x0, y1 - y0);
      seen.target = Math.min(seen.target, side);
      if (side < MIN_TARGET - 0.5) problems.push(`${where}: ${name} takes presses on ${side.toFixed(1)} px`);
    }
    if (item.kind !== 'label' || !item.text.trim()) return;
    const lines = item.text.split('\n').length;
    const height = item.lineHeight !== undefined ? item.lineHeight : (y1 - y0) / lines;
    seen.text = Math.min(seen.text, height);
    if (height < MIN_TEXT - 0.05) problems.push(`${where}: ${name} is ${height.toFixed(1)} px tall`);
    const contrast = measuredContrast(picture, item.rect, scale);
    // Nothing of it shows: an opaque panel (listed with the opaque meshes, before any text)
    // lies over it. Such a text is hidden, not hard to read.
    if (contrast < HIDDEN) return;
    seen.contrast = Math.min(seen.contrast, contrast);
    const needed = height >= LARGE_TEXT ? READABLE_LARGE : READABLE;
    if (contrast < needed) problems.push(`${where}: ${name} reads at ${contrast.toFixed(2)} : 1`);
  });
  check(pictureStats(picture).colours > 40, `${where} is drawn`);
}

// A point of the screen no control takes, for a touch that presses nothing.
async function freeSpot(s, phone) {
  const items = (await s.drawItems()).filter((i) => i.tap || i.object.startsWith('b_'));
  for (let y = phone.height * 0.1; y < phone.height; y += phone.height * 0.1)
    for (let x = phone.width * 0.1; x < phone.width; x += phone.width * 0.1)
      if (!items.some(({rect: [x0, y0, x1, y1]}) => x >= x0 - 4 && x <= x1 + 4 && y >= y0 - 4 && y <= y1 + 4)) return {x, y};
  throw new Error(`${s.name}: no free spot on the screen`);
}

// Plays game time with one finger down, turning a quarter every second (the leader walks a
// small square, as a player circling the middle of the field does), until one of the wanted
// panels shows; the panel found. The finger goes straight to the game's touch entry (what the
// page's touch listener calls) so that eight seconds of play take one call.
async function playUntil(s, phone, panels, maxSeconds) {
  for (let t = 0; t < maxSeconds; t += 8) {
    const t0 = Date.now();
    const found = await s.page.evaluate((panels, cx, cy) => {
      const touch = (kind, x, y) => Module.ccall('fc_touch', null, ['number', 'number', 'number', 'number'], [kind, 77, x, y]);
      const turns = [[1, 0], [0, 1], [-1, 0], [0, -1]];
      touch(0, cx, cy);
      window.farmcrowd.fastForward(0.05);  // the joystick takes its base where the finger went down
      for (const [dx, dy] of [...turns, ...turns]) {
        touch(1, cx + 60 * dx, cy + 60 * dy);
        window.farmcrowd.fastForward(1);
      }
      touch(2, cx, cy);
      const items = window.farmcrowd.drawItems();
      return panels.find((p) => items.some((i) => i.object === p || i.path.includes(p)));
    }, panels, phone.width / 2, phone.height * 0.7);
    s.fastForwardMs = (s.fastForwardMs || 0) + Date.now() - t0;
    if (found) return found;
  }
  throw new Error(`${s.name}: none of ${panels.join(', ')} after ${maxSeconds} s of play`);
}

// Opens the starting-crowd offer from the play page; a menu just loaded may not take the first
// press yet.
async function openOffer(s) {
  for (let attempt = 0; attempt < 5; ++attempt) {
    await s.tapItem('b_play');
    await sleep(1500);
    if (shows(await s.drawItems(), 'b_crowd')) return;
  }
  throw new Error(`${s.name}: b_play opens no offer`);
}

// The page's ad slot, as an ad provider's page would set it: every video is watched, after a
// moment. The game's rewards on the web come only through it.
function standInAdSlot(page) {
  return page.evaluateOnNewDocument(() => {
    window.farmcrowdAdSlot = {
      shown: 0,
      ready: () => true,
      show(done) {
        this.shown += 1;
        setTimeout(() => done(true), 300);
      },
    };
  });
}

// One phone through the menu's pages and pop-ups and a match to its end panel.
async function phoneRun(browser, phone, index) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const s = new Session(page, `${phone.width}x${phone.height}`);
  const problems = [], seen = {black: 0, target: Infinity, text: Infinity, contrast: Infinity};
  try {
    await page.setViewport({width: phone.width, height: phone.height, deviceScaleFactor: phone.ratio, isMobile: true, hasTouch: true});
    // A store that shows every pop-up: the calendar on a new day, an award to collect, no coins
    // for an upgrade, and a crowd strong enough to last a match.
    await page.evaluateOnNewDocument((prefix) => {
      if (location.href === 'about:blank') return;  // where the browser's back leads, at the end
      const entries = {firstStart: 1, weeklyStart: 1, weekDay: 3, newDay: 40, maxPet: 60, achi1: 1, gold: 0, skill2: 40};
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(prefix + key, JSON.stringify(value));
    }, STORE_PREFIX);
    await standInAdSlot(page);
    await page.goto(served.url, {waitUntil: 'load'});
    // The first touch: on the opening for the first phone, on the menu (its music already
    // started) for the others. Either way the menu must be heard from then on.
    if (index === 0) {
      await s.waitFor('the opening', sceneIs('main'), 120000);
      await page.touchscreen.tap(phone.width / 2, phone.height / 2);
    }
    await s.waitFor('the menu', sceneIs('menu'), 120000);
    await sleep(1500);
    if (index !== 0) {
      const spot = await freeSpot(s, phone);
      await page.touchscreen.tap(spot.x, spot.y);
    }
    await sleep(500);
    const heard = await loudness(page, 1500);
    console.log(`figure: ${s.name}: loudest sample of the menu after the first touch ${heard.peak.toFixed(3)} (${heard.state})`);
    check(heard.peak > 0.01, `${s.name}: the menu is heard after the first touch (touched on the ${index === 0 ? 'opening' : 'menu'})`);
    const lang = await page.evaluate(() => document.documentElement.lang);
    check(lang === 'en', `${s.name}: the page's lang follows the English texts (${lang})`);

    await checkScreen(s, phone, 'calendar', problems, seen);
    await s.tapItem('b_day3');
    await checkScreen(s, phone, 'play', problems, seen);
    // Each control in turn and the screen it leads to (none: a pop-up closed).
    for (const [button, label] of [['b_shopmode', 'shop'], ['b_upgrademode', 'upgrades'], ['b_speed', 'no coins'],
                                   ['b_coinclose', null], ['b_skinmode', null], ['b_right', 'skins'],
                                   ['b_playmode', null], ['b_achiv', 'achievements'], ['b_playmode', null],
                                   ['b_info', 'about'], ['b_rateus', 'rating prompt']]) {
      await s.tapItem(button);
      await sleep(300);
      if (label) await checkScreen(s, phone, label, problems, seen);
    }
    if (index === 0) {
      // The browser's back closes the pop-up in view, and the page stays.
      await page.evaluate(() => history.back());
      await sleep(800);
      check(!shows(await s.drawItems(), 'b_norate'), `${s.name}: the browser's back closes the rating prompt`);
    } else {
      await s.tapItem('b_norate');
    }
    await sleep(300);
    await s.tapItem('b_playmode');
    await sleep(300);
    await openOffer(s);
    await panelSettled(s, 'rewardCrowdUp');
    await checkScreen(s, phone, 'offer', problems, seen);

    // The match: the crowd offer (rewarded at once on the web), the first tap, then play by
    // the finger until half time. Matches follow the real clock, so no two are alike: a leader
    // knocked out before half time goes back to the menu and plays again.
    let matchStart = 0;
    for (let attempt = 1; ; ++attempt) {
      s.mark();
      await s.tapItem('b_crowd');
      await s.waitFor('the match', sceneIs('game'), 60000);
      matchStart = Date.now();
      await sleep(1500);
      await page.touchscreen.tap(phone.width / 2, phone.height / 2);
      const half = await playUntil(s, phone, ['tapToContinue', 'EndLevel'], 80);
      if (half === 'tapToContinue') break;
      check(attempt < 3, `${s.name}: a match reaches half time in three tries`);
      console.log(`figure: ${s.name}: knocked out before half time, match ${attempt}`);
      s.mark();
      await s.tapItem('b_toMainMenu');
      await s.waitFor('the menu after the match', sceneIs('menu'), 60000);
      await openOffer(s);
    }
    await page.touchscreen.tap(phone.width / 2, phone.height / 2);
    await sleep(1000);
    check(shows(await s.drawItems(), 'rewardCrowdGame'), `${s.name}: the half-time offer shows`);
    await panelSettled(s, 'rewardCrowdGame');
    await checkScreen(s, phone, 'half-time offer', problems, seen);
    await s.tapItem('b_nocrowd');
    const end = await playUntil(s, phone, ['ExtraTime', 'EndLevel'], 80);
    if (end === 'ExtraTime') {
      await panelSettled(s, 'ExtraTime');
      await checkScreen(s, phone, 'extra-time offer', problems, seen);
      await s.tapItem('b_nothx');
      await sleep(1000);
    }
    check(shows(await s.drawItems(), 'EndLevel'), `${s.name}: the end panel shows`);
    await panelSettled(s, 'EndLevel');
    await checkScreen(s, phone, 'end panel', problems, seen);
    s.mark();
    await s.tapItem('b_toMainMenu');
    await s.waitFor('the menu after the match', sceneIs('menu'), 60000);
    if (index === 0) {
      // With nothing in view to close, the back is the browser's: it leaves the page.
      // (The page's own entry goes first, within the page; the game then sends the browser on.)
      await sleep(1000);
      await page.evaluate(() => history.back());
      for (const end = Date.now() + 15000; page.url() !== 'about:blank' && Date.now() < end;) await sleep(100);
      check(page.url() === 'about:blank', `${s.name}: the browser's back on the play page leaves it (${page.url()})`);
    }
    console.log(`figure: ${s.name}: the match to its end panel took ${((Date.now() - matchStart) / 1000).toFixed(0)} s, ` +
                `${(s.fastForwardMs / 1000).toFixed(0)} s of it played fast`);

    console.log(`figure: ${s.name}: black rows ${(seen.black * 100).toFixed(1)} %, smallest target ${seen.target.toFixed(1)} px, ` +
                `smallest text ${seen.text.toFixed(1)} px, lowest contrast ${seen.contrast.toFixed(2)} : 1`);
    for (const p of problems) console.log('problem: ' + p);
    check(problems.length === 0, `${s.name}: every screen keeps the rules (${problems.length} problems)`);
    check(s.errors.length === 0, `${s.name}: no console errors: ` + s.errors.join(' | '));
  } finally {
    s.saveConsole();
    await context.close();
  }
}

// One phone (390 x 844 at 3): loading figures, coins kept by a reload, a match steered by one
// finger while a second is ignored, a hidden page, an offline reload.
async function playAndReload(browser) {
  const page = await browser.newPage();
  const s = new Session(page, 'play');
  served.bytes = 0;  // a first load of its own: this page's profile has nothing cached
  try {
    await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});

    await standInAdSlot(page);

    // First load: the first frame, then the menu through the start-up and opening scenes.
    const start = Date.now();
    await page.goto(served.url, {waitUntil: 'load'});
    const first = await s.waitFor('the first frame', (l) => l.text === 'web: first frame', 60000);
    const menu = await s.waitFor('the menu', sceneIs('menu'), 120000);
    console.log(`figure: first frame after ${first.at - start} ms, menu after ${menu.at - start} ms`);
    await sleep(2000);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(1000);
    const transferred = served.bytes;
    console.log(`figure: ${transferred} bytes transferred on first load (files as sent, service worker's copies included)`);
    check(transferred <= 12 * 1024 * 1024, 'the first load transfers at most 12 MB');
    const menuPicture = pictureStats(await shot(page, 'web_menu.png'));
    check(menuPicture.width === 390 * 3 && menuPicture.height === 844 * 3, 'the page is drawn at the phone pixel ratio');
    check(menuPicture.colours > 40 && menuPicture.lit > 0.6, `the menu is drawn (${menuPicture.colours} colours)`);

    // The daily gift pays coins on a first visit; a reload must keep them.
    const goldBefore = s.lastState().gold;
    await s.tap('b_daily');
    await s.waitFor('coins from the gift', (l) => l.json && l.json.kind === 'state' && l.json.gold > goldBefore, 10000);
    check(await page.evaluate(() => window.farmcrowdAdSlot.shown) === 1, 'the gift came through the page\'s ad slot');
    const gold = s.lastState().gold;
    s.mark();
    // Frames follow the real clock, so no two matches are alike: a strong starting crowd keeps
    // the steered leader from being knocked out before the test is done with it.
    await page.evaluate((key) => localStorage.setItem(key, '40'), STORE_PREFIX + 'skill2');
    await page.reload({waitUntil: 'load'});
    await s.waitFor('the menu after the reload', sceneIs('menu'), 120000);
    await s.waitFor('a state line', (l) => l.json && l.json.kind === 'state', 5000);
    check(s.lastState().gold === gold, `a reload keeps the coins (${gold})`);

    // A tap on play, a tap on the crowd offer (its video watched through the slot), and the match loads.
    await sleep(1000);
    await s.tap('b_play');
    await sleep(2000);
    s.mark();
    await s.tap('b_crowd');
    await s.waitFor('the match', sceneIs('game'), 60000);
    await sleep(1500);

    // The first tap starts the leader. One finger steers right; a second finger dragging to the
    // left on the other side of the screen must not take over. Checked first, while the leader is
    // surely in the match: later a bot may knock it out.
    await page.touchscreen.tap(195, 500);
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
    s.mark();
    const twoFingers = (await s.waitFor('a state line with two fingers down', (l) => l.json && l.json.kind === 'state', 5000)).json;
    await touches('touchEnd', []);
    check(twoFingers.held === 1 && twoFingers.steerX > 0.5, `the first finger keeps the joystick (${JSON.stringify(twoFingers)})`);

    // Then one finger steers the leader round for 12 s.
    const centre = {x: 195, y: 600};
    await page.touchscreen.touchStart(centre.x, centre.y);
    const steerStart = Date.now();
    let matchPicture = null;
    while (Date.now() - steerStart < 12000) {
      const a = (Date.now() - steerStart) / 5000 * 2 * Math.PI;
      await page.touchscreen.touchMove(centre.x + 70 * Math.cos(a), centre.y + 70 * Math.sin(a));
      if (!matchPicture && Date.now() - steerStart > 8000) matchPicture = pictureStats(await shot(page, 'web_match.png'));
      await sleep(100);
    }
    await page.touchscreen.touchEnd();
    const steered = s.lines('state').filter((l) => l.at >= steerStart).map((l) => l.json);
    const xs = steered.map((st) => st.heroX), zs = steered.map((st) => st.heroZ);
    const spread = Math.max(...xs) - Math.min(...xs) + Math.max(...zs) - Math.min(...zs);
    check(steered.every((st) => st.scene === 'game' && st.crowd >= 1), 'the match ran with the leader in it');
    const steerXs = steered.map((st) => st.steerX);
    check(Math.max(...steerXs) > 0.5 && Math.min(...steerXs) < -0.5, 'the finger turned the joystick both ways');
    check(spread > 3, `the leader walked where it was steered (${spread.toFixed(1)} units of ground)`);
    check(matchPicture.colours > 40 && matchPicture.lit > 0.6, `the match is drawn (${matchPicture.colours} colours)`);
    const frames = steered.at(-1).frame - steered[0].frame;
    const seconds = (s.lines('state').at(-1).at - s.lines('state').filter((l) => l.at >= steerStart)[0].at) / 1000;
    const scene = s.log.filter((l) => l.text.startsWith('web: frames are slow')).map((l) => l.text).at(-1) || 'the scene at the full pixel ratio';
    console.log(`figure: ${(frames / seconds).toFixed(1)} frames a second in the match (${frames} frames in ${seconds.toFixed(1)} s; ${scene})`);

    // Hidden, the game's clock stands still; shown again, it goes on.
    s.mark();
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const before = (await s.waitFor('the state line at hiding', (l) => l.json && l.json.kind === 'state', 5000)).json;
    await sleep(2000);
    s.mark();
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'visible'});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const after = (await s.waitFor('a state line after showing', (l) => l.json && l.json.kind === 'state', 5000)).json;
    check(after.unscaled - before.unscaled < 0.2,
          `hiding the page paused the clock (${(after.unscaled - before.unscaled).toFixed(2)} s passed in 2 s hidden)`);
    // At a few frames a second on a busy machine the clock goes on slower than the wall's, so
    // the test waits for it rather than reading it after a fixed while.
    const going = (await s.waitFor('the clock going on after showing', (l) => l.json && l.json.kind === 'state' &&
                                   l.json.unscaled > after.unscaled + 0.5, 15000)).json;
    check(going.scene === after.scene, `shown again, the clock goes on (${(going.unscaled - after.unscaled).toFixed(2)} s)`);

    // Offline: the server is gone and the network off; the service worker starts the game.
    served.server.kill();
    await page.setOfflineMode(true);
    s.mark();
    await page.reload({waitUntil: 'load'});
    await s.waitFor('the menu offline', sceneIs('menu'), 120000);
    check(true, 'an offline reload starts the game');
    check(s.errors.length === 0, 'no console errors: ' + s.errors.join(' | '));
  } finally {
    s.saveConsole();
  }
}

// A scripted, timed run as scripts/web_bench.sh asks for one: the game scene on a seed, an input
// script, a frame count and the frame times written to the console at the end.
async function scriptedRun(browser) {
  const context = await browser.createBrowserContext();  // a profile of its own: nothing cached
  const page = await context.newPage();
  const s = new Session(page, 'scripted');
  const frames = 30;
  try {
    await page.setViewport({width: 360, height: 640, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
    await page.evaluateOnNewDocument((run) => { window.farmcrowdRun = run; },
                                     {seed: 7, scene: 'game', input: '0.2 tap Hero\n0.3 crowds 5\n', frames, frameTimes: true});
    await page.goto(served.url, {waitUntil: 'load'});
    await s.waitFor('the end of the run', (l) => l.text.startsWith('web: run done'), 120000);
    const times = s.lines('frame').map((l) => l.json);
    check(times.length === frames && times.every((t, i) => t.frame === i && t.drawMs > 0 && t.drawMs <= t.ms),
          `scripted run: one time a frame for its ${frames} frames, each with its draw inside it`);
    const state = s.lastState();
    check(state.scene === 'game' && state.unscaled.toFixed(3) === (frames / 60).toFixed(3) && state.crowd === 10,
          'scripted run: the script played on a fixed 1/60 s a frame (the crowds command gave the player 10)');
    check(s.errors.length === 0, 'scripted run: no errors on the console' + (s.errors.length ? ': ' + s.errors.join('; ') : ''));
  } finally {
    s.saveConsole();
    await context.close();
  }
}

async function main() {
  const {server, url} = await startServer();
  served.server = server;
  served.url = url;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'farmcrowd-chromium-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox',
                '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--disable-quic', '--lang=en-US', '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  let browser = null;
  const began = Date.now();
  try {
    browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args, userDataDir: profile});
    // One phone after the other (side by side they only take turns on the machine), each in a
    // profile of its own.
    for (const [index, phone] of PHONES.entries()) await phoneRun(browser, phone, index);
    console.log(`figure: the three phones took ${((Date.now() - began) / 1000).toFixed(0)} s`);
    await scriptedRun(browser);
    await playAndReload(browser);
    console.log(`figure: the browser test took ${((Date.now() - began) / 1000).toFixed(0)} s`);
  } finally {
    server.kill();  // also when a check failed: nothing of the test outlives it
    if (browser) await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().then(() => process.exit(0), (e) => {
  console.error(String(e.stack || e));
  process.exit(1);
});

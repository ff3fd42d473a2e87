// One timed run of the web build in the system's headless Chromium (scripts/web_bench.sh runs it):
//   node web_bench.mjs WEB_DIR SERVE_SCRIPT INPUT_FILE OUT_FILE WIDTHxHEIGHT RATIO SEED FRAMES CPU
// The page plays the input script on the seed for FRAMES frames of a fixed 1/60 s at a phone of
// WIDTH x HEIGHT CSS pixels at the pixel ratio, as the desktop's --frame-times run does, and
// writes each frame's time to OUT_FILE and the trace lines to OUT_FILE.trace. The page's main
// thread (the renderer's) is moved to core CPU once the page runs; the rest of the browser stays
// on the cores it was started on, so the measured thread shares its core with nothing of its own.
// WebGL goes through ANGLE to Mesa's no-op driver (GALLIUM_NOOP=1), as the desktop's GL does:
// every call is made, nothing is rasterised, and frames follow one another uncapped, as the
// desktop's do. (A software rasteriser held the page to a few frames a second, and a frame after
// a long idle gap runs on cold caches: the desktop's own frames took 2.4 times as long with a
// 120 ms pause between them.) The page is served cross-origin isolated, so its clock counts
// 5 microseconds, not 100.
// With WEB_BENCH_PROFILE=FILE the page's main thread is also sampled by the DevTools profiler over
// the run (FILE gets the .cpuprofile, which DevTools opens) and the functions taking the most
// time of their own are printed: build with --profiling-funcs for their names.
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [webDir, serveScript, inputFile, outFile, size, ratio, seed, frames, cpu] = process.argv.slice(2);
const [width, height] = size.split('x').map(Number);
const RUN_TIMEOUT_MS = 15 * 60 * 1000;

function startServer() {
  const server = spawn('/usr/bin/python3', [serveScript, '0', webDir], {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(d));
      if (m) resolve({server, url: m[0]});
    });
    server.on('exit', (code) => reject(new Error('server ended with ' + code)));
  });
}

// Every process below the browser's, found by their parents.
function descendants(root) {
  const parent = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      parent.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch (e) {}  // gone meanwhile
  }
  const found = [];
  for (const [pid] of parent) {
    for (let p = parent.get(pid); p; p = parent.get(p))
      if (p === root) {
        found.push(pid);
        break;
      }
  }
  return found;
}

// A renderer's main thread has its process's id; only that thread moves.
function pinRenderers(browserPid) {
  for (const pid of descendants(browserPid)) {
    let command = '';
    try {
      command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
    } catch (e) {
      continue;
    }
    if (command.includes('--type=renderer')) execFileSync('taskset', ['-cp', cpu, String(pid)], {stdio: 'ignore'});
  }
}

// The profile, and its top functions by self time.
function saveProfile(profile, file) {
  fs.writeFileSync(file, JSON.stringify(profile));
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const self = new Map();
  let total = 0;
  profile.samples.forEach((id, i) => {
    const f = byId.get(id).callFrame;
    const name = f.functionName || '(' + (f.url || 'anonymous') + ')';
    const dt = profile.timeDeltas[i] || 0;
    self.set(name, (self.get(name) || 0) + dt);
    total += dt;
  });
  const top = [...self].sort((a, b) => b[1] - a[1]).slice(0, 25);
  for (const [name, us] of top) console.log(`profile: ${(100 * us / total).toFixed(1).padStart(5)} % ${name}`);
}

// The page's document comes with the headers that isolate it: its clock then counts finely.
async function isolate(page, url) {
  const session = await page.createCDPSession();
  await session.send('Fetch.enable', {patterns: [{urlPattern: url, requestStage: 'Response'}]});
  session.on('Fetch.requestPaused', async (e) => {
    const {body, base64Encoded} = await session.send('Fetch.getResponseBody', {requestId: e.requestId});
    // The body comes decoded, so the headers of its encoding go.
    const kept = (e.responseHeaders || []).filter((h) => !/^content-(encoding|length)$/i.test(h.name));
    const headers = kept.concat([{name: 'Cross-Origin-Opener-Policy', value: 'same-origin'},
                                                      {name: 'Cross-Origin-Embedder-Policy', value: 'require-corp'}]);
    await session.send('Fetch.fulfillRequest', {requestId: e.requestId, responseCode: e.responseStatusCode,
                                                responseHeaders: headers,
                                                body: base64Encoded ? body : Buffer.from(body).toString('base64')});
  });
}

async function main() {
  const {server, url} = await startServer();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'farmcrowd-chromium-'));
  const args = ['--use-angle=gl-egl', '--disable-gpu-vsync', '--disable-frame-rate-limit', '--disable-gpu-sandbox',
                '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--disable-quic', '--lang=en-US', '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  let browser = null;
  try {
    browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
                                      args, userDataDir: profile, protocolTimeout: RUN_TIMEOUT_MS,
                                      env: {...process.env, GALLIUM_NOOP: '1'}});
    const page = await browser.newPage();
    await page.setViewport({width, height, deviceScaleFactor: Number(ratio), isMobile: true, hasTouch: true});
    const run = {seed: Number(seed), scene: 'game', input: fs.readFileSync(inputFile, 'utf8'),
                 frames: Number(frames), frameTimes: true};
    await page.evaluateOnNewDocument((r) => { window.farmcrowdRun = r; }, run);
    const timed = [], trace = [];
    let done = null, failed = null;
    const ran = new Promise((resolve, reject) => {
      done = resolve;
      failed = reject;
    });
    let first = true;
    page.on('pageerror', (e) => failed(new Error('page error: ' + e)));
    page.on('console', (m) => {
      const text = m.text();
      if (m.type() === 'error') console.error('page: ' + text);
      if (text === 'web: first frame' && first) {
        first = false;
        pinRenderers(browser.process().pid);
      } else if (text.startsWith('{"kind":"frame"')) {
        timed.push(text);
      } else if (text.startsWith('{"kind":"state"')) {
        console.log('web state: ' + text);
      } else if (text.startsWith('{')) {
        trace.push(text);
      } else if (text.startsWith('web: run done')) {
        done();
      }
    });
    const profiler = process.env.WEB_BENCH_PROFILE ? await page.createCDPSession() : null;
    if (profiler) {
      await profiler.send('Profiler.enable');
      await profiler.send('Profiler.setSamplingInterval', {interval: 200});
      await profiler.send('Profiler.start');
    }
    await isolate(page, url);
    await page.goto(url, {waitUntil: 'load'});
    if (!(await page.evaluate(() => crossOriginIsolated))) throw new Error('the page is not cross-origin isolated');
    const timer = setTimeout(() => failed(new Error('the run took longer than ' + RUN_TIMEOUT_MS / 1000 + ' s')),
                             RUN_TIMEOUT_MS);
    await ran;
    clearTimeout(timer);
    if (profiler) saveProfile((await profiler.send('Profiler.stop')).profile, process.env.WEB_BENCH_PROFILE);
    if (timed.length !== Number(frames)) throw new Error(`${timed.length} frame times for ${frames} frames`);
    fs.writeFileSync(outFile, timed.join('\n') + '\n');
    fs.writeFileSync(outFile + '.trace', trace.join('\n') + '\n');
  } finally {
    server.kill();
    if (browser) await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().then(() => process.exit(0), (e) => {
  console.error(String(e.stack || e));
  process.exit(1);
});

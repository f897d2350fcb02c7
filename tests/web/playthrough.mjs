// The browser build played by touch, as a child plays it, in Debian's chromium (headless),
// driven over the DevTools protocol with real touch events (Input.dispatchTouchEvent) on the
// page served from 127.0.0.1:
//
//   splash -> two taps -> title -> the parents' corner behind the gate: its web pages and a
//   catalogue entry's store page open in new tabs at exactly their addresses; the catalogue
//   from a stand-in for our web site (site-server.mjs) through garbage, oversized, CORS-less
//   and unanswered catalogues, then shown with its pictures, placeholders and the refused
//   records left out -> start -> the dump truck -> job board -> Level 1 -> the tool crates
//   dragged into the bed -> the truck driven with the slider until the page says it is at the
//   drop place -> the bed tipped -> "Job done!" -> the page reloaded: the job board and the
//   save read back from the browser's storage hold the job -> the server stopped, the page
//   reloaded: it starts with no network.
//
//   node tests/web/playthrough.mjs --page build/web --out build/web-test \
//        --save-tool build/asan/tools/save/wheelwise-save
//
// A screenshot of every stage lands in the --out folder, with report.json: the sizes the page
// downloaded, the time from the page's start to the splash's first frame, and the game's frame
// times in Level 1. Exits with 0 when every check held, 1 (and the failed check on stderr)
// otherwise.
import {spawn, execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {onePixel} from './pixels.mjs';
import {BLUE, RECORDS, RED, REFUSED, SHOWN, SITE, SITE_HOST, SiteServer} from './site-server.mjs';

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const pageDir = path.resolve(args.page || 'build/web');
const outDir = path.resolve(args.out || 'build/web-test');
const saveTool = args['save-tool'] ? path.resolve(args['save-tool']) : '';
const chromium = args.chromium || '/usr/bin/chromium';
const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');

// The desktop's 1280 x 720: the touch places are those of tests/playthrough/first-job.json.
const W = 1280, H = 720;
// The slider is let go when the truck, braking from its speed at this rate (world units/s²;
// measured: let go at 12 units/s, it stopped 7.3 units on), would stop kAimPastNearEnd past the
// drop place's near end (plus the bed). It stops where it stops; the check is that the bed,
// from kBedBehind to 1 unit behind the body's middle (the crates pour out of its back), is
// then over the drop place.
const kBraking = 10;
const kBedBehind = 4;
const kAimPastNearEnd = 4;
const report = {stages: [], checks: []};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function fail(why) {
  throw new Error(why);
}
function check(ok, what) {
  report.checks.push({what, ok: !!ok});
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) fail(what);
}

// --- the server --------------------------------------------------------------------------------
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(repo, 'tools/web/serve'), '--port', '0', pageDir],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    let text = '';
    server.stdout.on('data', (d) => {
      text += d;
      const m = /at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(text);
      if (m) resolve({server, address: m[1]});
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code}) before it listened`)));
  });
}

// --- touch -------------------------------------------------------------------------------------
let cdp;
async function touch(type, x, y) {
  const touchPoints = type === 'touchEnd' ? [] : [{x, y, id: 1, radiusX: 6, radiusY: 6, force: 1}];
  await cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
  if (type === 'touchEnd') lastTouch = Date.now();
}
// Several fingers at once: each point [x, y] with its own id.
async function touchPoints(type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], i) => ({x, y, id: i + 1, radiusX: 6, radiusY: 6, force: 1}))});
}
// A tap: held for 100 ms and until the game has drawn a frame with the finger down (on a
// loaded machine a frame can take longer than the tap, and a press and its release handled in
// one frame are no tap).
async function tap(x, y) {
  await touch('touchStart', x, y);
  const t0 = Date.now();
  const frameAt = async () => (await inPage(() => (window.Module && Module.wheelwise) ? Module.wheelwise.time : -1));
  const start = await frameAt();
  await sleep(100);
  while (start >= 0 && (await frameAt()) === start && Date.now() - t0 < 3000) await sleep(20);
  await touch('touchEnd');
}
// Down at `from`, a move every 16 ms to `to` over the duration, then up unless held.
async function drag(from, to, ms, hold = false) {
  await touch('touchStart', from[0], from[1]);
  const steps = Math.max(1, Math.round(ms / 16));
  for (let i = 1; i <= steps; ++i) {
    await sleep(ms / steps);
    await touch('touchMove', from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps);
  }
  if (!hold) await touch('touchEnd');
}

// --- the page ----------------------------------------------------------------------------------
let page;
// Runs fn in the page and returns its value. Not page.evaluate: puppeteer runs that as a user
// gesture, which would unlock the page's sound before any touch.
async function inPage(fn) {
  const r = await cdp.send('Runtime.evaluate', {expression: `(${fn.toString()})()`, returnByValue: true,
                                                awaitPromise: true, userGesture: false});
  if (r.exceptionDetails) fail(`in the page: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
  return r.result.value;
}
const consoleLines = [];
const consoleTimes = [];  // when each line came (ms)
let lastTouch = 0;  // when the last touch ended (ms)
async function status() {
  return inPage(() => (window.Module && Module.wheelwise) ? {...Module.wheelwise, frameMs: undefined} : {});
}
async function waitFor(what, test, ms) {
  const until = Date.now() + ms;
  for (;;) {
    const s = await status();
    if (s.fatal) fail(`the game stopped while waiting for ${what}`);
    if (await test(s)) return s;
    if (Date.now() > until) fail(`${what}: not within ${ms / 1000} s (scene: ${s.scene})`);
    await sleep(50);
  }
}
const waitForScene = (name, ms = 15000) => waitFor(`the scene "${name}"`, (s) => s.scene === name, ms);
async function waitForLog(text, ms, from = 0) {
  const until = Date.now() + ms;
  while (!consoleLines.slice(from).some((l) => l.includes(text))) {
    if (Date.now() > until) fail(`the log line "${text}" within ${ms / 1000} s`);
    await sleep(50);
  }
}
async function shot(name, note) {
  const file = path.join(outDir, `${name}.png`);
  await page.screenshot({path: file});
  report.stages.push({name, note, file: path.relative(repo, file)});
  console.log(`     ${name}.png: ${note}`);
}
// The save file as the game wrote it, read from the page's file system (the data folder the
// browser's storage fills), shown by the desktop's wheelwise-save.
async function savedRecord(label) {
  const bytes = await inPage(() => {
    try { return Array.from(FS.readFile('/data/wheelwise/savedGames.gd')); } catch (e) { return null; }
  });
  check(bytes && bytes.length > 0, `${label}: the page's data folder holds savedGames.gd`);
  const file = path.join(outDir, `${label}.gd`);
  fs.writeFileSync(file, Buffer.from(bytes));
  if (!saveTool) return null;
  const json = JSON.parse(execFileSync(saveTool, ['show', file], {encoding: 'utf8'}));
  fs.writeFileSync(path.join(outDir, `${label}.json`), JSON.stringify(json, null, 2));
  return json;
}
function field(record, key) {
  // wheelwise-save show prints the record's fields; look the key up anywhere in it
  const find = (o) => {
    if (!o || typeof o !== 'object') return undefined;
    if (key in o) return o[key];
    for (const v of Object.values(o)) {
      const f = find(v);
      if (f !== undefined) return f;
    }
    return undefined;
  };
  return find(record);
}

// Where the page says the driven vehicle is: {kind, x, y, vx, vy} in world units, with the
// game's time; null outside a level. Asked on demand (the page keeps no record of it).
async function drivenVehicle() {
  return inPage(() => (Module._wheelwise_driven_vehicle && Module._wheelwise_driven_vehicle())
    ? {...Module.wheelwise.vehicle, time: Module.wheelwise.time} : null);
}
// The vehicle once it has come to rest: its speed under 0.05 units/s on three asks in a row.
async function waitForStop(ms) {
  const until = Date.now() + ms;
  for (let still = 0; ;) {
    const v = await drivenVehicle();
    still = v && Math.hypot(v.vx, v.vy) < 0.05 ? still + 1 : 0;
    if (still >= 3) return v;
    if (Date.now() > until) fail(`the truck did not stop within ${ms / 1000} s (${JSON.stringify(v)})`);
    await sleep(100);
  }
}
// The crates job's drop place in Level 1, from the scene file the page was built with: the
// x range of the job's trigger area in the world (its object's place plus its parents').
function dropPlace() {
  const scene = JSON.parse(fs.readFileSync(path.join(repo, 'content/scenes/Level 1.json'), 'utf8'));
  const find = (objects, names, x) => {
    const o = (objects || []).find((c) => c.name === names[0]);
    if (!o) fail(`Level 1 has no ${names.join('/')}`);
    const at = x + ((o.position || [0])[0] || 0);
    return names.length === 1 ? {o, at} : find(o.children, names.slice(1), at);
  };
  const {o, at} = find(scene.objects, ['Observatory', 'JobCrates'], 0);
  const box = (o.components || []).find((c) => c.class === 'BoxCollider2D');
  if (!box) fail('the crates job has no trigger area');
  const centre = at + (box.offset || [0])[0];
  return {left: centre - box.size[0] / 2, right: centre + box.size[0] / 2, centre};
}

// --- the grown-ups' corner ------------------------------------------------------------------
let browser, browserCdp, site;
const opened = [];  // [address] of every tab the page opened, in order
function watchTabs() {
  browser.on('targetcreated', (t) => { if (t.type() === 'page') opened.push({target: t}); });
}
// The year of birth on the gate's pad, then its check key (docs/content.md has the places).
async function passGate() {
  await sleep(500);
  for (const [x, y] of [[744, 186], [976, 418], [860, 418], [860, 534]]) {
    await tap(x, y);
    await sleep(150);
  }
  await tap(976, 534);
}
// Waits for the game to open `address` (its log line), then for a new tab at exactly that
// address; closes it and brings the game's tab back. The browser's own list of tabs, not
// puppeteer's pages: attaching to each new tab costs seconds. On a loaded machine the game can
// take seconds to get there (the gate's pause is game time), past the browser's five seconds
// for a pop-up after a touch: the test's chromium lets pop-ups through, and the report keeps
// how long after the touch each one came (a tablet's browser blocks any later than that).
let openedLogFrom = 0;
async function expectTab(address, what) {
  const before = opened.length;
  const touchedAt = lastTouch;
  await waitForLog(`Opening ${address}`, 20000, openedLogFrom);
  const line = consoleLines.findIndex((l, i) => i >= openedLogFrom && l.includes(`Opening ${address}`));
  openedLogFrom = line + 1;
  const afterTouch = (consoleTimes[line] - touchedAt) / 1000;
  let found = null;
  for (const until = Date.now() + 8000; !found && Date.now() < until;) {
    const {targetInfos} = await browserCdp.send('Target.getTargets');
    found = targetInfos.find((t) => t.type === 'page' && t.url === address);
    if (!found) await sleep(100);
  }
  (report.tabs || (report.tabs = [])).push({address, secondsAfterTouch: +afterTouch.toFixed(2)});
  check(found && opened.length > before,
        `${what}: a new tab at exactly ${address}, ${afterTouch.toFixed(2)} s after the touch ` +
        `(tabs opened: ${opened.slice(before).map((o) => o.target.url()).join(', ') || 'none'})`);
  await browserCdp.send('Target.closeTarget', {targetId: found.targetId});
  await page.bringToFront();
  // The game's tab was behind the new one, with no frames: the next touch must find it running
  // again (a press and its release handled in one frame are no tap).
  const t = (await status()).time;
  await waitFor('the game running again in its tab', (st) => st.time >= t + 0.25, 10000);
}

// What the page drew at a point (one pixel of a screenshot).
async function colourAt(x, y) {
  return onePixel(Buffer.from(await page.screenshot({clip: {x, y, width: 1, height: 1}})));
}
const near = (c, want) => c.every((v, i) => Math.abs(v - want[i]) <= 40);
async function waitForColour(x, y, want, what, ms) {
  const until = Date.now() + ms;
  for (;;) {
    const c = await colourAt(x, y);
    if (near(c, want)) return;
    if (Date.now() > until) fail(`${what}: the colour at (${x}, ${y}) is ${c}, not ${want}, within ${ms / 1000} s`);
    await sleep(100);
  }
}
// Entry i of the catalogue: a point of its picture, its store button.
const entryPicture = (i) => [230 + 307 * i, 330];  // left of the middle: the fourth is half in view
const entryStore = (i) => [223 + 307 * i, 460];
const kMoreApps = [467, 533], kCatalogueBack = [127, 100], kFailedBack = [347, 227], kLoadingBack = [413, 247];

// The parents' page from the title: its web pages open in new tabs, and the catalogue of our
// other apps comes from the site's stand-in with the browser's fetch, through every answer the
// page must survive. Returns to the title.
async function grownUpsCorner() {
  const mark = consoleLines.length;
  const laps = [];
  let lapStart = Date.now();
  const lap = (what) => { laps.push([what, (Date.now() - lapStart) / 1000]); lapStart = Date.now(); };
  await tap(67, 67);
  await passGate();
  await sleep(1500);
  await shot('02a-parents-page', 'the parents\' page, after the year of birth on the gate');
  lap('to the parents\' page');

  // Straight from the page (already behind the gate): the certifier's seal, the keep-in-touch
  // pop-up's contact and social links.
  await tap(813, 533);
  await expectTab(`${SITE}/privacy-certificate/`, 'the certifier\'s seal');
  await tap(987, 400);
  await sleep(800);
  await tap(467, 453);
  await expectTab(`${SITE}/contact-us`, 'keep in touch: contact us');
  await tap(813, 453);
  await expectTab(`${SITE}/community/`, 'keep in touch: follow us');
  await tap(313, 220);
  await sleep(800);
  lap('three pages opened');

  // The catalogue through answers it cannot use: each time the failure notice, and its back
  // button leaves the parents' page working.
  for (const [mode, note] of [['garbage', 'not JSON'], ['oversized', 'past 256 KB'],
                              ['no-cors', 'without the header that lets this page read it']]) {
    site.catalogue = mode;
    const from = consoleLines.length;
    await tap(...kMoreApps);
    await waitForLog('cannot be', 10000, from);
    await sleep(500);
    if (mode === 'garbage') await shot('02b-catalogue-failed', `the catalogue ${note}: the failure notice`);
    await tap(...kFailedBack);
    await sleep(700);
    lap(`catalogue ${mode}`);
  }
  // A server that never answers: the loading notice shows, the game goes on (its clock runs),
  // and the back button lets the request go.
  site.catalogue = 'slow';
  const t0 = (await status()).time;
  await tap(...kMoreApps);
  await sleep(1500);
  await shot('02c-catalogue-slow', 'the catalogue not answering: the loading notice, the page still running');
  const t1 = (await status()).time;
  await tap(...kLoadingBack);
  await waitFor('the slow catalogue request let go', () => site.slowClosed, 5000);
  check(t1 - t0 > 1, `while the catalogue does not answer the game runs on (${(t1 - t0).toFixed(2)} s of game time in 1.5 s) ` +
        'and its back button lets the request go');
  await sleep(700);
  lap('catalogue slow');

  // The catalogue: the panel stays hidden until the late picture comes, then shows the four
  // good records in the file's order, the downloaded pictures drawn, a placeholder for the
  // bad ones; the records with refused addresses are not there.
  site.catalogue = 'good';
  site.pictureDelayMs = 1000;
  const from = consoleLines.length;
  const catalogueAsks = site.count('/moreapps/moreApps.json');
  await tap(...kMoreApps);
  await waitFor('the catalogue asked for', () => site.count('/moreapps/pictures/blue.png') > 0, 10000);
  await sleep(300);
  const early = await colourAt(...entryPicture(0));
  check(!near(early, RED), `while a picture is still coming the panel stays hidden (${early} at the first entry)`);
  await waitForColour(...entryPicture(0), RED, 'the first entry\'s downloaded picture', 10000);
  await sleep(500);
  await shot('02d-catalogue', 'the catalogue: the red and the late blue pictures, placeholders for the bad two');
  check(near(await colourAt(...entryPicture(3)), BLUE), 'the fourth entry shows the late blue picture');
  for (const i of [1, 2]) {
    const c = await colourAt(...entryPicture(i));
    check(!near(c, RED) && !near(c, BLUE), `entry ${i + 1} (${SHOWN[i]}) shows the placeholder (${c})`);
  }
  const lines = consoleLines.slice(from);
  check(site.count('/moreapps/moreApps.json') === catalogueAsks + 1, 'the catalogue was fetched once');
  for (const r of REFUSED) {
    const n = RECORDS.indexOf(r) + 1;
    check(lines.some((l) => l.includes(`Catalogue record ${n} skipped`)), `record ${n} (${r.appID}, a refused address) is left out`);
  }
  for (const id of ['not-a-picture', 'picture-bomb'])
    check(lines.some((l) => l.includes(`The picture of '${id}'`) && l.includes('placeholder')), `${id}: the placeholder, logged`);

  lap('catalogue shown');
  // An entry's buttons: the gate, then the entry's own page in a new tab.
  await tap(...entryStore(0));
  await passGate();
  await expectTab(RECORDS[0].androidStorePageURL, 'the first entry\'s store button, after the gate');
  lap('store page');
  // The catalogue's link to all our apps: the gate opens the maker's page itself.
  await tap(640, 620);
  await passGate();
  await expectTab(`${SITE}/moreapps/google.html`, 'all our apps on the web, after the gate');
  lap('all our apps');
  await tap(...kCatalogueBack);
  await sleep(800);
  await tap(147, 113);
  await sleep(1000);
  console.log('     the grown-ups\' corner took ' + laps.map(([w, t]) => `${w} ${t.toFixed(1)} s`).join(', '));
  // Every tab opened was one asked for; no refused address ever opened.
  const urls = opened.map((o) => o.target.url());
  check(urls.length === 5 && !urls.some((u) => REFUSED.some((r) => u === r.androidStorePageURL || u === r.trailerURL || u.startsWith('javascript:') || u.startsWith('http:'))),
        `five tabs opened, none at a refused address (${urls.join(', ')})`);
  check(!consoleLines.slice(mark).some((l) => l.includes('Cannot open')), 'the page reported no address it could not open');
  report.grownUps = {tabs: urls, siteRequests: site.requests.length, seconds: Object.fromEntries(laps)};
}

// Loads the page and waits for the splash's first frame; returns what the load cost.
async function load(address, label) {
  const downloads = new Map();
  const onFinished = (e) => downloads.set(e.requestId, e.encodedDataLength);
  const urls = new Map();
  const onResponse = (e) => urls.set(e.requestId, {url: e.response.url, fromSW: e.response.fromServiceWorker});
  cdp.on('Network.loadingFinished', onFinished);
  cdp.on('Network.responseReceived', onResponse);
  await page.goto(address + '?log', {waitUntil: 'domcontentloaded'});
  const s = await waitFor('the first frame', (st) => st.firstFrameMs > 0, 60000);
  cdp.off('Network.loadingFinished', onFinished);
  cdp.off('Network.responseReceived', onResponse);
  const files = [];
  let network = 0;
  for (const [id, bytes] of downloads) {
    const u = urls.get(id) || {};
    files.push({file: (u.url || '?').replace(address, ''), bytes, fromServiceWorker: !!u.fromSW});
    if (!u.fromSW) network += bytes;
  }
  const entry = {label, firstFrameMs: Math.round(s.firstFrameMs), networkBytes: network, files};
  console.log(`     ${label}: first frame ${entry.firstFrameMs} ms after the page began to load, ` +
              `${(network / 1048576).toFixed(2)} MB over the network`);
  return entry;
}

function stats(values) {
  const v = [...values].sort((a, b) => a - b);
  const at = (q) => v[Math.min(v.length - 1, Math.floor(q * v.length))];
  const mean = v.reduce((a, b) => a + b, 0) / v.length;
  return {frames: v.length, medianMs: +at(0.5).toFixed(2), p95Ms: +at(0.95).toFixed(2), meanMs: +mean.toFixed(2)};
}

async function main() {
  fs.rmSync(outDir, {recursive: true, force: true});
  fs.mkdirSync(outDir, {recursive: true});
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wheelwise-chromium-'));
  let {server, address} = await startServer();
  site = new SiteServer(profile);
  const sitePort = await site.listen();
  // WebGL in software (no GPU here); sound locked until the page is touched, as a tablet's
  // browser does by default (the policy named here; chromium's older "user-gesture-required"
  // lets a page's sound start on its own).
  const chromeArgs = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                      '--autoplay-policy=document-user-activation-required', '--mute-audio',
                      '--no-first-run', '--no-default-browser-check',
                      `--window-size=${W},${H}`,
                      // our web site's address goes to its stand-in (tests/web/site-server.mjs)
                      `--host-resolver-rules=MAP ${SITE_HOST} 127.0.0.1:${sitePort}`, '--ignore-certificate-errors',
                      // the pages the game opens come up however late a loaded machine lets
                      // the game get there (expectTab)
                      '--disable-popup-blocking'];
  if (process.getuid && process.getuid() === 0) chromeArgs.push('--no-sandbox');
  browser = await puppeteer.launch({executablePath: chromium, headless: true, args: chromeArgs,
                                          userDataDir: profile, protocolTimeout: 120000});
  try {
    page = await browser.newPage();
    watchTabs();  // the tabs the game opens, from here on
    browserCdp = await browser.target().createCDPSession();
    page.on('console', (m) => { consoleLines.push(m.text()); consoleTimes.push(Date.now()); });
    page.on('pageerror', (e) => consoleLines.push('page error: ' + e.message));
    await page.setViewport({width: W, height: H, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true});
    cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', {cacheDisabled: false});

    // 1. A first visit: everything comes over the network.
    report.firstLoad = await load(address, 'first visit');
    await sleep(1000);
    await shot('01-splash', 'the splash, one second after its first frame');
    const sound0 = await inPage(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
    await sleep(500);
    await tap(640, 360);
    await sleep(300);
    const sound1 = await inPage(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
    report.sound = {beforeTouch: sound0, afterFirstTouch: sound1};
    check(sound0 === 'suspended' && sound1 === 'running',
          `the sound starts on the first touch (${sound0} before it, ${sound1} after)`);
    await sleep(1200);
    await tap(640, 360);
    await waitForScene('Title');
    await sleep(2000);
    await shot('02-title', 'the title, after two taps on the splash');

    // The browser's own gestures do nothing to the page: a fast swipe from the left edge
    // (which chromium takes as "back" on a page that lets it), a pinch, a long press.
    const where = page.url();
    await drag([10, 360], [900, 360], 250);
    await touchPoints('touchStart', [[560, 200], [720, 200]]);
    for (let i = 1; i <= 10; ++i) {
      await sleep(16);
      await touchPoints('touchMove', [[560 - 20 * i, 200 - 10 * i], [720 + 20 * i, 200 + 10 * i]]);
    }
    await touchPoints('touchEnd', []);
    await touch('touchStart', 120, 660);
    await sleep(1200);
    await touch('touchEnd');
    await sleep(800);
    const view = await inPage(() => ({scale: visualViewport.scale, x: scrollX, y: scrollY,
                                              selected: String(getSelection())}));
    const afterGestures = await status();
    check(page.url() === where && afterGestures.scene === 'Title' && view.scale === 1 && view.x === 0 &&
          view.y === 0 && view.selected === '',
          `a swipe from the edge, a pinch and a long press leave the page as it was (zoom ${view.scale}, ` +
          `scrolled ${view.x},${view.y}, scene ${afterGestures.scene})`);

    await grownUpsCorner();

    await tap(640, 450);
    await waitForScene('Job Board');
    await sleep(2500);
    await shot('03-vehicle-chooser', 'start pressed: the job board asks for a vehicle');
    await tap(200, 385);
    await sleep(1500);
    await shot('04-job-board', 'the dump truck chosen');

    await tap(250, 400);
    await waitForScene('Level 1');
    await sleep(2000);
    await shot('05-level', 'Level 1: the dump truck at the start, the tool crates, the job\'s line');
    // The level as it opens (as the desktop's level benchmark takes it): the game's own time
    // for each frame, over four seconds.
    await inPage(() => { Module.wheelwise.frameMs.length = 0; });
    const t0 = Date.now();
    await sleep(4000);
    const frames = await inPage(() => Module.wheelwise.frameMs.slice());
    report.level1Frames = {...stats(frames), framesPerSecond: +(frames.length / ((Date.now() - t0) / 1000)).toFixed(1)};
    console.log(`     Level 1 frame: median ${report.level1Frames.medianMs} ms, 95% under ${report.level1Frames.p95Ms} ms, ` +
                `${report.level1Frames.framesPerSecond} frames a second`);

    await drag([793, 463], [485, 330], 1000);
    await sleep(1500);
    await shot('06-loaded', 'the tool crates dragged into the bed');
    const logMark = consoleLines.length;
    // Driven as a child drives, by where the truck is rather than by a clock: the slider held
    // until the truck is at the drop place (the crates job's area in the scene file), then let
    // go; the bed is tipped once it has stopped there. The browser's frames come when they come
    // (far apart on a loaded machine), so a fixed hold stopped the truck short or past it.
    const drop = dropPlace();
    const driveStart = (await status()).time;
    const startAt = await drivenVehicle();
    check(startAt && startAt.kind === 0, `the page tells where the dump truck is (${JSON.stringify(startAt)})`);
    await drag([252, 615], [367, 615], 300, true);
    // Where the truck would stop if let go now, braking from its speed (kBraking is at least
    // the truck's own braking, so it stops there or further on). Not counted: the truck's way until
    // the next ask — on 2 slow cores an ask came a second of game time later and counting it
    // let go 7 units short of the place. Aimed at the near part of the drop place: on a loaded
    // machine the finger's release reaches the game late and the truck rolls on (up to 12 units
    // past its aim, seen on 2 busy cores), still inside.
    const aim = drop.left + kBedBehind + kAimPastNearEnd;
    let released = null;
    for (const until = Date.now() + 30000; !released;) {
      const v = await drivenVehicle();
      const speed = Math.max(0, v.vx);
      const stopsAt = v.x + speed * speed / (2 * kBraking);
      if (stopsAt >= aim) {
        await touch('touchEnd');
        released = v;
      } else if (Date.now() > until) {
        fail(`the truck heading for the drop place: not within 30 s (${JSON.stringify(v)})`);
      }
    }
    const stopped = await waitForStop(10000);
    report.drive = {dropPlace: drop, aim, startX: +startAt.x.toFixed(2), releasedAtX: +released.x.toFixed(2),
                    releasedAtSpeed: +released.vx.toFixed(2), stoppedAtX: +stopped.x.toFixed(2),
                    heldFor: +(released.time - driveStart).toFixed(2)};
    console.log(`     the truck let go at x ${report.drive.releasedAtX} (${report.drive.releasedAtSpeed} units/s), ` +
                `stopped at x ${report.drive.stoppedAtX}; the drop place is x ${drop.left} to ${drop.right}`);
    check(stopped.x - kBedBehind >= drop.left && stopped.x - 1 <= drop.right,
          `the truck stopped with its bed over the drop place (x ${stopped.x.toFixed(1)} in ${drop.left + kBedBehind} to ${drop.right + 1})`);
    await shot('07-at-the-site', 'driven with the slider to the observatory');
    await tap(1160, 615);
    await sleep(1500);
    await shot('08-tipped', 'the bed tipped');
    await waitForLog('Game saved', 15000, logMark);
    await waitForLog('Moving Camera', 10000, logMark);
    await sleep(1800);
    await shot('09-job-done', '"Job done!"');
    const before = await savedRecord('save-after-the-job');
    if (before) {
      check(field(before, 'dtLvl1') >= 1 && field(before, 'lvl1Total') >= 1,
            `the save records the job (dtLvl1 ${field(before, 'dtLvl1')}, lvl1Total ${field(before, 'lvl1Total')})`);
    }
    // Every save is copied to the browser's storage as it lands.
    await waitFor('the save copied to the browser\'s storage',
                  () => inPage(() => Module.wheelwiseStorage && !Module.wheelwiseStorage.busy && Module.wheelwiseStorage.copies > 0), 10000);
    // The offline copy is made while the first visit plays (the page registers its worker).
    const worker = await inPage(() => Promise.race([
      navigator.serviceWorker.ready.then(() => 'ready'),
      new Promise((r) => setTimeout(() => r('not ready within 30 s'), 30000))]));
    check(worker === 'ready', `the page's service worker is ready (${worker})`);

    // 2. The page reloaded: the progress comes back from the browser's storage.
    report.reload = await load(address, 'reload');
    // The canvas fills the page at the screen's own pixels, turned either way: a 4:3 tablet at
    // twice the pixels, then the same tablet upright.
    for (const v of [{width: 1024, height: 768, name: '1024x768@2x'}, {width: 768, height: 1024, name: '768x1024@2x'}]) {
      await page.setViewport({width: v.width, height: v.height, deviceScaleFactor: 2, isMobile: true,
                              hasTouch: true, isLandscape: v.width > v.height});
      await sleep(1000);
      const c = await inPage(() => {
        const el = document.getElementById('canvas');
        return {w: el.width, h: el.height, cw: el.clientWidth, ch: el.clientHeight, iw: innerWidth, ih: innerHeight,
                dpr: devicePixelRatio};
      });
      check(c.cw === c.iw && c.ch === c.ih && c.w === Math.round(c.iw * c.dpr) && c.h === Math.round(c.ih * c.dpr),
            `at ${v.name} the canvas fills the page (${c.cw}x${c.ch} of ${c.iw}x${c.ih}) at its pixels (${c.w}x${c.h})`);
      await shot(`splash-${v.name}`, `the splash on a ${v.width} x ${v.height} page at twice the pixels`);
    }
    await page.setViewport({width: W, height: H, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true});
    await sleep(1000);
    // The splash may have gone on to the title by itself while the page was turned: tap only
    // while it is there (and above the title's start button, should the title come between).
    for (const until = Date.now() + 20000; (await status()).scene !== 'Title';) {
      if (Date.now() > until) fail('the title after the reload: not within 20 s');
      if ((await status()).scene === 'Splash') await tap(640, 150);
      await sleep(1200);
    }
    await sleep(1500);
    await tap(640, 450);
    await waitForScene('Job Board');
    await sleep(2500);
    // From the title the board opens with the vehicle chooser, as on the first visit.
    await tap(200, 385);
    await sleep(1500);
    await shot('10-job-board-after-reload', 'after the reload: the job board, the dump truck chosen again');
    const after = await savedRecord('save-after-reload');
    if (after) {
      check(field(after, 'dtLvl1') >= 1 && field(after, 'lvl1Total') >= 1,
            `after the reload the save read back from the browser's storage holds the job (dtLvl1 ${field(after, 'dtLvl1')})`);
    }
    await tap(250, 407);
    await waitForScene('Level 1');
    await sleep(3000);
    await shot('11-level-after-reload', 'Level 1 after the reload: the observatory\'s crates job is done, its next job is asked for');
    const inLevel = await savedRecord('save-in-level-after-reload');
    if (inLevel) {
      check(field(inLevel, 'dtLvl1') >= 1, `the level kept the job when it saved at its start (dtLvl1 ${field(inLevel, 'dtLvl1')})`);
    }
    const kept = await inPage(() => navigator.serviceWorker.controller !== null);
    check(kept, 'the service worker controls the reloaded page');

    // 3. No network at all: the server is stopped, the page still starts.
    server.kill();
    await new Promise((r) => server.once('exit', r));
    server = null;
    report.offline = await load(address, 'offline');
    await sleep(1000);
    await shot('12-offline-splash', 'the server stopped: the page starts from its service worker');
    check(report.offline.networkBytes === 0 || report.offline.files.every((f) => f.fromServiceWorker),
          'offline, every file came from the service worker');
  } finally {
    report.console = consoleLines;
    fs.writeFileSync(path.join(outDir, 'report.json'), JSON.stringify(report, null, 2));
    await browser.close();
    if (server) server.kill();
    site.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().then(() => {
  console.log(`web test: every check held; screenshots and report.json in ${path.relative(process.cwd(), outDir)}`);
}, (e) => {
  console.error(`web test: ${e.message}`);
  const lines = consoleLines.slice(-40);
  if (lines.length) console.error('the page\'s last console lines:\n  ' + lines.join('\n  '));
  process.exit(1);
});

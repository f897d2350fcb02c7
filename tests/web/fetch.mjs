// The browser build's HTTP in Debian's chromium (headless): runs build/web-checks/fetch-check
// (tests/web/FetchCheck.cpp) on a page of this script's own server on 127.0.0.1, which also
// gives the answers its cases ask for: a good one, a redirect, a picture's type with a
// parameter, error statuses, bodies past the cap (declared and endless), a server that never
// answers, one that drips, one held open. The check prints a line per case; this script also
// checks that the request the check let go of was aborted (the server saw its connection
// close).
//
//   node tests/web/fetch.mjs --checks build/web-checks
//
// Exits with 0 when every case held, 1 otherwise.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const checks = path.resolve(args.checks || 'build/web-checks');
const chromium = args.chromium || '/usr/bin/chromium';

const page = '<!DOCTYPE html><html><body><script src="fetch-check.js"></script></body></html>';
let heldOpenClosed = false;
const timers = new Set();
const later = (ms, fn) => { const t = setInterval(fn, ms); timers.add(t); return t; };

function answer(req, res) {
  const url = new URL(req.url, 'http://127.0.0.1');
  const p = url.pathname;
  const send = (status, type, body, headers = {}) => {
    res.writeHead(status, {'Content-Type': type, 'Content-Length': Buffer.byteLength(body), ...headers});
    res.end(body);
  };
  if (p === '/') return send(200, 'text/html', page);
  if (p === '/fetch-check.js' || p === '/fetch-check.wasm') {
    const body = fs.readFileSync(path.join(checks, p.slice(1)));
    return send(200, p.endsWith('.js') ? 'text/javascript' : 'application/wasm', body);
  }
  if (p === '/list.json') return send(200, 'application/json', '{"a": 1}');
  if (p === '/picture.png') return send(200, 'IMAGE/PNG; charset=binary', '12345678');
  if (p === '/redirect/list.json') return send(302, 'text/plain', '', {Location: '/list.json'});
  if (p.startsWith('/status/')) return send(Number(p.slice(8)), 'text/plain', 'an error page');
  if (p === '/big.json') return send(200, 'application/json', ' '.repeat(300 * 1024) + '{}');
  if (p === '/huge-declared') {
    res.writeHead(200, {'Content-Type': 'application/octet-stream', 'Content-Length': 100 * 1024 * 1024});
    const t = later(50, () => res.write(Buffer.alloc(16 * 1024)));
    res.on('close', () => clearInterval(t));
    return;
  }
  if (p === '/endless') {
    res.writeHead(200, {'Content-Type': 'application/octet-stream'});  // chunked, no length
    const t = later(20, () => res.write(Buffer.alloc(4096, 120)));
    res.on('close', () => clearInterval(t));
    return;
  }
  if (p === '/slow-headers') {
    const t = setTimeout(() => send(200, 'application/json', '{}'), 4000);
    res.on('close', () => clearTimeout(t));
    return;
  }
  if (p === '/drip' || p === '/held-open') {
    res.writeHead(200, {'Content-Type': 'application/octet-stream'});
    const t = later(100, () => res.write('x'));
    res.on('close', () => {
      clearInterval(t);
      if (p === '/held-open') heldOpenClosed = true;
    });
    return;
  }
  send(404, 'text/plain', 'not here');
}

async function main() {
  for (const f of ['fetch-check.js', 'fetch-check.wasm'])
    if (!fs.existsSync(path.join(checks, f))) throw new Error(`no ${f} in ${checks} (build the web preset's fetch-check)`);
  const server = http.createServer(answer);
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const address = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wheelwise-chromium-'));
  const chromeArgs = ['--no-first-run', '--no-default-browser-check'];
  if (process.getuid && process.getuid() === 0) chromeArgs.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args: chromeArgs, userDataDir: profile});
  const lines = [];
  let summary = null;
  try {
    const tab = await browser.newPage();
    tab.on('console', (m) => {
      const text = m.text();
      lines.push(text);
      if (/^(ok|FAIL)/.test(text)) console.log(text);
      const s = /^fetch-check: (\d+) of (\d+) held/.exec(text);
      if (s) summary = {held: +s[1], of: +s[2]};
    });
    tab.on('pageerror', (e) => lines.push('page error: ' + e.message));
    await tab.goto(address);
    const until = Date.now() + 30000;
    while (!summary && Date.now() < until) await new Promise((r) => setTimeout(r, 100));
    // The let-go request's connection closes soon after the check drops it (at 0.3 s).
    await new Promise((r) => setTimeout(r, 300));
  } finally {
    await browser.close();
    for (const t of timers) clearInterval(t);
    server.closeAllConnections();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  console.log(`${heldOpenClosed ? 'ok  ' : 'FAIL'} a request let go of while it runs is aborted (the server saw it close)`);
  if (!summary) throw new Error('the check gave no summary:\n  ' + lines.slice(-20).join('\n  '));
  if (summary.held !== summary.of || !heldOpenClosed) throw new Error(`${summary.held} of ${summary.of} cases held`);
  console.log(`fetch test: all ${summary.of + 1} cases held`);
}

main().catch((e) => {
  console.error(`fetch test: ${e.message}`);
  process.exit(1);
});
